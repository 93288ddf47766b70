/*
 * Tests Tobbles, the catalog read from plist/tobbles-ZIBBIT.plist under the bundle directory and
 * split into numbered sets. The set from key tobble-set-1 sits at index 0 and serves as the
 * favorites list; favorites held in a FavoritesStorage replace it when there are any. The helpers
 * at the top write XML property lists from items and sets, and binary property lists byte by byte,
 * so each test writes exactly the file it needs before loading. FakeFavoritesStorage keeps
 * favorites and pins in memory, counts reads and writes, and can fail every update with a chosen
 * PreferenceError. The tests cover load errors with their log lines and user messages, limits on
 * names, nesting and value counts, lookup by index and name, and how addFavorite merges, stores
 * and reports.
 */
#include "core/AppEvents.h"
#include "core/Bundle.h"
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "support/FakeHud.h"
#include "support/RecordingLogSink.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <plist/plist.h>

namespace {

// Builds one item dictionary under `key`. The name is HTML-escaped so that characters such as &
// and < stay valid XML, and the description is "About " plus the same name. The two-argument arg
// fills %1 and %2, and each later arg fills the next lowest marker: row, set, then <true/> or
// <false/> for tones.
QString item(const QString& key, const QString& name, qint64 row, qint64 set = 2, bool tones = true)
{
    return QStringLiteral("<key>%1</key><dict><key>name</key><string>%2</string>"
                          "<key>localizedDescription</key><string>About %2</string>"
                          "<key>row</key><integer>%3</integer><key>set</key><integer>%4</integer>"
                          "<key>tones</key><%5/></dict>")
        .arg(key, name.toHtmlEscaped())
        .arg(row)
        .arg(set)
        .arg(tones ? u"true" : u"false");
}

// Wraps already-built item entries in one set dictionary under `key`, joined with no separator.
QString setEntry(const QString& key, const QStringList& items)
{
    return u"<key>" % key % u"</key><dict>" % items.join(QString()) % u"</dict>";
}

// Puts the entries in a root dictionary, the top-level shape the loader expects.
QString catalogXml(const QStringList& entries)
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" % entries.join(QString())
        % u"</dict></plist>";
}

// Items are keyed i0, i1, … with rows 0 to items−1 and names "s<number>-t<i>". For example,
// simpleSet(2, 3) holds s2-t0, s2-t1 and s2-t2.
QString simpleSet(int number, int items)
{
    QStringList list;
    for (int i = 0; i < items; ++i)
        list.append(item(QStringLiteral("i%1").arg(i), QStringLiteral("s%1-t%2").arg(number).arg(i), i, number));
    return setEntry(QStringLiteral("tobble-set-%1").arg(number), list);
}

class FakeFavoritesStorage : public FavoritesStorage
{
public:
    // Counts every read through a mutable counter, so a const call can still be counted.
    QList<Tobble> storedFavorites() const override
    {
        ++reads;
        return stored;
    }
    // A set failure returns before the change is applied, so the list and writes stay unchanged.
    // Otherwise the change is applied to the current stored list, which becomes the result.
    std::expected<QList<Tobble>, PreferenceError> updateFavorites(const Change& change) override
    {
        if (failure)
            return std::unexpected(*failure);
        stored = change(stored);
        ++writes;
        return stored;
    }
    // Pins follow the same rules as favorites but are not counted.
    QList<Tobble> storedPins() const override { return pins; }
    std::expected<QList<Tobble>, PreferenceError> updatePins(const Change& change) override
    {
        if (failure)
            return std::unexpected(*failure);
        pins = change(pins);
        return pins;
    }
    QList<Tobble> stored;
    QList<Tobble> pins;
    std::optional<PreferenceError> failure;
    mutable int reads = 0;
    int writes = 0;
};

// Makes `count` tobbles named prefix0, prefix1, … in set 2 with rows equal to their index and
// tones off.
QList<Tobble> numbered(const QString& prefix, int count)
{
    QList<Tobble> list;
    for (int i = 0; i < count; ++i)
        list.append({prefix + QString::number(i), QStringLiteral("About"), 2, i, false});
    return list;
}

