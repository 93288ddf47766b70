/*
 * Unit tests for catalog search. `ranking()` builds a fresh SearchIndex from the sets and synonyms
 * below for each data row, then compares the names it finds in order, so each row fixes both what
 * matches and the ranking tiers: whole word, then prefix, then typo, then the catalog's order.
 * Other tests check SearchWords directly: the one-edit test, called in both directions, and how
 * text is folded into words. The synonym-table tests write JSON through `written()` into a
 * temporary folder. They then check either the synonyms looked up or the error code and message
 * that `SearchSynonyms::read` returns.
 */
#include "core/SearchIndex.h"
#include "core/SearchSynonyms.h"
#include "core/SearchWords.h"
#include "core/SkinTones.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The two numbers are the same for every entry here, so only name, description and the tones flag
// differ between entries; with tone 1, happy-grin, whose flag is false, is still found.
Tobble tobble(const QString& name, const QString& description, bool tones = false)
{
    return {name, description, 2, 0, tones};
}

// A few sets as the catalog has them; the favorites repeat a tobble of another set.
const QList<QList<Tobble>> sets {
    {tobble(u"happy-grin"_qs, u"Big grin"_qs)},
    {tobble(u"love-kiss"_qs, u"Blowing a kiss"_qs, true),
        tobble(u"love-kiss-dark"_qs, u"Blowing a kiss, dark skin tone"_qs, true),
        tobble(u"love-kissed"_qs, u"Kissed on the cheek"_qs, true)},
    {tobble(u"happy-laugh-tears"_qs, u"Laughing to tears"_qs), tobble(u"happy-grin"_qs, u"Big grin"_qs),
        tobble(u"happy-cool"_qs, u"Cool in sunglasses"_qs), tobble(u"whoa-cant-look"_qs, u"Can't look"_qs)},
    {tobble(u"animals-fox-wink"_qs, u"Sly fox"_qs), tobble(u"animals-monkey-laugh"_qs, u"Laughing monkey"_qs),
        tobble(u"animals-koala-love"_qs, u"Koala in love"_qs), tobble(u"animals-bear-sleepy"_qs, u"Sleepy bear"_qs)},
};

// "lol" reaches both entries whose descriptions contain "laugh", and the prefix "smoo" reaches the
// three kiss entries through "smooch".
const SearchSynonyms synonyms {{{u"laugh"_qs, {u"lol"_qs, u"haha"_qs}}, {u"kiss"_qs, {u"smooch"_qs}}}};

// Keeps the order of the result, so a comparison checks the ranking and not just which entries
// were found.
QStringList names(const QList<Tobble>& tobbles)
{
    QStringList names;
    for (const Tobble& each : tobbles)
        names.append(each.name());
    return names;
}

// Returns the path whether or not the file could be opened and written.
QString written(const QTemporaryDir& folder, const QByteArray& text)
{
    const QString path = folder.filePath(u"synonyms.json"_qs);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}
} // namespace

