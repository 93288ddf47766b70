#include "linux/CachingImageLoader.h"
#include "linux/WebPAnimation.h"
#include "support/ScriptedHttpClient.h"
#include "support/WebPFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <chrono>
#include <thread>

class TestImageCaches : public QObject
{
    Q_OBJECT
private:
    static void age(const QString& folder, int secondsAgo)
    {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const time_t when = time(nullptr) - secondsAgo;
            utimbuf times {when, when};
            utime(qPrintable(file.filePath()), &times);
        }
    }

private slots:
    void animationLoopsWithOneDecoder()
    {
        QString error;
        const auto animation = WebPAnimation::open(animatedWebP(32, 24, {40, 60, 80}, true), &error);
        QVERIFY(animation);
        QCOMPARE(animation->header().canvas, QSize(32, 24));
        QCOMPARE(animation->header().frameCount, 3);
        QList<ImageFrame> frames;
        for (int i = 0; i < 4; ++i)
            frames.append(*animation->nextFrame(&error));
        QCOMPARE(frames[2].duration, std::chrono::milliseconds(80));
        // After the last frame the first comes again, the same pixels and time.
        QCOMPARE(frames[3].image, frames[0].image);
        QCOMPARE(frames[3].duration, frames[0].duration);
    }

    void animationRefusesBeforeAllocating_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("canvas too wide") << animatedWebP(4097, 4, {40, 40}, true);
        QTest::newRow("not webp") << QByteArray(64, 'x');
        const QByteArray good = animatedWebP(16, 16, {40}, true);
        QTest::newRow("truncated") << good.first(20);
    }

    void animationRefusesBeforeAllocating()
    {
        QFETCH(QByteArray, data);
        QString error;
        QVERIFY(!WebPAnimation::inspect(data, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!WebPAnimation::open(data, &error));
    }

    void memoryCacheKeepsTheRecentWithinItsBound()
    {
        ImageMemoryCache cache(250);
        cache.insert(u"a"_qs, QByteArray(100, 'a'));
        cache.insert(u"b"_qs, QByteArray(100, 'b'));
        QVERIFY(cache.find(u"a"_qs)); // a is now the more recent
        cache.insert(u"c"_qs, QByteArray(100, 'c'));
        QVERIFY(cache.find(u"a"_qs));
        QVERIFY(!cache.find(u"b"_qs));
        QVERIFY(cache.find(u"c"_qs));
        QCOMPARE(cache.sizeBytes(), 200);
        cache.insert(u"huge"_qs, QByteArray(300, 'h'));
        QVERIFY(!cache.find(u"huge"_qs));
        cache.clear();
        QCOMPARE(cache.sizeBytes(), 0);
    }

    void diskCacheEvictsTheLeastRecentlyUsedAndSurvivesARestart()
    {
        QTemporaryDir folder;
        {
            ImageDiskCache cache(folder.path(), 250);
            QVERIFY(cache.insert(u"https://x/a.webp"_qs, QByteArray(100, 'a')));
            QVERIFY(cache.insert(u"https://x/b.webp"_qs, QByteArray(100, 'b')));
            age(folder.path(), 60);
            QVERIFY(cache.find(u"https://x/a.webp"_qs)); // used now: b is the older one
            QVERIFY(cache.insert(u"https://x/c.webp"_qs, QByteArray(100, 'c')));
            QVERIFY(!cache.find(u"https://x/b.webp"_qs));
        }
        ImageDiskCache reopened(folder.path(), 250);
        QCOMPARE(reopened.find(u"https://x/a.webp"_qs), QByteArray(100, 'a'));
        QCOMPARE(reopened.find(u"https://x/c.webp"_qs), QByteArray(100, 'c'));
        QCOMPARE(reopened.sizeBytes(), 200);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no partial files
        reopened.clear();
        QCOMPARE(reopened.sizeBytes(), 0);
    }

    void loaderSharesTransfersAndFillsBothCaches()
    {
        QTemporaryDir folder;
        ScriptedHttpClient client;
        CachingImageLoader loader(client, folder.path(), {});
        const QUrl url(u"https://tobbles.example.com/assets/webp/200x200-matted/a.webp"_qs);
        QList<std::optional<QByteArray>> answers;
        const auto record = [&](const std::optional<QByteArray>& data) { answers.append(data); };
        loader.loadData(url, nullptr, record);
        loader.loadData(url, nullptr, record);
        QTRY_COMPARE(client.calls.size(), 1); // one transfer for both
        HttpResponse response;
        response.status = 200;
        response.body = "bytes";
        client.answer(0, response);
        QCOMPARE(answers, (QList<std::optional<QByteArray>> {QByteArray("bytes"), QByteArray("bytes")}));
        QTRY_VERIFY(loader.diskCache().find(url.toString()));

        loader.loadData(url, nullptr, record); // from memory
        QTRY_COMPARE(answers.size(), 3);
        loader.clearMemoryCache();
        loader.loadData(url, nullptr, record); // from disk
        QTRY_COMPARE(answers.size(), 4);
        QCOMPARE(client.calls.size(), 1);

        loader.clearMemoryCache();
        loader.clearDiskCache();
        QTRY_COMPARE(loader.diskCache().sizeBytes(), 0);
        loader.loadData(url, nullptr, record);
        QTRY_COMPARE(client.calls.size(), 2);
        client.answer(1, std::unexpected(HttpError {HttpError::Kind::status, u"404"_qs, 404}));
        QCOMPARE(answers.last(), std::nullopt);
    }

    void aGoneRequesterIsNotCalled()
    {
        QTemporaryDir folder;
        ScriptedHttpClient client;
        CachingImageLoader loader(client, folder.path(), {});
        auto requester = std::make_unique<QObject>();
        bool called = false;
        loader.loadData(QUrl(u"https://x/a.webp"_qs), requester.get(), [&](const auto&) { called = true; });
        QTRY_COMPARE(client.calls.size(), 1);
        requester.reset();
        HttpResponse response;
        response.status = 200;
        client.answer(0, response);
        QVERIFY(!called);
    }

    // A cached file that is a named pipe holds the disk look-up until something writes to it: the
    // loader goes while the look-up still reads its cache.
    void aLoaderDestroyedDuringADiskLookUpWaitsForIt()
    {
        QTemporaryDir folder;
        const QUrl url(u"https://x/slow.webp"_qs);
        ImageDiskCache(folder.path(), 1024).insert(url.toString(QUrl::FullyEncoded), "stale");
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QByteArray pipe = QFile::encodeName(folder.filePath(files.front()));
        QVERIFY(QFile::remove(QString::fromLocal8Bit(pipe)));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);

        std::thread writer;
        {
            ScriptedHttpClient client;
            CachingImageLoader loader(client, folder.path(), {});
            loader.loadData(url, nullptr, [](const auto&) { QFAIL("answered after the loader went"); });
            writer = std::thread([pipe] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                const int fd = ::open(pipe.constData(), O_WRONLY);
                if (fd >= 0) {
                    [[maybe_unused]] const auto written = ::write(fd, "bytes", 5);
                    ::close(fd);
                }
            });
        } // the look-up is still blocked on the pipe here
        writer.join();
        QCoreApplication::processEvents(); // the queued answer, if any, must not reach a gone loader
    }
};

QTEST_GUILESS_MAIN(TestImageCaches)
#include "tst_imagecaches.moc"
