/*
 * Tests the order of the favorites set, the first set of the catalog, after sends, pins and
 * unpins, over a real SqlitePreferenceStore. The catalog plist is written to a temporary bundle
 * folder, which ZIBBIT_BUNDLE_DIR points to. init deletes and reopens the store file, so each test
 * starts with no favorites and no pins. loadedCatalog builds and loads a new Tobbles over the
 * store, so a second call shows what the next start would read. play drives the steps and fails on
 * an unknown name.
 */
#include "core/DataStore.h"
#include "core/SqlitePreferenceStore.h"
#include "core/Tobbles.h"
#include "support/CatalogItems.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A catalog whose set 1 holds the default favorite "fav" and whose set 2 holds the named tobbles.
QByteArray catalogXml(const QStringList& names)
{
    // The test tobbles go into set 2. Set 1 starts with only "fav", the default favorite, which
    // sits last after any sends.
    const QString items = catalogItems(names);
    return QString(u"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>tobble-set-1</key><dict>"
                   u"<key>fav</key><dict><key>name</key><string>fav</string><key>localizedDescription</key>"
                   u"<string>Default</string><key>row</key><integer>0</integer><key>set</key><integer>0</integer>"
                   u"<key>tones</key><false/></dict></dict><key>tobble-set-2</key><dict>"
        % items % u"</dict></dict></plist>")
        .toUtf8();
}

QStringList namesOf(const QList<Tobble>& tobbles)
{
    QStringList names;
    for (const Tobble& tobble : tobbles)
        names.append(tobble.name());
    return names;
}

QStringList numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(prefix + QString::number(i));
    return names;
}

} // namespace

