/*
 * Checks the on-disk cache of fitted images. An image stored under a key for a source file is
 * found again only while the source keeps its length and modification time and the entry file is
 * whole. It is found for an asked size of 110x110 or 220x220, but not 100x100. Other tests check
 * that a cache folder that is a symbolic link keeps nothing, and that clear() leaves the folder
 * empty.
 */
#include "views/images/FittedImageCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QImage picture(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A stand-in for a placeholder's PNG: only its size and time matter to the cache.
QString writeSource(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(u"love.png"_qs);
    QFile source(path);
    // qFatal rather than QVERIFY, because QVERIFY returns from its function and so cannot be used
    // in one that returns a value.
    if (!source.open(QIODevice::WriteOnly) || source.write("png bytes") <= 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void setTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // QVERIFY here returns from this helper only; the failure is recorded, but the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}
} // namespace

class TestFittedImageCache : public QObject
{
    Q_OBJECT
private slots:
    void anEntryServesOnlyTheSourceItWasMadeFrom_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<bool>("found");
        // change names what is done between store() and find(): an empty one changes nothing, and
        // the others alter the source's time or length or damage the entry file. found says
        // whether find() must still return the stored image.
        QTest::newRow("unchanged") << QString() << QSize(110, 110) << true;
        QTest::newRow("asked for a larger size") << QString() << QSize(220, 220) << true;
        // The entry was made for 110x110, so asking for 100x100 must miss, while 220x220 may still
        // reuse it.
        QTest::newRow("asked for a smaller size") << QString() << QSize(100, 100) << false;
        QTest::newRow("source rewritten, same length") << u"time"_qs << QSize(110, 110) << false;
        QTest::newRow("source of another length") << u"length"_qs << QSize(110, 110) << false;
        QTest::newRow("entry cut short") << u"truncate"_qs << QSize(110, 110) << false;
        QTest::newRow("entry of garbage") << u"garbage"_qs << QSize(110, 110) << false;
    }

    void anEntryServesOnlyTheSourceItWasMadeFrom()
    {
        QFETCH(QString, change);
        QFETCH(QSize, asked);
        QFETCH(bool, found);
        QTemporaryDir folder;
        const QString sourcePath = writeSource(folder);
        // Backdating the source by a day makes the time row's reset to now a change that coarse
        // file-time resolution cannot hide.
        setTime(sourcePath, QDateTime::currentDateTime().addDays(-1));
        const FittedImageCache cache(folder.filePath(u"cache"_qs));
        // A 110x96 image fits the 110x110 key without filling it, and with alpha 128 the equality
        // check after find() covers alpha as well as colour.
        const QImage stored = picture({110, 96}, QColor(200, 40, 90, 128));
        cache.store(u"love@110x110"_qs, QFileInfo(sourcePath), stored);

        // The test relies on store() writing the entry under this name in the cache folder: the
        // key plus .pixels.
        const QString entry = folder.filePath(u"cache/love@110x110.pixels"_qs);
        if (change == u"time")
            setTime(sourcePath, QDateTime::currentDateTime());
        if (change == u"length") {
            QFile source(sourcePath);
            QVERIFY(source.open(QIODevice::Append) && source.write("more") > 0);
        }
        if (change == u"truncate")
            QVERIFY(QFile::resize(entry, QFileInfo(entry).size() - 1));
        if (change == u"garbage") {
            QFile file(entry);
            // WriteOnly truncates, so the entry's whole content becomes 4096 bytes of x.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) > 0);
        }
        const auto kept = cache.find(u"love@110x110"_qs, QFileInfo(sourcePath), asked);
        // has_value() must equal found exactly, so a hit in a row that expects a miss fails too.
        QCOMPARE(kept.has_value(), found);
        if (found)
            QCOMPARE(*kept, stored);
    }

    void aFolderThatIsALinkKeepsNothing()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"elsewhere"_qs));
        // cache is a symbolic link to the empty folder elsewhere before the cache object exists.
        QVERIFY(QFile::link(folder.filePath(u"elsewhere"_qs), folder.filePath(u"cache"_qs)));
        const QString sourcePath = writeSource(folder);
        const FittedImageCache cache(folder.filePath(u"cache"_qs));
        cache.store(u"love@110x110"_qs, QFileInfo(sourcePath), picture({110, 110}, Qt::red));
        // Nothing may land behind the link, and find() then has nothing to return.
        QVERIFY(QDir(folder.filePath(u"elsewhere"_qs)).isEmpty());
        QVERIFY(!cache.find(u"love@110x110"_qs, QFileInfo(sourcePath), {110, 110}));
    }

    void clearRemovesEveryEntry()
    {
        QTemporaryDir folder;
        const QString sourcePath = writeSource(folder);
        const FittedImageCache cache(folder.filePath(u"cache"_qs));
        cache.store(u"love@110x110"_qs, QFileInfo(sourcePath), picture({110, 110}, Qt::red));
        cache.store(u"love@60x60"_qs, QFileInfo(sourcePath), picture({60, 60}, Qt::red));
        // This proves store() wrote something, so an empty folder after clear() shows removal and
        // not an entry that was never written.
        QVERIFY(cache.find(u"love@60x60"_qs, QFileInfo(sourcePath), {60, 60}));
        cache.clear();
        QVERIFY(QDir(folder.filePath(u"cache"_qs)).isEmpty());
        QVERIFY(!cache.find(u"love@110x110"_qs, QFileInfo(sourcePath), {110, 110}));
    }
};

// Runs with a core application only; no window is shown.
QTEST_GUILESS_MAIN(TestFittedImageCache)
#include "tst_fittedimagecache.moc"