// Makes `depth` arrays nested inside one another, with no content, for the depth limit.
QByteArray nestedXml(int depth)
{
    return R"(<?xml version="1.0"?><plist version="1.0">)" + QByteArray("<array>").repeated(depth)
        + QByteArray("</array>").repeated(depth) + "</plist>";
}

// Appends the low `size` bytes of value, most significant first. For example, 0x0102 with size 4
// appends 00 00 01 02.
void appendBigEndian(QByteArray& bytes, quint64 value, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xff));
}

// A binary property list of the given objects, the first one at the top, with four-byte offsets
// and member indexes.
QByteArray binaryList(const QList<QByteArray>& objects)
{
    // Each object's offset is recorded as it is appended, so the offset table lists objects in the
    // order given.
    QByteArray data("bplist00");
    QByteArray table;
    for (const QByteArray& object : objects) {
        appendBigEndian(table, static_cast<quint64>(data.size()), 4);
        data.append(object);
    }
    const auto tableOffset = static_cast<quint64>(data.size());
    data.append(table);
    // The trailer follows the binary property list layout: six unused bytes, one-byte offset and
    // reference sizes (4 each), then as 8-byte values the object count, the top object index 0 and
    // where the offset table starts.
    data.append(QByteArray(6, '\0')).append(char(4)).append(char(4));
    appendBigEndian(data, static_cast<quint64>(objects.size()), 8);
    appendBigEndian(data, 0, 8);
    appendBigEndian(data, tableOffset, 8);
    return data;
}

// An array object naming the given members by index.
QByteArray binaryArray(const QList<quint32>& members)
{
    QByteArray object;
    // Up to 14 members, the count fits in the marker byte's low four bits. From 15 on, the
    // marker's low bits are all set and the count follows as a four-byte integer object.
    if (members.size() < 15) {
        object.append(static_cast<char>(0xa0 | members.size()));
    } else {
        object.append(static_cast<char>(0xaf)).append(char(0x12));
        appendBigEndian(object, static_cast<quint64>(members.size()), 4);
    }
    for (const quint32 member : members)
        appendBigEndian(object, member, 4);
    return object;
}

// Tones are on and the description is "About " plus the name, like items written by item().
Tobble tobble(const QString& name, qint64 set = 2, qint64 row = 0)
{
    return {name, u"About " % name, set, row, true};
}

} // namespace

class TestCatalog : public QObject
{
    Q_OBJECT

private:
    // Both live for the whole test object. init() resets the storage before each test, while the
    // bundle folder and its catalog file stay and are overwritten by each load.
    QTemporaryDir m_bundle;
    FakeFavoritesStorage m_storage;