// Pins over the real store: the order of the favorites set after sends, pins and unpins, in this
// run and in the next.
class TestPins : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // m_store holds a reference to this store, so m_store must be reset before it.
    std::unique_ptr<SqlitePreferenceStore> m_file;
    std::unique_ptr<DataStore> m_store;

    void writeCatalog(const QStringList& names)
    {
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("bundle/plist")));
        QFile file(m_home.filePath(QStringLiteral("bundle/plist/tobbles-ZIBBIT.plist")));
        // Truncate so that each test's catalog fully replaces the previous one.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(catalogXml(names));
    }

    std::unique_ptr<Tobbles> loadedCatalog()
    {
        auto catalog = std::make_unique<Tobbles>(*m_store);
        // The load result is ignored; the tests check the loaded sets instead.
        [[maybe_unused]] const auto loaded = catalog->load();
        return catalog;
    }

    // Runs "send NAME", "pin NAME" and "unpin NAME" in turn.
    static void play(Tobbles& catalog, const QStringList& steps)
    {
        for (const QString& step : steps) {
            // The first word is the verb, and everything after the first space is the name.
            const QString verb = step.section(u' ', 0, 0);
            const auto tobble = catalog.tobble(step.section(u' ', 1));
            // Fails the test with the step text when the catalog has no such tobble.
            QVERIFY2(tobble, qPrintable(step));
            if (verb == u"send")
                catalog.addFavorite(*tobble);
            else
                QVERIFY(verb == u"pin" ? catalog.pin(*tobble).has_value() : catalog.unpin(*tobble).has_value());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set once before any catalog load, because the catalog is located through this variable.
        qputenv("ZIBBIT_BUNDLE_DIR", m_home.filePath(QStringLiteral("bundle")).toUtf8());
    }

    void init()
    {
        // Resets in reverse dependency order, so the store goes before the file it refers to.
        m_store.reset();
        m_file.reset();
        // Removes last test's file so favorites and pins do not carry over.
        QFile::remove(m_home.filePath(QStringLiteral("standard.sqlite")));
        m_file = std::make_unique<SqlitePreferenceStore>(m_home.filePath(QStringLiteral("standard.sqlite")));
        // The same file serves as both preference stores.
        m_store = std::make_unique<DataStore>(*m_file, *m_file, nullptr, std::nullopt);
    }

    void order_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("favorites");
        QTest::addColumn<QStringList>("pinned");

        // With SkipEmptyParts, list("") yields an empty list, meaning no pins.
        const auto list = [](const char* words) { return QString::fromLatin1(words).split(u',', Qt::SkipEmptyParts); };
        // The newest send comes first: after "send a" the order is a,fav, and after "send b" it is
        // b,a,fav.
        QTest::newRow("sends move to the front") << list("send a,send b") << list("b,a,fav") << list("");
        QTest::newRow("a pin stands before the sends") << list("send a,pin b") << list("b,a,fav") << list("b");
        QTest::newRow("pins keep the order pinned") << list("pin c,pin a,pin b") << list("c,a,b,fav") << list("c,a,b");
        QTest::newRow("a send leaves the pins in place")
            << list("pin a,pin b,send b,send c") << list("a,b,c,fav") << list("a,b");
        QTest::newRow("sends go after the pins") << list("pin a,send b,send c") << list("a,c,b,fav") << list("a");
        QTest::newRow("pinned again stays in place") << list("pin a,pin b,pin a") << list("a,b,fav") << list("a,b");
        QTest::newRow("a sent tobble pinned leaves its place")
            << list("send a,send b,pin a") << list("a,b,fav") << list("a");
        // Traced: pins give a,b; the send gives a,b,c,fav; unpinning a puts it right after the
        // remaining pin b, giving b,a,c,fav.
        QTest::newRow("unpinned stands first after the pins")
            << list("pin a,pin b,send c,unpin a") << list("b,a,c,fav") << list("b");
        // Traced: b,a, then pin a gives a,b, then send c gives a,c,b. Unpinning a leaves no pins,
        // and a goes to the front.
        QTest::newRow("unpinned after more sends comes back to the front")
            << list("send a,send b,pin a,send c,unpin a") << list("a,c,b,fav") << list("");
        QTest::newRow("unpinning one keeps the others")
            << list("pin a,pin b,pin c,unpin b") << list("a,c,b,fav") << list("a,c");
        // Traced: a,b, then unpin a gives b,a. Pinning a again appends it after b, giving b,a.
        QTest::newRow("pinned again after an unpin goes last")
            << list("pin a,pin b,unpin a,pin a") << list("b,a,fav") << list("b,a");
    }

    void order()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, favorites);
        QFETCH(QStringList, pinned);
        writeCatalog({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        const auto catalog = loadedCatalog();
        // Each step must emit favoritesChanged exactly once (checked below).
        QSignalSpy changed(catalog.get(), &Tobbles::favoritesChanged);
        play(*catalog, steps);
        // The first set returned by tobbles() is the favorites set.
        QCOMPARE(namesOf(catalog->tobbles().front()), favorites);
        QCOMPARE(changed.size(), steps.size());
        for (const QString& name : favorites)
            QCOMPARE(catalog->isPinned(name), pinned.contains(name));
        // What the next start reads.
        QCOMPARE(namesOf(loadedCatalog()->tobbles().front()), favorites);
        QCOMPARE(namesOf(m_store->storedPins()), pinned);
    }

    // Pins stand outside the cap: a full list of sends keeps every pin and 99 others.
    void theCapCountsOnlyWhatIsNotPinned()
    {
        // 120 sends are more than the cap; there are 3 pins.
        const QStringList sent = numbered(QStringLiteral("s"), 120);
        const QStringList pins = numbered(QStringLiteral("p"), 3);
        writeCatalog(sent + pins);
        const auto catalog = loadedCatalog();
        play(*catalog, {QStringLiteral("pin p0"), QStringLiteral("send s0"), QStringLiteral("pin s0")});
        for (const QString& name : sent.mid(1))
            catalog->addFavorite(*catalog->tobble(name));
        play(*catalog, {QStringLiteral("pin p1"), QStringLiteral("pin p2")});
        const QStringList shown = namesOf(catalog->tobbles().front());
        // Pins are not counted against favoritesLimit. With s0 pinned, s1 to s119 are sent newest
        // first, so the kept 99 run from s119 down to s21, and "fav" falls off.
        QCOMPARE(shown.size(), 4 + Tobbles::favoritesLimit);
        QCOMPARE(shown.first(4),
            (QStringList {QStringLiteral("p0"), QStringLiteral("s0"), QStringLiteral("p1"), QStringLiteral("p2")}));
        QCOMPARE(shown[4], QStringLiteral("s119"));
        QCOMPARE(shown.last(), QStringLiteral("s21"));
        QCOMPARE(namesOf(loadedCatalog()->tobbles().front()), shown);

        // Unpinned, it comes back first among the others, and the last of them gives way.
        play(*catalog, {QStringLiteral("unpin s0")});
        const QStringList after = namesOf(catalog->tobbles().front());
        QCOMPARE(after.size(), 3 + Tobbles::favoritesLimit);
        QCOMPARE(after[3], QStringLiteral("s0"));
        QCOMPARE(after.last(), QStringLiteral("s22"));
    }
};

QTEST_GUILESS_MAIN(TestPins)
#include "tst_pins.moc"
