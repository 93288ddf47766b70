/*
 * Tests SkinTones, the mapping between the picker's numbered options and the tone suffixes of
 * catalog names. A small catalog of two toned designs with one untoned design between them is
 * filtered and grouped by option. The option table is checked for keys, titles and name lookup,
 * and for the unknown names that lookup refuses.
 */
#include "core/SkinTones.h"

#include <QTest>

namespace {
// Builds a Tobble whose name doubles as its description, in file set 2, row 0, with or without
// tones.
Tobble tobble(const QString& name, bool tones)
{
    return {name, name, 2, 0, tones};
}

// A set as the catalog has it: a toned design in every tone, one without tones between them.
const QList<Tobble> set {tobble(u"love-kiss"_qs, true), tobble(u"love-kiss-light"_qs, true),
    tobble(u"love-kiss-peach"_qs, true), tobble(u"love-kiss-tan"_qs, true), tobble(u"love-kiss-brown"_qs, true),
    tobble(u"love-kiss-dark"_qs, true), tobble(u"love-letter"_qs, false), tobble(u"love-swoon"_qs, true),
    tobble(u"love-swoon-light"_qs, true), tobble(u"love-swoon-peach"_qs, true), tobble(u"love-swoon-tan"_qs, true),
    tobble(u"love-swoon-brown"_qs, true), tobble(u"love-swoon-dark"_qs, true)};

QStringList names(const QList<Tobble>& tobbles)
{
    QStringList names;
    for (const Tobble& each : tobbles)
        names.append(each.name());
    return names;
}
} // namespace

class TestSkinTones : public QObject
{
    Q_OBJECT
private slots:
    // The one table from the picker's options to the catalog's tones.
    void eachOptionNamesOneCatalogTone_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("variant");
        QTest::newRow("yellow, the plain name") << 1 << u"yellow"_qs << u"Yellow"_qs << u"love-kiss"_qs;
        QTest::newRow("light") << 2 << u"light"_qs << u"Light"_qs << u"love-kiss-light"_qs;
        QTest::newRow("medium-light") << 3 << u"medium-light"_qs << u"Medium-Light"_qs << u"love-kiss-peach"_qs;
        QTest::newRow("medium") << 4 << u"medium"_qs << u"Medium"_qs << u"love-kiss-tan"_qs;
        QTest::newRow("medium-dark") << 5 << u"medium-dark"_qs << u"Medium-Dark"_qs << u"love-kiss-brown"_qs;
        QTest::newRow("dark") << 6 << u"dark"_qs << u"Dark"_qs << u"love-kiss-dark"_qs;
    }

    void eachOptionNamesOneCatalogTone()
    {
        QFETCH(int, option);
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, variant);
        // Option numbers index options() directly: option 1 is yellow, the plain unsuffixed name,
        // and 6 is dark.
        QCOMPARE(QLatin1StringView(SkinTones::options().at(size_t(option)).key), key);
        QCOMPARE(SkinTones::title(option), title);
        // Lookup ignores case, so the upper-cased key still finds the option.
        QCOMPARE(SkinTones::optionNamed(key.toUpper()), option);
        QCOMPARE(SkinTones::toneOf(tobble(variant, true)), option);
        QCOMPARE(SkinTones::designOf(tobble(variant, true)), u"love-kiss"_qs);
        // For option 3 the shown list is love-kiss-peach, love-letter, love-swoon-peach. That is
        // one tone of each toned design, with the untoned design kept and catalog order unchanged.
        QCOMPARE(names(SkinTones::shown(set, option)),
            (QStringList {variant, u"love-letter"_qs, QString(variant).replace(u"kiss"_qs, u"swoon"_qs)}));
    }

    void allTonesIsTheDefaultAndKeepsTheSet()
    {
        // The all-tones option is number 0, is titled All Tones, is found by the name All, and
        // leaves the set exactly as it is.
        QCOMPARE(SkinTones::all, 0);
        QCOMPARE(SkinTones::title(SkinTones::all), u"All Tones"_qs);
        QCOMPARE(SkinTones::optionNamed(u"All"_qs), SkinTones::all);
        QCOMPARE(SkinTones::shown(set, SkinTones::all), set);
    }

    // A name that ends like a tone counts only for a design with tones.
    void aDesignWithoutTonesHasNone()
    {
        const Tobble untoned = tobble(u"animals-dark"_qs, false);
        // The -dark ending counts for nothing when the design has no tones: there is no option,
        // and the name is its own design.
        QCOMPARE(SkinTones::toneOf(untoned), std::nullopt);
        QCOMPARE(SkinTones::designOf(untoned), u"animals-dark"_qs);
        QVERIFY(SkinTones::variants(set, tobble(u"love-letter"_qs, false)).isEmpty());
    }

    void variantsAreTheDesignsTonesInOrder()
    {
        // Asked from any one variant, here the tan one, variants returns the design's whole six in
        // catalog order, with the plain name first.
        QCOMPARE(names(SkinTones::variants(set, tobble(u"love-swoon-tan"_qs, true))),
            (QStringList {u"love-swoon"_qs, u"love-swoon-light"_qs, u"love-swoon-peach"_qs, u"love-swoon-tan"_qs,
                u"love-swoon-brown"_qs, u"love-swoon-dark"_qs}));
    }

    void unknownNamesAreNoOption_data()
    {
        QTest::addColumn<QString>("key");
        // Only keys match. A catalog suffix such as peach, the title's words with a blank instead
        // of a hyphen, and an option number written as text all find no option.
        QTest::newRow("empty") << QString();
        QTest::newRow("a catalog suffix") << u"peach"_qs;
        QTest::newRow("the title with a blank") << u"medium light"_qs;
        QTest::newRow("a number") << u"3"_qs;
    }

    void unknownNamesAreNoOption()
    {
        QFETCH(QString, key);
        QCOMPARE(SkinTones::optionNamed(key), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSkinTones)
#include "tst_skintones.moc"
