/*
 * Exercises the image decoding and caching layer from end to end. The WebP animation reader and
 * the WebP and GIF coders are checked for frame looping, refusal from the header alone, per-decode
 * memory budgets and a canvas ceiling for playback. The memory and disk caches are checked for
 * least-recently-used eviction, their byte bounds, persistence across a reopen, private modes and
 * a FIFO at a key's path. The caching loader is driven by a ScriptedHttpClient that answers only
 * when a test calls answer, which lets each test decide when a transfer ends.
 */
#include "linux/CachingImageLoader.h"
#include "linux/GifCoder.h"
#include "linux/WebPAnimation.h"
#include "linux/WebPCoder.h"
#include "support/FileMode.h"
#include "support/GifFixtures.h"
#include "support/ScriptedHttpClient.h"
#include "support/WebPFixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

#include <chrono>

// Registered so that DecodeError::Code can be a QTest data column in
// animationRefusesBeforeAllocating_data.
Q_DECLARE_METATYPE(DecodeError::Code)

class TestImageCaches : public QObject
{
    Q_OBJECT
private:
    // Builds a status 200 response carrying body, ready to pass to ScriptedHttpClient::answer.
    static HttpResponse ok(const QByteArray& body)
    {
        HttpResponse response;
        response.status = 200;
        response.body = body;
        return response;
    }

    // Sets both the access time and the modification time of each regular file directly in folder
    // to secondsAgo before now. utime's result is not checked, so a file that cannot be touched
    // keeps its old times.
    static void age(const QString& folder, int secondsAgo)
    {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const time_t when = time(nullptr) - secondsAgo;
            utimbuf times {when, when};
            utime(qPrintable(file.filePath()), &times);
        }
    }