class TestSearch : public QObject
{
    Q_OBJECT
private slots:
    void ranking_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QStringList>("found");
        const int all = SkinTones::all;
        QTest::newRow("a word of the description") << u"fox"_qs << all << QStringList {u"animals-fox-wink"_qs};
        // Leading and trailing spaces, capitals and the "!" are dropped, so the query is the
        // single word "kiss".
        QTest::newRow("case and punctuation do not count")
            << u"  KISS! "_qs << all << QStringList {u"love-kiss"_qs, u"love-kiss-dark"_qs, u"love-kissed"_qs};
        // love-kiss and love-kiss-dark hold "kiss" as a whole word and keep their catalog order,
        // while love-kissed matches only as a prefix of "kissed" and comes last.
        QTest::newRow("whole words before prefixes, then the catalog's order")
            << u"kiss"_qs << all << QStringList {u"love-kiss"_qs, u"love-kiss-dark"_qs, u"love-kissed"_qs};
        // "tear" is a prefix of "tears" in happy-laugh-tears but only one changed letter away from
        // "bear", so the prefix match ranks first.
        QTest::newRow("prefixes before typos")
            << u"tear"_qs << all << QStringList {u"happy-laugh-tears"_qs, u"animals-bear-sleepy"_qs};
        // "love" is a word of the koala's description but appears only in the names of the three
        // kiss entries, so the koala leads.
        QTest::newRow("the description before the set's name")
            << u"love"_qs << all
            << QStringList {u"animals-koala-love"_qs, u"love-kiss"_qs, u"love-kiss-dark"_qs, u"love-kissed"_qs};
        QTest::newRow("a prefix, as while typing")
            << u"lau"_qs << all << QStringList {u"happy-laugh-tears"_qs, u"animals-monkey-laugh"_qs};
        QTest::newRow("a synonym of a word's stem")
            << u"lol"_qs << all << QStringList {u"happy-laugh-tears"_qs, u"animals-monkey-laugh"_qs};
        QTest::newRow("a synonym's prefix")
            << u"smoo"_qs << all << QStringList {u"love-kiss"_qs, u"love-kiss-dark"_qs, u"love-kissed"_qs};
        QTest::newRow("the name") << u"wink"_qs << all << QStringList {u"animals-fox-wink"_qs};
        QTest::newRow("every word must match") << u"sly fox"_qs << all << QStringList {u"animals-fox-wink"_qs};
        QTest::newRow("words that match different tobbles") << u"fox kiss"_qs << all << QStringList {};
        QTest::newRow("an apostrophe") << u"cant"_qs << all << QStringList {u"whoa-cant-look"_qs};
        // "fxo" is "fox" with its last two letters swapped, which counts as a single edit.
        QTest::newRow("two letters swapped") << u"fxo"_qs << all << QStringList {u"animals-fox-wink"_qs};
        QTest::newRow("a letter missing") << u"sunglases"_qs << all << QStringList {u"happy-cool"_qs};
        QTest::newRow("a letter too many") << u"monkkey"_qs << all << QStringList {u"animals-monkey-laugh"_qs};
        QTest::newRow("a letter changed") << u"koalo"_qs << all << QStringList {u"animals-koala-love"_qs};
        // "kaolo" is two edits from "koala", a swap and a changed letter, so nothing is found.
        QTest::newRow("two typos") << u"kaolo"_qs << all << QStringList {};
        // "ox" is one edit from "fox", yet a two-letter query gets no typo matching.
        QTest::newRow("no typo in two letters") << u"ox"_qs << all << QStringList {};
        // All three kiss entries have the tones flag, and tone 6 leaves only love-kiss-dark.
        QTest::newRow("the chosen tone alone") << u"kiss"_qs << 6 << QStringList {u"love-kiss-dark"_qs};
        QTest::newRow("yellow keeps designs without tones") << u"grin"_qs << 1 << QStringList {u"happy-grin"_qs};
        QTest::newRow("no match") << u"zebra"_qs << all << QStringList {};
        // " - " folds to no words at all, and such a query finds nothing rather than everything.
        QTest::newRow("no words") << u" - "_qs << all << QStringList {};
    }

    void ranking()
    {
        QFETCH(QString, query);
        QFETCH(int, tone);
        QFETCH(QStringList, found);
        const SearchIndex index(sets, synonyms);
        QCOMPARE(names(index.find(query, tone)), found);
    }

    // Set 0 repeats tobbles of the other sets; each is found once.
    void theFavoritesAreNotCountedTwice()
    {
        const SearchIndex index(sets, synonyms);
        // The sets hold 1 + 3 + 4 + 4 = 12 entries with happy-grin in two of them, so 11 are
        // indexed.
        QCOMPARE(index.size(), 11);
        QCOMPARE(names(index.find(u"big"_qs, SkinTones::all)), QStringList {u"happy-grin"_qs});
    }

    void oneEditApart_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("apart");
        QTest::newRow("same") << u"fox"_qs << u"fox"_qs << false;
        QTest::newRow("changed first") << u"fox"_qs << u"box"_qs << true;
        QTest::newRow("changed last") << u"fox"_qs << u"foy"_qs << true;
        QTest::newRow("swapped") << u"fox"_qs << u"fxo"_qs << true;
        // "xof" swaps the first and last letters, which are not neighbours, so it is more than one
        // edit.
        QTest::newRow("swapped apart") << u"fox"_qs << u"xof"_qs << false;
        QTest::newRow("one more at the end") << u"fox"_qs << u"foxy"_qs << true;
        QTest::newRow("one more at the start") << u"fox"_qs << u"afox"_qs << true;
        QTest::newRow("one fewer") << u"koala"_qs << u"kola"_qs << true;
        QTest::newRow("two changed") << u"koala"_qs << u"kaolo"_qs << false;
        // "foxes" is two letters longer than "fox", which rules it out before letters are
        // compared.
        QTest::newRow("two longer") << u"fox"_qs << u"foxes"_qs << false;
    }

    void oneEditApart()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, apart);
        QCOMPARE(SearchWords::oneEditApart(a, b), apart);
        // Checking both orders requires a symmetric relation: "kola" against "koala" is a deletion
        // one way and an insertion the other.
        QCOMPARE(SearchWords::oneEditApart(b, a), apart);
    }

    void wordsAreFolded()
    {
        // "é" folds to "e", hyphens, commas and spaces split words, capitals are lowered, and the
        // curly apostrophe is dropped, so "can’t" becomes "cant".
        QCOMPARE(SearchWords::split(u"Café-au-LAIT, can\u2019t!"_qs),
            (QStringList {u"cafe"_qs, u"au"_qs, u"lait"_qs, u"cant"_qs}));
    }

    void theSynonymTableIsRead()
    {
        QTemporaryDir folder;
        const auto read = SearchSynonyms::read(written(folder, R"({"Laugh": ["LOL", "ha ha"], "co": ["company"]})"));
        QVERIFY(read);
        // Keys and values are lowercased and each value is split into words, so "ha ha" gives two
        // entries; "laughing" reaches the "laugh" entry because it begins with that stem.
        QCOMPARE(read->of(u"laughing"_qs), (QStringList {u"lol"_qs, u"ha"_qs, u"ha"_qs}));
        // The two-letter stem "co" still matches itself as a whole word.
        QCOMPARE(read->of(u"co"_qs), QStringList {u"company"_qs});
        QCOMPARE(read->of(u"cool"_qs), QStringList {}); // a stem that short takes whole words only
    }

    void aBadSynonymTableSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<CatalogError::Code>("code");
        QTest::newRow("not JSON") << QByteArray("{laugh") << CatalogError::Code::malformed;
        QTest::newRow("a list at the top") << QByteArray(R"(["lol"])") << CatalogError::Code::malformed;
        QTest::newRow("a word for a list") << QByteArray(R"({"laugh": "lol"})") << CatalogError::Code::malformed;
        QTest::newRow("a number in a list") << QByteArray(R"({"laugh": ["lol", 3]})") << CatalogError::Code::malformed;
    }

    void aBadSynonymTableSaysWhy()
    {
        QFETCH(QByteArray, text);
        QFETCH(CatalogError::Code, code);
        QTemporaryDir folder;
        const QString path = written(folder, text);
        const auto read = SearchSynonyms::read(path);
        QVERIFY(!read);
        QCOMPARE(read.error().code, code);
        // The error message must begin with the table's path; if it does not, the message itself
        // is printed.
        QVERIFY2(read.error().message.startsWith(path), qPrintable(read.error().message));
    }

    void aMissingSynonymTableIsUnreadable()
    {
        const auto read = SearchSynonyms::read(u"/nonexistent/synonyms.json"_qs);
        QVERIFY(!read);
        // A path that does not exist gives the unreadable code rather than malformed.
        QCOMPARE(read.error().code, CatalogError::Code::unreadable);
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