    // Every test writes to the same path the loader reads, and Truncate makes sure no longer
    // earlier file leaves bytes behind.
    void writeCatalog(const QByteArray& bytes)
    {
        QDir(m_bundle.path()).mkpath(QStringLiteral("plist"));
        QFile file(m_bundle.filePath(QStringLiteral("plist/tobbles-ZIBBIT.plist")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The load result is dropped. Tests that need it call load() directly.
    std::unique_ptr<Tobbles> loaded(const QString& xml)
    {
        writeCatalog(xml.toUtf8());
        auto catalog = std::make_unique<Tobbles>(m_storage);
        catalog->load();
        return catalog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bundle.isValid());
        qputenv("ZIBBIT_BUNDLE_DIR", m_bundle.path().toUtf8());
    }

    // A fresh storage for each test, so counts, stored lists and any set failure do not leak
    // between tests.
    void init() { m_storage = FakeFavoritesStorage(); }

    void load_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QList<int>>("setSizes");
        QTest::addColumn<QString>("error");
        // The user message holds %1 where load() puts the absolute path, while logged errors name
        // the relative plist path.
        QTest::addColumn<QString>("problem"); // what the user is told, %1 the file

        // Sets 3, 1 and 2 hold 1, 2 and 3 items. Sizes come back ordered by set number, 1 to 3, as
        // {2, 3, 1}, whatever the key order in the file.
        QTest::newRow("keys in any order") << catalogXml({simpleSet(3, 1), simpleSet(1, 2), simpleSet(2, 3)})
                                           << QList<int> {2, 3, 1} << QString() << QString();
        // Two items with row 4 in one set are both kept, so equal rows do not drop either item.
        QTest::newRow("equal rows both kept") << catalogXml({setEntry(QStringLiteral("tobble-set-1"),
            {item(QStringLiteral("a"), QStringLiteral("x"), 4, 0),
                item(QStringLiteral("b"), QStringLiteral("y"), 4, 0)})})
                                              << QList<int> {2} << QString() << QString();
        // This key logs no error but still fails the load with a message, and no set is kept, not
        // even the valid set 1.
        QTest::newRow("remainder not a number stops silently")
            << catalogXml({simpleSet(1, 1), setEntry(QStringLiteral("tobble-set-two"), {})}) << QList<int> {}
            << QString() << QStringLiteral("%1: the key \"tobble-set-two\" names no set (tobble-set-N)");
        // With two set keys the valid numbers are 1 and 2, so set 3 is refused.
        QTest::newRow("set number above the count")
            << catalogXml({simpleSet(1, 1), simpleSet(3, 1)}) << QList<int> {}
            << QStringLiteral(
                   "loadTobbles: plist/tobbles-ZIBBIT.plist key tobble-set-3 is not a set number from 1 to 2???")
            << QStringLiteral("%1: the key tobble-set-3 is not a set number from 1 to 2");
        // Zero is outside 1..count even when it is the only key.
        QTest::newRow("set number zero") << catalogXml({simpleSet(0, 1)}) << QList<int> {}
                                         << QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist key tobble-set-0 "
                                                           "is not a set number from 1 to 1???")
                                         << QStringLiteral("%1: the key tobble-set-0 is not a set number from 1 to 1");
        QTest::newRow("set value not a dictionary")
            << catalogXml({QStringLiteral("<key>tobble-set-1</key><string>oops</string>")}) << QList<int> {}
            << QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist key/value pairs missing from set???")
            << QStringLiteral("%1: set tobble-set-1 is not a dictionary of items");
        QTest::newRow("item not a dictionary")
            << catalogXml({QStringLiteral("<key>tobble-set-1</key><dict><key>a</key><integer>1</integer></dict>")})
            << QList<int> {} << QStringLiteral("loadTobbles: items from plist/tobbles-ZIBBIT.plist missing???")
            << QStringLiteral("%1: item tobble-set-1/a is not a dictionary");
        QTest::newRow("item lacks a key")
            << catalogXml({QStringLiteral("<key>tobble-set-1</key><dict><key>a</key><dict><key>name</key><string>x"
                                          "</string></dict></dict>")})
            << QList<int> {}
            << QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist tobble-set-1/a: item lacks "
                              "\"localizedDescription\" or it is not a string???")
            << QStringLiteral("%1: item tobble-set-1/a: item lacks \"localizedDescription\" or it is not a string");
        QString wrongType = item(QStringLiteral("a"), QStringLiteral("x"), 0, 1);
        wrongType.replace(QStringLiteral("<integer>0</integer>"), QStringLiteral("<string>0</string>"));
        QTest::newRow("row of the wrong type")
            << catalogXml({setEntry(QStringLiteral("tobble-set-1"), {wrongType})}) << QList<int> {}
            << QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist tobble-set-1/a: item lacks \"row\" or it is "
                              "not an integer???")
            << QStringLiteral("%1: item tobble-set-1/a: item lacks \"row\" or it is not an integer");
        // "01" parses as set 1, so the two keys clash.
        QTest::newRow("two keys naming one set")
            << catalogXml({simpleSet(1, 1),
                   setEntry(QStringLiteral("tobble-set-01"), {item(QStringLiteral("a"), QStringLiteral("x"), 0, 1)})})
            << QList<int> {}
            << QStringLiteral(
                   "loadTobbles: plist/tobbles-ZIBBIT.plist keys tobble-set-1 and tobble-set-01 both name set 1???")
            << QStringLiteral("%1: the keys tobble-set-1 and tobble-set-01 both name set 1");
        // An array root and unreadable bytes give the same log line and message: both lack a
        // top-level dictionary.
        QTest::newRow("root is an array")
            << QStringLiteral("<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>") << QList<int> {}
            << QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist result missing???")
            << QStringLiteral("%1 is not a property list with a dictionary at its top");
        QTest::newRow("not a property list")
            << QStringLiteral("garbage \x01\x02") << QList<int> {}
            << QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist result missing???")
            << QStringLiteral("%1 is not a property list with a dictionary at its top");
    }

    void load()
    {
        QFETCH(QString, xml);
        QFETCH(QList<int>, setSizes);
        QFETCH(QString, error);
        QFETCH(QString, problem);
        ScopedLogRecorder log;
        writeCatalog(xml.toUtf8());
        Tobbles catalog(m_storage);
        const auto result = catalog.load();
        const QString file = m_bundle.filePath(QStringLiteral("plist/tobbles-ZIBBIT.plist"));
        // The message is compared after %1 is filled with the absolute file path, and a successful
        // load must have no message at all.
        QCOMPARE(result ? std::nullopt : std::optional(result.error().message),
            problem.isEmpty() ? std::nullopt : std::optional(problem.arg(file)));
        QList<int> sizes;
        for (const auto& set : catalog.tobbles())
            sizes.append(static_cast<int>(set.size()));
        QCOMPARE(sizes, setSizes);
        const auto errors = log.sink().entries();
        QStringList errorTexts;
        // Only error-level entries are collected. They are paired with messages() by index, so
        // both lists must be in the same order.
        for (qsizetype i = 0; i < errors.size(); ++i) {
            if (errors[i].level == spdlog::level::err)
                errorTexts.append(log.messages()[i]);
        }
        QCOMPARE(errorTexts, error.isEmpty() ? QStringList() : QStringList {error});
        // The "Now using" line is written only when the load kept some sets.
        if (!setSizes.isEmpty())
            QVERIFY(log.messages().contains(QStringLiteral("Now using Tobbles plist:  plist/tobbles-ZIBBIT.plist")));
    }

    void loadKeepsSetNumbersAndRowOrder()
    {
        // Set 2 is written before set 1 but still lands at index 1. Inside set 1, row −3 comes
        // before row 9, so items are ordered by row, not by file order.
        const auto catalog = loaded(catalogXml({simpleSet(2, 1),
            setEntry(QStringLiteral("tobble-set-1"),
                {item(QStringLiteral("k1"), QStringLiteral("late"), 9, 0),
                    item(QStringLiteral("k2"), QStringLiteral("early"), -3, 0)})}));
        QCOMPARE(catalog->tobbles()[0].front().name(), QStringLiteral("early"));
        QCOMPARE(catalog->tobbles()[0].front().row, -3);
        QCOMPARE(catalog->tobbles()[1].front().name(), QStringLiteral("s2-t0"));
    }

    void loadCapsTheFirstSetAt99LowestRows()
    {
        QStringList items;
        // 120 items are written with rows from 119 down to 0, so file order is the reverse of row
        // order.
        for (int row = 119; row >= 0; --row)
            items.append(item(QStringLiteral("k%1").arg(row), QStringLiteral("t%1").arg(row), row, 0));
        const auto catalog = loaded(catalogXml({setEntry(QStringLiteral("tobble-set-1"), items)}));
        // The first set keeps the 99 lowest rows, 0 to 98, so the last kept item is t98. The list
        // read from the file has the same cap.
        QCOMPARE(catalog->tobbles()[0].size(), 99);
        QCOMPARE(catalog->tobbles()[0].back().name(), QStringLiteral("t98"));
        QCOMPARE(catalog->favoritesFromFile()->size(), 99);
    }

    void loadTrimsNamesAndDescriptions()
    {
        const auto catalog = loaded(catalogXml({setEntry(
            QStringLiteral("tobble-set-1"), {item(QStringLiteral("a"), QStringLiteral("  love-kiss\n\t"), 0, 0)})}));
        QCOMPARE(catalog->tobbles()[0][0].name(), QStringLiteral("love-kiss"));
        // The description "About   love-kiss\n\t" keeps its inner spaces and loses only the
        // trailing newline and tab.
        QCOMPARE(catalog->tobbles()[0][0].localizedDescription, QStringLiteral("About   love-kiss"));
    }

    void loadRefusesNamesThatCannotBeFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("only spaces") << QStringLiteral("   ");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("slash") << QStringLiteral("../../etc/passwd");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("control character") << QStringLiteral("a\u0007b");
        // 101 × é is 202 bytes, over the limit even with no extension.
        QTest::newRow("over 200 bytes") << QString(101, QChar(0x00e9)); // 202 bytes in UTF-8
        // Each limit case is counted in bytes with ".webp" added: 200 becomes 205 and 196 becomes
        // 201.
        QTest::newRow("200 bytes, 205 with .webp") << QString(200, u'x');
        QTest::newRow("196 bytes, 201 with .webp") << QString(196, u'x');
    }

    void loadRefusesNamesThatCannotBeFileNames()
    {
        QFETCH(QString, name);
        ScopedLogRecorder log;
        const auto catalog
            = loaded(catalogXml({setEntry(QStringLiteral("tobble-set-1"), {item(QStringLiteral("a"), name, 0, 0)})}));
        // One bad name refuses the whole load, so no set is kept.
        QCOMPARE(catalog->setCount(), 0);
        QVERIFY2(
            log.messages().last().contains(QStringLiteral("cannot be a file name")), qPrintable(log.messages().last()));
        QVERIFY(!log.messages().last().contains(QChar(0x7)));
    }

    // The longest name whose every file name, ".webp" the longest, fits in 200 bytes.
    void loadAcceptsA195ByteName()
    {
        // 195 bytes plus ".webp" is exactly 200, so the load keeps its one set.
        const auto catalog = loaded(catalogXml(
            {setEntry(QStringLiteral("tobble-set-1"), {item(QStringLiteral("a"), QString(195, u'x'), 0, 0)})}));
        QCOMPARE(catalog->setCount(), 1);
    }

    void loadReadsBinaryPropertyLists()
    {
        const QByteArray xml = catalogXml({simpleSet(1, 2), simpleSet(2, 1)}).toUtf8();
        plist_t root = nullptr;
        // The XML catalog is converted with libplist, so the binary file holds the same two sets,
        // with 2 and 1 items.
        plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &root);
        QVERIFY(root != nullptr);
        char* binary = nullptr;
        uint32_t length = 0;
        plist_to_bin(root, &binary, &length);
        // The bytes are copied into a QByteArray before the libplist buffer and tree are freed.
        writeCatalog(QByteArray(binary, length));
        std::free(binary);
        plist_free(root);
        Tobbles catalog(m_storage);
        catalog.load();
        QCOMPARE(catalog.setCount(), 2);
        QCOMPARE(catalog.tobbles()[0].size(), 2);
    }

    void loadRefusesListsBeyondTheCatalogShape_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // The catalog shape is three levels: root dictionary, set dictionary, item dictionary.
        // Anything nested deeper is refused with this line.
        const QString tooDeep
            = QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist nests containers deeper than 3 levels???");
        QTest::newRow("XML nested 200000 deep") << nestedXml(200000) << tooDeep;
        QString withArray = item(QStringLiteral("a"), QStringLiteral("x"), 0, 1);
        // An array placed inside an item is a fourth level, even though the XML is short.
        withArray.insert(withArray.lastIndexOf(u"</dict>"), u"<key>extra</key><array><string>x</string></array>");
        QTest::newRow("an item holding an array")
            << catalogXml({setEntry(QStringLiteral("tobble-set-1"), {withArray})}).toUtf8() << tooDeep;
        QList<QByteArray> chain;
        // Object i is an array holding only object i+1, and the last is empty, which gives a chain
        // 200000 deep.
        for (quint32 i = 1; i < 200000; ++i)
            chain.append(binaryArray({i}));
        chain.append(binaryArray({}));
        QTest::newRow("binary nested 200000 deep") << binaryList(chain) << tooDeep;
        // Object 0 lists itself as its only member, so following members never ends.
        QTest::newRow("binary list inside itself") << binaryList({binaryArray({0})}) << tooDeep;
        // Only three objects, but the root names object 1 a thousand times and object 1 names
        // object 2 a thousand times. Expanded, that is 1,000,000 values, over the 500000 limit.
        QTest::newRow("binary list naming one array a thousand times a thousand times")
            << binaryList(
                   {binaryArray(QList<quint32>(1000, 1)), binaryArray(QList<quint32>(1000, 2)), QByteArray("\x08", 1)})
            << QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist holds more than 500000 values???");
    }

    // Nothing in these files may crash or hang the load; each is a format error.
    void loadRefusesListsBeyondTheCatalogShape()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        ScopedLogRecorder log;
        writeCatalog(bytes);
        Tobbles catalog(m_storage);
        catalog.load();
        QCOMPARE(catalog.setCount(), 0);
        // Each file must produce exactly this one log line and nothing else.
        QCOMPARE(log.messages(), QStringList {error});
    }

    void loadWithoutFileLogsUrlMissing()
    {
        ScopedLogRecorder log;
        QFile::remove(m_bundle.filePath(QStringLiteral("plist/tobbles-ZIBBIT.plist")));
        Tobbles catalog(m_storage);
        // No catalog file exists, so load fails with code missing and a message naming the bundle
        // folder from Bundle::root().
        const auto result = catalog.load();
        QCOMPARE(catalog.setCount(), 0);
        QCOMPARE(
            log.messages(), QStringList {QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist url missing???")});
        QVERIFY(!result);
        QCOMPARE(result.error().code, CatalogError::Code::missing);
        QCOMPARE(result.error().message,
            u"there is no plist/tobbles-ZIBBIT.plist in the bundle folder "_qs + Bundle::root());
    }

    void storedFavoritesReplaceTheFileList()
    {
        m_storage.stored = {tobble(QStringLiteral("picked"))};
        // The file gives set 1 three items, but the one stored favorite replaces them on screen.
        const auto catalog = loaded(catalogXml({simpleSet(1, 3), simpleSet(2, 1)}));
        QCOMPARE(catalog->tobbles()[0], m_storage.stored);
        // The file's own list stays available, and the storage is read exactly once during the
        // load.
        QCOMPARE(catalog->favoritesFromFile()->size(), 3);
        QCOMPARE(m_storage.reads, 1);
    }

    void storedFavoritesAreCappedOnRead()
    {
        m_storage.stored = numbered(QStringLiteral("picked-"), 200);
        const auto catalog = loaded(catalogXml({simpleSet(1, 3)}));
        // 200 stored favorites are cut to their first 99 when read.
        QCOMPARE(catalog->tobbles()[0], m_storage.stored.first(99));
    }

    void emptyStoredFavoritesLeaveTheFileList()
    {
        const auto catalog = loaded(catalogXml({simpleSet(1, 3)}));
        QCOMPARE(catalog->tobbles()[0].size(), 3);
        // With nothing stored the file list stays, and loading writes nothing back.
        QCOMPARE(m_storage.writes, 0);
    }

    void tobbleFor_data()
    {
        // The catalog below has sets of 1 and 3 items. Any set or row below zero or at the count
        // finds nothing.
        QTest::addColumn<qsizetype>("set");
        QTest::addColumn<qsizetype>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << qsizetype(0) << qsizetype(0) << QStringLiteral("s1-t0");
        QTest::newRow("last row of a set") << qsizetype(1) << qsizetype(2) << QStringLiteral("s2-t2");
        QTest::newRow("row equal to count") << qsizetype(1) << qsizetype(3) << QString();
        QTest::newRow("negative row") << qsizetype(0) << qsizetype(-1) << QString();
        QTest::newRow("set equal to count") << qsizetype(2) << qsizetype(0) << QString();
        QTest::newRow("negative set") << qsizetype(-1) << qsizetype(0) << QString();
    }

    void tobbleFor()
    {
        QFETCH(qsizetype, set);
        QFETCH(qsizetype, row);
        QFETCH(QString, expected);
        const auto catalog = loaded(catalogXml({simpleSet(1, 1), simpleSet(2, 3)}));
        // The set is passed separately, and the path's first component is 0 here.
        const auto found = catalog->tobbleFor(set, IndexPath {0, row});
        QCOMPARE(found ? found->name() : QString(), expected);
    }

    void tobbleNamedReturnsTheLastMatchOutsideSetZero()
    {
        // "dup" appears in sets 1, 2 and 5, while "only-fav" appears only in set 1.
        const auto catalog = loaded(catalogXml({
            setEntry(QStringLiteral("tobble-set-1"),
                {item(QStringLiteral("a"), QStringLiteral("only-fav"), 0, 0),
                    item(QStringLiteral("b"), QStringLiteral("dup"), 1, 0)}),
            setEntry(QStringLiteral("tobble-set-2"), {item(QStringLiteral("a"), QStringLiteral("dup"), 0, 2)}),
            simpleSet(3, 1),
            simpleSet(4, 1),
            setEntry(QStringLiteral("tobble-set-5"), {item(QStringLiteral("a"), QStringLiteral("dup"), 7, 5)}),
        }));
        const auto found = catalog->tobble(QStringLiteral("dup"));
        QVERIFY(found);
        // The match comes from set 5, the last set holding the name.
        QCOMPARE(found->set, 5);
        // Set index 0 is not searched, so a name found only there gives nothing, and matching is
        // case-sensitive.
        QVERIFY(!catalog->tobble(QStringLiteral("only-fav")));
        QVERIFY(!catalog->tobble(QStringLiteral("DUP")));
    }

    void addFavoriteMovesToTheFrontAndStores()
    {
        const auto catalog = loaded(catalogXml({simpleSet(1, 3)}));
        const Tobble second = catalog->tobbles()[0][1];
        // An existing entry moves to the front instead of being added twice, so the count stays 3.
        // The shown list and the stored list are equal afterwards.
        catalog->addFavorite(second);
        QCOMPARE(catalog->tobbles()[0].size(), 3);
        QCOMPARE(catalog->tobbles()[0][0], second);
        QCOMPARE(m_storage.stored, catalog->tobbles()[0]);
        // Same name, other fields: the old entry goes, the given one leads.
        Tobble renamed = catalog->tobbles()[0][2];
        // Changing only the row keeps the name, which is what identifies the old entry.
        renamed.row = 42;
        catalog->addFavorite(renamed);
        QCOMPARE(catalog->tobbles()[0].size(), 3);
        QCOMPARE(catalog->tobbles()[0][0].row, 42);
        // Each addFavorite writes once.
        QCOMPARE(m_storage.writes, 2);
    }

    void addFavoriteKeeps99()
    {
        QStringList items;
        for (int row = 0; row < 99; ++row)
            items.append(item(QStringLiteral("k%1").arg(row), QStringLiteral("t%1").arg(row), row, 0));
        const auto catalog = loaded(catalogXml({setEntry(QStringLiteral("tobble-set-1"), items)}));
        // With 99 favorites, adding one drops the last, t98, so t97 ends the list.
        catalog->addFavorite(tobble(QStringLiteral("new")));
        QCOMPARE(catalog->tobbles()[0].size(), 99);
        QCOMPARE(catalog->tobbles()[0].front().name(), QStringLiteral("new"));
        QCOMPARE(catalog->tobbles()[0].back().name(), QStringLiteral("t97"));
    }

    // Another process (a command-line send) may have added a favorite since this catalog loaded.
    void addFavoriteBuildsOnTheStoredListNotTheLoadedCopy()
    {
        // The catalog loads with ["mine"]. "theirs" is then put in storage behind its back.
        m_storage.stored = {tobble(QStringLiteral("mine"))};
        const auto catalog = loaded(catalogXml({simpleSet(1, 3)}));
        m_storage.stored.prepend(tobble(QStringLiteral("theirs")));
        catalog->addFavorite(tobble(QStringLiteral("new")));
        QStringList names;
        for (const Tobble& favorite : m_storage.stored)
            names.append(favorite.name());
        // The new favorite is put ahead of what storage held at the time of the call, so "theirs"
        // survives. The shown list follows the stored result.
        QCOMPARE(names, (QStringList {QStringLiteral("new"), QStringLiteral("theirs"), QStringLiteral("mine")}));
        QCOMPARE(catalog->tobbles()[0], m_storage.stored);
    }

    void aFavoriteThatCannotBeStoredIsShownAndReported()
    {
        InstalledFakeHud hud;
        const auto catalog = loaded(catalogXml({simpleSet(1, 2)}));
        // Every update now fails as busy, after the load has already read storage.
        m_storage.failure = PreferenceError {PreferenceError::Code::busy, QStringLiteral("database is locked")};
        QSignalSpy notStored(catalog.get(), &Tobbles::favoriteNotStored);
        catalog->addFavorite(tobble(QStringLiteral("new")));
        // The favorite is still shown at the front, and the count grows to 3 although nothing was
        // stored.
        QCOMPARE(catalog->tobbles()[0].front().name(), QStringLiteral("new"));
        QCOMPARE(catalog->tobbles()[0].size(), 3);
        QCOMPARE(notStored.size(), 1);
        // The error arrives as the signal's second argument and keeps its code and message.
        const auto error = notStored.front().at(1).value<PreferenceError>();
        QCOMPARE(error.code, PreferenceError::Code::busy);
        QCOMPARE(error.message, QStringLiteral("database is locked"));
        // The HUD's error flash may come after this call returns, so the check polls until it
        // appears.
        QTRY_COMPARE(hud.whats(), QStringList {QStringLiteral("error")});
        QCOMPARE(hud.calls.front().subtitle, std::optional(QStringLiteral("Your favorites could not be saved")));
    }

    void addFavoriteWithoutSetsWarnsAndKeepsNothing()
    {
        ScopedLogRecorder log;
        Tobbles catalog(m_storage);
        // load() is never called, so there are no sets. The call only logs a warning.
        catalog.addFavorite(tobble(QStringLiteral("x")));
        QCOMPARE(catalog.setCount(), 0);
        QCOMPARE(m_storage.writes, 0);
        QCOMPARE(log.sink().entries().size(), 1);
        QCOMPARE(log.sink().entries().front().level, spdlog::level::warn);
    }

    void tobbleSharedEventReachesTheCatalogWhileItLives()
    {
        auto catalog = loaded(catalogXml({simpleSet(1, 2)}));
        // A shared tobble reaches the live catalog through AppEvents and becomes its first
        // favorite.
        AppEvents::publishTobbleShared(tobble(QStringLiteral("shared")));
        QCOMPARE(catalog->tobbles()[0].front().name(), QStringLiteral("shared"));
        catalog.reset();
        AppEvents::publishTobbleShared(tobble(QStringLiteral("after"))); // must not touch the dead catalog
        // Only the publish made while the catalog lived was written.
        QCOMPARE(m_storage.writes, 1);
    }
};

QTEST_GUILESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