private slots:
    // Takes one frame more than the animation holds (four from three) from a single decoder, so
    // nextFrame must wrap back to the first frame instead of failing.
    void animationLoopsWithOneDecoder()
    {
        // A 32 x 24 canvas with three frames lasting 40, 60 and 80 ms.
        const auto opened = WebPAnimation::open(animatedWebP(32, 24, {40, 60, 80}, true));
        QVERIFY(opened);
        WebPAnimation& animation = **opened;
        QCOMPARE(animation.header().canvas, QSize(32, 24));
        QCOMPARE(animation.header().frameCount, 3);
        using std::chrono::milliseconds;
        QCOMPARE(animation.header().durations, (QList {milliseconds(40), milliseconds(60), milliseconds(80)}));
        QList<ImageFrame> frames;
        for (int i = 0; i < 4; ++i)
            frames.append(*animation.nextFrame());
        QCOMPARE(frames[2].duration, std::chrono::milliseconds(80));
        // After the last frame the first comes again, the same pixels and time.
        QCOMPARE(frames[3].image, frames[0].image);
        QCOMPARE(frames[3].duration, frames[0].duration);
    }

    // Each row must fail from the header alone. A canvas 4097 pixels wide is tooLarge, while 64
    // bytes of 'x' and the first 20 bytes of a valid file are unreadable.
    void animationRefusesBeforeAllocating_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<DecodeError::Code>("code");
        QTest::newRow("canvas too wide") << animatedWebP(4097, 4, {40, 40}, true) << DecodeError::Code::tooLarge;
        QTest::newRow("not webp") << QByteArray(64, 'x') << DecodeError::Code::unreadable;
        const QByteArray good = animatedWebP(16, 16, {40}, true);
        QTest::newRow("truncated") << good.first(20) << DecodeError::Code::unreadable;
    }

    // Checks both entry points on the same bytes: inspect reports the expected code with a
    // non-empty message, and open refuses.
    void animationRefusesBeforeAllocating()
    {
        QFETCH(QByteArray, data);
        QFETCH(DecodeError::Code, code);
        const auto header = WebPAnimation::inspect(data);
        QVERIFY(!header);
        QVERIFY(!header.error().message.isEmpty());
        QCOMPARE(header.error().code, code);
        QVERIFY(!WebPAnimation::open(data));
    }

    // Budgets are bytes of decoded 32-bit pixels. The within rows give both coders exactly enough
    // for all ten frames, and one byte less must refuse the whole decode. The last two rows are
    // small inputs that declare huge canvases. For example, 20 canvases of 4096 x 4096 at 4 bytes
    // come to 1342177280 bytes. In the GIF row the frames are only 16 x 16, while the third
    // argument makes the screen 4096 x 4096.
    void decodingEveryFrameStaysWithinItsBudget_data()
    {
        QTest::addColumn<std::shared_ptr<ImageCoder>>("coder");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<bool>("decoded");
        const auto webP = std::make_shared<WebPCoder>();
        const auto gif = std::make_shared<GifCoder>();
        // 10 frames * 32 * 32 pixels * 4 bytes = 40960 bytes.
        constexpr qint64 tenFrames = qint64(10) * 32 * 32 * 4;
        const QByteArray tenWebPFrames = animatedWebP(32, 32, QList<int>(10, 40), true);
        const QByteArray tenGifFrames = animatedGif({32, 32}, QList<int>(10, 40));
        QTest::newRow("WebP, within") << std::shared_ptr<ImageCoder>(webP) << tenWebPFrames << tenFrames << true;
        QTest::newRow("WebP, a frame past")
            << std::shared_ptr<ImageCoder>(webP) << tenWebPFrames << tenFrames - 1 << false;
        QTest::newRow("GIF, within") << std::shared_ptr<ImageCoder>(gif) << tenGifFrames << tenFrames << true;
        QTest::newRow("GIF, a frame past")
            << std::shared_ptr<ImageCoder>(gif) << tenGifFrames << tenFrames - 1 << false;
        QTest::newRow("844 bytes for 20 canvases of 4096 square, default budget")
            << std::shared_ptr<ImageCoder>(webP) << sparseWebP({4096, 4096}, 20) << ImageCoder::defaultDecodeBudget
            << false;
        QTest::newRow("GIF screen of 4096 square, 20 frames, default budget")
            << std::shared_ptr<ImageCoder>(gif) << animatedGif({16, 16}, QList<int>(20, 40), {4096, 4096})
            << ImageCoder::defaultDecodeBudget << false;
    }

    // A refusal is recognised by the text "need more than", so rewording that message breaks the
    // failing rows. A success must yield exactly ten frames, which only the within rows produce.
    void decodingEveryFrameStaysWithinItsBudget()
    {
        QFETCH(std::shared_ptr<ImageCoder>, coder);
        QFETCH(QByteArray, data);
        QFETCH(qint64, budget);
        QFETCH(bool, decoded);
        const auto frames = coder->decode(data, budget);
        QCOMPARE(bool(frames), decoded);
        if (decoded)
            QCOMPARE(frames->size(), 10);
        else
            QVERIFY(frames.error().message.contains(u"need more than"_qs));
    }

    // The canvas limit is probed from both sides: 720 x 1280 opens. 720 x 1281 for WebP and 1281 x
    // 720 for GIF are refused, as is a 4096 square.
    void aPlayingDecoderRefusesACanvasLargerThanASticker_data()
    {
        QTest::addColumn<std::shared_ptr<ImageCoder>>("coder");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("opened");
        const auto webP = std::make_shared<WebPCoder>();
        const auto gif = std::make_shared<GifCoder>();
        QTest::newRow("WebP, 720 x 1280") << std::shared_ptr<ImageCoder>(webP) << sparseWebP({720, 1280}, 3) << true;
        QTest::newRow("WebP, 720 x 1281") << std::shared_ptr<ImageCoder>(webP) << sparseWebP({720, 1281}, 3) << false;
        QTest::newRow("WebP, 4096 square") << std::shared_ptr<ImageCoder>(webP) << sparseWebP({4096, 4096}, 3) << false;
        QTest::newRow("GIF, 720 x 1280") << std::shared_ptr<ImageCoder>(gif)
                                         << animatedGif({16, 16}, {40, 40}, {720, 1280}) << true;
        QTest::newRow("GIF, 1281 x 720") << std::shared_ptr<ImageCoder>(gif)
                                         << animatedGif({16, 16}, {40, 40}, {1281, 720}) << false;
    }

    // canDecode must accept every row first, so any refusal comes from open's size check and not
    // from format detection. A refused open must mention "larger than any sticker". An accepted
    // one must yield a first frame with exactly the header's canvas size.
    void aPlayingDecoderRefusesACanvasLargerThanASticker()
    {
        QFETCH(std::shared_ptr<ImageCoder>, coder);
        QFETCH(QByteArray, data);
        QFETCH(bool, opened);
        QVERIFY(coder->canDecode(data));
        auto decoder = coder->open(data);
        QCOMPARE(bool(decoder), opened);
        if (!opened) {
            QVERIFY(decoder.error().message.contains(u"larger than any sticker"_qs));
            return;
        }
        const auto frame = (*decoder)->nextFrame();
        // error() is read only on the branch where the frame failed.
        QVERIFY2(frame, qPrintable(frame ? QString() : frame.error().message));
        QCOMPARE(frame->image.size(), (*decoder)->header().canvas);
    }

    // With a 250-byte bound, two 100-byte entries fit. Reading a makes it the more recent, so
    // inserting c evicts b and leaves 200 bytes. An entry of 300 bytes exceeds the bound by
    // itself, so it is not kept at all.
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

    // The inner scope destroys the first cache before the same folder is reopened, so the second
    // half sees only what is on disk. That means a and c with their bytes, 200 bytes in total, and
    // exactly two entries even when hidden files are counted.
    void diskCacheEvictsTheLeastRecentlyUsedAndSurvivesARestart()
    {
        QTemporaryDir folder;
        {
            ImageDiskCache cache(folder.path(), 250);
            QVERIFY(cache.insert(u"https://x/a.webp"_qs, QByteArray(100, 'a')));
            QVERIFY(cache.insert(u"https://x/b.webp"_qs, QByteArray(100, 'b')));
            // Both files are made to look a minute old before a is read, so a's use stands clearly
            // later than b's when c's insert must pick a victim.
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

    // The cache and the folders it makes are the user's alone.
    void diskCacheIsPrivate()
    {
        // None of the folders exist yet. The cache must create cache/zibbit and its images child
        // with mode 0700, and write its one stored file with mode 0600.
        QTemporaryDir home;
        const QString folder = home.filePath(u"cache/zibbit/images"_qs);
        ImageDiskCache cache(folder, 1024);
        QVERIFY(cache.insert(u"https://x/a.webp"_qs, "bytes"));
        QCOMPARE(fileMode(home.filePath(u"cache/zibbit"_qs)), 0700);
        QCOMPARE(fileMode(folder), 0700);
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(fileMode(files.first().filePath()), 0600);
    }

    // A FIFO where a key's file would be is a miss, not a pool thread waiting for a writer.
    void diskCacheMissesAFifoAtAKeysPath()
    {
        // The test takes the cache's file name for a key to be the lowercase hex SHA-256 of its
        // UTF-8 bytes. A FIFO at that name must give a miss from find, not a read that waits for a
        // writer.
        QTemporaryDir folder;
        const QString key = u"https://x/a.webp"_qs;
        const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
        QCOMPARE(::mkfifo(qPrintable(folder.filePath(QString::fromLatin1(name))), 0600), 0);
        QVERIFY(!ImageDiskCache(folder.path(), 1024).find(key));
    }

    // Two loads of the same URL before any answer make one HTTP call, and its single answer
    // reaches both callbacks in order. Later loads are served from memory and then, after
    // clearMemoryCache, from disk, with no new call. Once both caches are cleared, a third
    // transfer goes out, and its 404 error reaches the callback as nullopt.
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
        // The call may reach the client only after the cache look-ups, so the count is polled.
        QTRY_COMPARE(client.calls.size(), 1); // one transfer for both
        HttpResponse response;
        response.status = 200;
        response.body = "bytes";
        client.answer(0, response);
        QCOMPARE(answers, (QList<std::optional<QByteArray>> {QByteArray("bytes"), QByteArray("bytes")}));
        // Polled, since the disk copy need not exist yet when the callbacks have run.
        QTRY_VERIFY(loader.diskCache().find(url.toString()));

        loader.loadData(url, nullptr, record); // from memory
        QTRY_COMPARE(answers.size(), 3);
        loader.clearMemoryCache();
        loader.loadData(url, nullptr, record); // from disk
        QTRY_COMPARE(answers.size(), 4);
        QCOMPARE(client.calls.size(), 1);

        loader.clearMemoryCache();
        loader.clearDiskCache();
        // Polled down to zero before the next load; a load made while the stored copy remains
        // could still be served from disk.
        QTRY_COMPARE(loader.diskCache().sizeBytes(), 0);
        loader.loadData(url, nullptr, record);
        QTRY_COMPARE(client.calls.size(), 2);
        client.answer(1, std::unexpected(HttpError {HttpError::Code::status, u"404"_qs, 404}));
        QCOMPARE(answers.last(), std::nullopt);
    }

    // Two requesters share one transfer. Destroying the first leaves the transfer open, and
    // destroying the second cancels it, which the scripted client records as answered. No callback
    // runs, and neither cache gains an entry for the URL.
    void theLastWaiterLettingGoStopsTheTransfer()
    {
        QTemporaryDir folder;
        ScriptedHttpClient client;
        CachingImageLoader loader(client, folder.path(), {});
        const QUrl url(u"https://x/a.webp"_qs);
        auto first = std::make_unique<QObject>();
        auto second = std::make_unique<QObject>();
        int answers = 0;
        loader.loadData(url, first.get(), [&](const auto&) { ++answers; });
        loader.loadData(url, second.get(), [&](const auto&) { ++answers; });
        QTRY_COMPARE(client.calls.size(), 1);
        first.reset();
        // Gives a premature cancellation 20 ms to show up before the call is checked to be still
        // open.
        QTest::qWait(20);
        QVERIFY(!client.calls[0].answered); // one still waits
        second.reset();
        QTRY_VERIFY(client.calls[0].answered); // the cancellation
        QCOMPARE(answers, 0);
        QTest::qWait(20);
        QVERIFY(!loader.memoryCache().find(url.toString()));
        QVERIFY(!loader.diskCache().find(url.toString()));
    }

    void aLoadAfterACancelledOneGetsItsOwnTransfer_data()
    {
        QTest::addColumn<bool>("sameView");
        QTest::addColumn<QUrl>("next");
        QTest::newRow("the view asks for another address") << true << QUrl(u"https://x/new.webp"_qs);
        QTest::newRow("another view asks for the address the first let go of") << false << QUrl(u"https://x/a.webp"_qs);
    }

    // Both rows stop the first transfer and start a second. In one row the same requester moves to
    // another URL, which drops its earlier load. In the other, the first requester cancels
    // explicitly, and a second requester asks for the same URL and must not join the stopped
    // transfer. Only the second transfer's answer is recorded.
    void aLoadAfterACancelledOneGetsItsOwnTransfer()
    {
        QFETCH(bool, sameView);
        QFETCH(QUrl, next);
        QTemporaryDir folder;
        ScriptedHttpClient client;
        CachingImageLoader loader(client, folder.path(), {});
        QObject first;
        QObject second;
        QList<std::optional<QByteArray>> answers;
        const auto record = [&](const std::optional<QByteArray>& data) { answers.append(data); };
        loader.loadData(QUrl(u"https://x/a.webp"_qs), &first, record);
        QTRY_COMPARE(client.calls.size(), 1);
        if (!sameView)
            loader.cancelLoad(&first);
        loader.loadData(next, sameView ? &first : &second, record);
        QTRY_COMPARE(client.calls.size(), 2);
        QTRY_VERIFY(client.calls[0].answered); // stopped; its failure reaches nobody
        QVERIFY(answers.isEmpty());
        client.answer(1, ok("bytes"));
        QCOMPARE(answers, (QList<std::optional<QByteArray>> {QByteArray("bytes")}));
    }

    // A requester destroyed before the answer must not be called, even when the answer is a
    // success; here the response has status 200 and an empty body.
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
        // The cache is seeded through a standalone ImageDiskCache keyed by the fully encoded URL
        // string, the form the loader's look-up has to hit. The only stored file is then
        // overwritten with 64 MiB.
        QTemporaryDir folder;
        const QUrl url(u"https://x/slow.webp"_qs);
        ImageDiskCache(folder.path(), 1024).insert(url.toString(QUrl::FullyEncoded), "stale");
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // A large stored file keeps the look-up reading while the loader goes (a FIFO no longer holds
        // it: the cache reads regular files only).
        QFile stored(folder.filePath(files.front()));
        QVERIFY(stored.open(QIODevice::WriteOnly));
        QVERIFY(stored.write(QByteArray(qsizetype(64) * 1024 * 1024, 'x')) == qint64(64) * 1024 * 1024);
        stored.close();
        {
            ScriptedHttpClient client;
            CachingImageLoader loader(client, folder.path(), {});
            // The callback fails the test if it ever runs. With no requester object, only the
            // loader's own lifetime can keep the answer away.
            loader.loadData(url, nullptr, [](const auto&) { QFAIL("answered after the loader went"); });
        } // the look-up is still reading here
        QCoreApplication::processEvents(); // the queued answer, if any, must not reach a gone loader
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, whose event loop the QTRY_ macros
// and processEvents rely on.
QTEST_GUILESS_MAIN(TestImageCaches)
#include "tst_imagecaches.moc"
