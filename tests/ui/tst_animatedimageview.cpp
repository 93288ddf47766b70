#include "linux/GifCoder.h"
#include "linux/WebPCoder.h"
#include "support/GifFixtures.h"
#include "support/RecordingKits.h"
#include "support/RecordingLogSink.h"
#include "support/WebPFixtures.h"
#include "views/images/AnimatedImageView.h"
#include "views/images/AnimationClock.h"
#include "views/images/FrameBudget.h"
#include "views/images/FrameBuffer.h"

#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace {

// Counts the frames decoded through it, skipped ones too; decoding runs on the thread pool.
class CountingDecoder : public FrameDecoder
{
public:
    CountingDecoder(std::unique_ptr<FrameDecoder> decoder, std::atomic<int>& count)
        : m_decoder(std::move(decoder))
        , m_count(count)
    {
    }
    const ImageHeader& header() const override { return m_decoder->header(); }
    DecodeResult<ImageFrame> nextFrame() override
    {
        ++m_count;
        return m_decoder->nextFrame();
    }
    DecodeResult<std::chrono::milliseconds> skipFrame() override
    {
        ++m_count;
        return m_decoder->skipFrame();
    }

private:
    std::unique_ptr<FrameDecoder> m_decoder;
    std::atomic<int>& m_count;
};

// A coder, counting what is decoded through it.
template <typename Coder = WebPCoder>
class RecordingCoder : public Coder
{
public:
    mutable std::atomic<int> decoded {0};

protected:
    DecodeResult<std::unique_ptr<FrameDecoder>> makeDecoder(QByteArray data) const override
    {
        auto decoder = Coder::makeDecoder(std::move(data));
        if (!decoder)
            return decoder;
        return std::make_unique<CountingDecoder>(std::move(*decoder), decoded);
    }
};

// Lets every decode under way finish and reach its view. Events posted while posted events are
// sent wait for the next round, so it takes two quiet rounds in a row.
void settle()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int quiet = 0; quiet < 2;) {
        pool->waitForDone();
        QCoreApplication::sendPostedEvents();
        quiet = pool->activeThreadCount() > 0 ? 0 : quiet + 1;
    }
}

// Frees the frame buffers views let go of, so the budget holds only what is still kept.
void deleteLetGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A coder of the file's kind that counts the frames decoded through it.
std::pair<std::shared_ptr<ImageCoder>, const std::atomic<int>*> countingCoderFor(const QString& file)
{
    if (file.endsWith(u".gif")) {
        auto coder = std::make_shared<RecordingCoder<GifCoder>>();
        return {coder, &coder->decoded};
    }
    auto coder = std::make_shared<RecordingCoder<WebPCoder>>();
    return {coder, &coder->decoded};
}

// When each frame of a loop starts, as played, and (last) when the loop ends.
QList<qint64> frameStarts(const ImageCoder& coder, const QByteArray& bytes)
{
    auto frames = coder.open(bytes);
    QList<qint64> starts {0};
    for (int i = 0; frames && i < (*frames)->header().frameCount; ++i)
        starts.append(starts.last() + FrameBuffer::playedDuration((*frames)->nextFrame()->duration).count());
    return starts;
}

int dueAt(const QList<qint64>& starts, qint64 time)
{
    const qint64 inLoop = time % starts.last();
    return int(std::upper_bound(starts.begin(), starts.end(), inLoop) - starts.begin()) - 1;
}

QImage placeholder()
{
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    return image;
}

} // namespace

// Views on a clock the test moves, with a frame budget of their own and the real coders (the one
// given tried first).
struct Stage
{
    explicit Stage(CallJournal& journal, qsizetype budgetBytes = FrameBudget::defaultLimit,
        std::shared_ptr<ImageCoder> coder = std::make_shared<WebPCoder>())
        : loader(journal)
        , budget(budgetBytes)
    {
        loader.addCoder(std::move(coder));
        loader.addCoder(std::make_shared<GifCoder>());
    }

    // Frame buffers a view let go of are deleted later; they give their frames back to this budget.
    ~Stage() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A shown view playing these bytes, its first frame on screen at the time now.
    std::unique_ptr<AnimatedImageView> play(const QByteArray& bytes, QWidget* parent = nullptr, QSize size = {40, 40})
    {
        auto view = std::make_unique<AnimatedImageView>(loader, clock, budget, parent);
        view->resize(size);
        view->show();
        view->setImageUrl(QUrl(u"https://x/a"_qs));
        loader.pendingLoads.last()(bytes);
        settle();
        return view;
    }

    void tickAt(qint64 time)
    {
        now = time;
        clock.tickNow();
        settle();
    }

    // Ticks at the start of every frame of the loop that many loops on.
    void playLoop(const QList<qint64>& starts, int loop)
    {
        for (qsizetype i = 0; i + 1 < starts.size(); ++i)
            tickAt(loop * starts.last() + starts[i]);
    }

    qint64 now = 0;
    AnimationClock clock {[this] { return now; }};
    RecordingImageLoader loader;
    FrameBudget budget;
};

class TestAnimatedImageView : public QObject
{
    Q_OBJECT
private:
    CallJournal m_journal;
    QTemporaryDir m_generated;

    // One tobble's media as the generator draws it.
    QByteArray generated(const QString& file) const
    {
        QFile media(m_generated.filePath(u"assets/"_qs + file));
        return media.open(QIODevice::ReadOnly) ? media.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QProcess generator;
        generator.start(QStringLiteral(TOBBLEGEN),
            {u"--assets"_qs, m_generated.path(), u"--only"_qs, u"love-kiss"_qs, u"--jobs"_qs, u"1"_qs});
        QVERIFY(generator.waitForFinished(300000));
        QCOMPARE(generator.exitCode(), 0);
    }

    void placeholderThenSpinnerThenFrames()
    {
        RecordingImageLoader loader(m_journal);
        loader.addCoder(std::make_shared<WebPCoder>());
        AnimatedImageView view(loader);
        view.resize(100, 100);
        view.setPlaceholder(placeholder());
        view.show();
        QVERIFY(view.showsPlaceholder());
        view.setImageUrl(QUrl(u"https://x/a.webp"_qs));
        QVERIFY(view.isLoading());
        QCOMPARE(loader.pendingLoads.size(), 1);
        QSignalSpy first(&view, &AnimatedImageView::firstFrameShown);
        const QList<int> durations(30, 40);
        loader.pendingLoads[0](animatedWebP(64, 64, durations, true));
        QVERIFY(!view.isLoading());
        QTRY_COMPARE(first.size(), 1);
        QVERIFY(!view.showsPlaceholder());
        // Only a few frames are held at a time, never the whole loop.
        QTRY_VERIFY(view.bufferedBytes() > 0);
        QVERIFY(view.bufferedBytes() <= qsizetype(4) * 64 * 64 * 4);
        const QImage shown = view.currentImage();
        QTRY_VERIFY(view.currentImage() != shown); // it plays
    }

    void hiddenViewsFreeTheirFramesAndResume_data()
    {
        QTest::addColumn<QList<int>>("durations");
        QTest::newRow("animation") << QList<int> {40, 40, 40};
        QTest::newRow("still") << QList<int> {40};
    }

    void hiddenViewsFreeTheirFramesAndResume()
    {
        QFETCH(QList<int>, durations);
        RecordingImageLoader loader(m_journal);
        loader.addCoder(std::make_shared<WebPCoder>());
        AnimatedImageView view(loader);
        view.show();
        view.setImageUrl(QUrl(u"https://x/a.webp"_qs));
        loader.pendingLoads[0](animatedWebP(32, 32, durations, true));
        QTRY_VERIFY(!view.showsPlaceholder());
        view.hide();
        QVERIFY(!view.isAnimating());
        QCOMPARE(view.bufferedBytes(), 0);
        QCOMPARE(AnimationClock::shared().listenerCount(), 0);
        view.show();
        QTRY_VERIFY(!view.showsPlaceholder()); // from the bytes it kept, no new load
        QCOMPARE(loader.pendingLoads.size(), 1);
    }

    void aNewAddressReplacesTheOldLoad()
    {
        RecordingImageLoader loader(m_journal);
        loader.addCoder(std::make_shared<WebPCoder>());
        AnimatedImageView view(loader);
        view.show();
        view.setImageUrl(QUrl(u"https://x/old.webp"_qs));
        view.setImageUrl(QUrl(u"https://x/new.webp"_qs));
        loader.pendingLoads[0](animatedWebP(8, 8, {40, 40}, true)); // the old answer comes late
        QVERIFY(view.isLoading());
        QVERIFY(view.showsPlaceholder());
        loader.pendingLoads[1](animatedWebP(16, 16, {40, 40}, true));
        QTRY_VERIFY(!view.showsPlaceholder());
        QCOMPARE(view.currentImage().size(), QSize(16, 16));
    }

    // A grid reloaded on every appearance gives its views their addresses again: a playing view
    // plays on, a loading one keeps its load, a failed one tries again.
    void theSameAddressAgainDoesNotStartOver()
    {
        Stage stage(m_journal);
        const auto view = stage.play(animatedWebP(16, 16, QList<int>(10, 100), true));
        for (qint64 time = 0; time <= 350; time += 50)
            stage.tickAt(time);
        QCOMPARE(view->currentFrameIndex(), 3);
        view->setImageUrl(QUrl(u"https://x/a"_qs));
        QCOMPARE(stage.loader.pendingLoads.size(), 1);
        stage.tickAt(400);
        QCOMPARE(view->currentFrameIndex(), 4);

        view->setImageUrl(QUrl(u"https://x/b"_qs));
        view->setImageUrl(QUrl(u"https://x/b"_qs));
        QCOMPARE(stage.loader.pendingLoads.size(), 2);
        stage.loader.pendingLoads.last()(std::nullopt);
        view->setImageUrl(QUrl(u"https://x/b"_qs));
        QCOMPARE(stage.loader.pendingLoads.size(), 3);
    }

    void aFailedLoadKeepsThePlaceholder_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("answer");
        QTest::addColumn<QString>("logged");
        QTest::newRow("not fetched") << std::optional<QByteArray>() << QString();
        QTest::newRow("not an image") << std::optional(QByteArray("garbage")) << u"no coder"_qs;
        QTest::newRow("844 bytes asking for a 4096 square canvas 20 times")
            << std::optional(sparseWebP({4096, 4096}, 20)) << u"larger than any sticker"_qs;
    }

    void aFailedLoadKeepsThePlaceholder()
    {
        QFETCH(std::optional<QByteArray>, answer);
        QFETCH(QString, logged);
        ScopedLogRecorder log(LogLevel::warning);
        RecordingImageLoader loader(m_journal);
        loader.addCoder(std::make_shared<WebPCoder>());
        AnimatedImageView view(loader);
        view.setPlaceholder(placeholder());
        view.show();
        QSignalSpy failed(&view, &AnimatedImageView::loadFailed);
        view.setImageUrl(QUrl(u"https://x/a.webp"_qs));
        loader.pendingLoads[0](answer);
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!view.isLoading());
        QVERIFY(view.showsPlaceholder());
        QCOMPARE(view.bufferedBytes(), 0);
        QCOMPARE(AnimationClock::shared().listenerCount(), 0);
        if (!logged.isEmpty())
            QVERIFY2(log.messages().join(u'\n').contains(logged), qPrintable(log.messages().join(u'\n')));
    }

    void aLoopKeepsTheFilesTime()
    {
        Stage stage(m_journal);
        const auto view = stage.play(animatedWebP(16, 16, QList<int>(30, 50), true));
        QCOMPARE(view->currentFrameIndex(), 0);
        // Ticks come every 16 ms, which no frame's time is a multiple of; over 100 loops the frame
        // shown is still the one the file's time gives.
        for (qint64 time = 0; time <= qint64(100) * 1500; time += AnimationClock::interval.count()) {
            stage.tickAt(time);
            const int due = int(time / 50 % 30);
            if (view->currentFrameIndex() != due)
                QFAIL(qPrintable(QStringLiteral("at %1 ms frame %2 shows, not %3")
                                     .arg(time)
                                     .arg(view->currentFrameIndex())
                                     .arg(due)));
        }
    }

    void framesOfTenMillisecondsOrLessPlayForAHundred_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("WebP, 0 ms") << animatedWebP(16, 16, {0, 0, 0}, true);
        QTest::newRow("GIF, 0 ms") << animatedGif({16, 16}, {0, 0, 0});
        QTest::newRow("GIF, 10 ms") << animatedGif({16, 16}, {10, 10, 10});
    }

    void framesOfTenMillisecondsOrLessPlayForAHundred()
    {
        QFETCH(QByteArray, image);
        Stage stage(m_journal);
        const auto view = stage.play(image);
        const QList<QPair<qint64, int>> expected {{0, 0}, {99, 0}, {100, 1}, {199, 1}, {200, 2}, {300, 0}};
        for (const auto& [time, index] : expected) {
            stage.tickAt(time);
            QCOMPARE(view->currentFrameIndex(), index);
        }
    }

    void farBehindFramesAreSkippedNotQueued()
    {
        Stage stage(m_journal);
        const auto view = stage.play(animatedWebP(16, 16, QList<int>(30, 50), true));
        QVERIFY(view->bufferedBytes() > qsizetype(16) * 16 * 4); // frames 1 and 2 are ready
        stage.tickAt(1025); // the main thread stalled a second
        QCOMPARE(view->currentFrameIndex(), 0); // frames 1 and 2 were late: dropped, not shown
        stage.tickAt(1030);
        QCOMPARE(view->currentFrameIndex(), 20);
        stage.tickAt(1050);
        QCOMPARE(view->currentFrameIndex(), 21);
    }

    void aGifPlaysItsFramesInOrderWithTheirDurations()
    {
        Stage stage(m_journal);
        const QList<int> delays {40, 80, 120, 60};
        const auto view = stage.play(animatedGif({16, 16}, delays));
        for (qint64 time = 0; time < qint64(2) * 300; time += 10) {
            stage.tickAt(time);
            int due = 0;
            for (qint64 left = time % 300; left >= delays[due]; left -= delays[due++]) { }
            QCOMPARE(view->currentFrameIndex(), due);
            QCOMPARE(view->currentImage().pixel(8, 8), QColor::fromHsv(due * 60, 255, 255).rgb());
        }
    }

    void aViewScrolledOutOfSightStopsAndComesBackOnTime()
    {
        auto coder = std::make_shared<RecordingCoder<>>();
        Stage stage(m_journal, FrameBudget::defaultLimit, coder);
        QScrollArea area;
        area.resize(100, 100);
        auto* page = new QWidget;
        page->resize(80, 1000);
        area.setWidget(page);
        area.show();
        const auto view = stage.play(animatedWebP(16, 16, QList<int>(30, 50), true), page);
        QVERIFY(!view->showsPlaceholder());
        QVERIFY(coder->decoded > 0);

        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        stage.tickAt(100);
        QVERIFY(!view->isAnimating());
        QCOMPARE(view->bufferedBytes(), 0);
        const int decoded = coder->decoded;
        for (qint64 time = 116; time < 1000; time += 16)
            stage.tickAt(time);
        QCOMPARE(coder->decoded, decoded); // nothing decodes out of sight

        stage.now = 1000;
        area.verticalScrollBar()->setValue(0);
        QTRY_VERIFY(view->isAnimating()); // painted again
        settle();
        stage.tickAt(1010);
        QVERIFY(coder->decoded > decoded);
        QCOMPARE(view->currentFrameIndex(), 1010 / 50 % 30);
    }

    void aViewBackInSightTakesTheShortWayToItsFrame_data()
    {
        QTest::addColumn<qint64>("backAt");
        QTest::addColumn<int>("mostDecoded");
        // 30 frames of 50 ms, out of sight from frame 10 on, when frames up to 12 were decoded.
        // Back in the same loop: on from frame 13 to the due one, and two ahead.
        QTest::newRow("frame 20, same loop") << qint64(1000) << 7 + 1 + 2;
        // Back in a later loop: from that loop's first frame, not through the rest of this one.
        QTest::newRow("frame 8, next loop") << qint64(1500 + 400) << 8 + 1 + 2;
        QTest::newRow("frame 8, two loops on") << qint64(3000 + 400) << 8 + 1 + 2;
    }

    void aViewBackInSightTakesTheShortWayToItsFrame()
    {
        QFETCH(qint64, backAt);
        QFETCH(int, mostDecoded);
        auto coder = std::make_shared<RecordingCoder<>>();
        Stage stage(m_journal, FrameBudget::defaultLimit, coder);
        const auto view = stage.play(animatedWebP(16, 16, QList<int>(30, 50), true));
        for (qint64 time = 0; time <= 500; time += 50)
            stage.tickAt(time);
        QCOMPARE(view->currentFrameIndex(), 10);
        view->hide();

        const int before = coder->decoded;
        stage.now = backAt;
        view->show();
        settle();
        stage.tickAt(backAt);
        QCOMPARE(view->currentFrameIndex(), int(backAt / 50 % 30));
        QVERIFY2(coder->decoded - before <= mostDecoded, qPrintable(QString::number(coder->decoded - before)));
        stage.tickAt(backAt + 50);
        QCOMPARE(view->currentFrameIndex(), int((backAt + 50) / 50 % 30));
    }

    // Scaled once a frame, in bands: every row of the fitted frame is painted, and always the frame shown.
    void theFrameShownIsPaintedFittedAndCentred()
    {
        Stage stage(m_journal);
        const auto view = stage.play(animatedGif({16, 8}, {100, 100, 100}));
        view->resize(200, 200); // the frame fills rows 50 to 149
        for (int frame = 0; frame < 3; ++frame) {
            stage.tickAt(qint64(frame) * 100);
            const QImage painted = view->grab().toImage();
            const QRgb colour = QColor::fromHsv(frame * 60, 255, 255).rgb();
            for (const int row : {50, 63, 64, 100, 127, 128, 149})
                QCOMPARE(painted.pixel(100, row), colour);
            for (const int row : {49, 150})
                QVERIFY(painted.pixel(100, row) != colour);
        }
    }

    void twoHundredViewsStayWithinOneBudgetAndNoneIsBlank()
    {
        constexpr qsizetype frameBytes = qsizetype(8) * 8 * 4;
        // 250 frames beside every view's decoder.
        Stage stage(m_journal, (250 + 200 * FrameBuffer::canvasesPerDecoder) * frameBytes);
        const QByteArray image = animatedWebP(8, 8, QList<int>(12, 50), true);
        QWidget window;
        window.resize(200, 100);
        window.show();
        std::vector<std::unique_ptr<AnimatedImageView>> views;
        const auto held = [&] {
            qsizetype bytes = 0;
            for (const auto& view : views)
                bytes += view->bufferedBytes();
            return bytes;
        };
        // The first hundred fill the budget with frames ahead; the second hundred still get theirs.
        for (int batch = 0; batch < 2; ++batch) {
            for (int i = 0; i < 100; ++i) {
                const int at = int(views.size());
                views.push_back(stage.play(image, &window));
                views.back()->setGeometry(at % 20 * 10, at / 20 * 10, 10, 10);
                QVERIFY(held() <= stage.budget.limit());
            }
            for (int tick = 0; tick < 20; ++tick) {
                stage.tickAt(stage.now + 16);
                QVERIFY(held() <= stage.budget.limit());
                QVERIFY(stage.budget.usedBytes() <= stage.budget.limit());
            }
        }
        for (const auto& view : views)
            QVERIFY(!view->showsPlaceholder());
        QVERIFY(stage.budget.peakBytes() > 200 * frameBytes); // the budget, not the views, set the limit
    }

    void theSecondLoopPlaysFromMemoryOnTime_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("generated WebP") << u"webp/200x200-matted/love-kiss.webp"_qs;
        QTest::newRow("generated GIF") << u"gif/400x400-matted/love-kiss.gif"_qs;
    }

    void theSecondLoopPlaysFromMemoryOnTime()
    {
        QFETCH(QString, file);
        const QByteArray bytes = generated(file);
        const auto [coder, decoded] = countingCoderFor(file);
        const QList<qint64> starts = frameStarts(*coder, bytes);
        Stage stage(m_journal, FrameBudget::defaultLimit, coder);
        const auto view = stage.play(bytes, nullptr, {110, 110});
        stage.playLoop(starts, 0);
        QVERIFY(view->playsFromMemory());
        deleteLetGo();
        QCOMPARE(view->bufferedBytes(), 0); // the decoder and its frames are gone
        QCOMPARE(stage.budget.usedBytes(), view->keptBytes());

        const int afterFirstLoop = *decoded;
        for (qint64 time = starts.last(); time < 3 * starts.last(); time += AnimationClock::interval.count()) {
            stage.tickAt(time);
            QCOMPARE(view->currentFrameIndex(), dueAt(starts, time));
        }
        QCOMPARE(*decoded, afterFirstLoop);
        QCOMPARE(view->currentImage().size(), QSize(110, 110)); // kept at the view's size
    }

    void aSizeChangeOrAnEvictionDecodesAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("decodesAgain");
        QTest::newRow("resized") << u"resize"_qs << true;
        QTest::newRow("out of sight, evicted") << u"evict"_qs << true;
        QTest::newRow("out of sight, kept") << u"hide"_qs << false;
    }

    void aSizeChangeOrAnEvictionDecodesAgain()
    {
        QFETCH(QString, change);
        QFETCH(bool, decodesAgain);
        const QByteArray bytes = generated(u"webp/200x200-matted/love-kiss.webp"_qs);
        auto coder = std::make_shared<RecordingCoder<>>();
        const QList<qint64> starts = frameStarts(*coder, bytes);
        Stage stage(m_journal, FrameBudget::defaultLimit, coder);
        const auto view = stage.play(bytes, nullptr, {110, 110});
        stage.playLoop(starts, 0);
        QVERIFY(view->playsFromMemory());
        const int before = coder->decoded;

        if (change == u"resize") {
            view->resize(60, 60);
        } else {
            view->hide();
            stage.tickAt(stage.now + 1);
            QVERIFY(view->keptBytes() > 0);
            if (change == u"evict") {
                const int other = 0; // a keeper that needs all the room there is
                QVERIFY(stage.budget.acquireKept(&other, stage.budget.limit() - stage.budget.usedBytes() + 1, [] {}));
                QCOMPARE(view->keptBytes(), 0);
                stage.budget.releaseKept(&other);
            }
            view->show();
            settle();
        }
        stage.playLoop(starts, 1);
        QCOMPARE(coder->decoded > before, decodesAgain);
        stage.playLoop(starts, 2);
        QVERIFY(view->playsFromMemory());
        QCOMPARE(view->currentImage().size(), view->size());
        QCOMPARE(view->currentFrameIndex(), int(starts.size()) - 2); // on time throughout
    }

    // A grid's cell given another tobble hands its loop on to the cell that shows that tobble next.
    void aLoopPassesToTheNextViewOfItsAddress_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("same size") << QSize(110, 110) << false;
        QTest::newRow("another size") << QSize(60, 60) << true;
    }

    void aLoopPassesToTheNextViewOfItsAddress()
    {
        QFETCH(QSize, size);
        QFETCH(bool, decodes);
        const QByteArray bytes = generated(u"webp/200x200-matted/love-kiss.webp"_qs);
        auto coder = std::make_shared<RecordingCoder<>>();
        const QList<qint64> starts = frameStarts(*coder, bytes);
        Stage stage(m_journal, FrameBudget::defaultLimit, coder);
        const auto first = stage.play(bytes, nullptr, {110, 110});
        stage.playLoop(starts, 0);
        const qsizetype loopBytes = first->keptBytes();
        first->setImageUrl(QUrl(u"https://x/another"_qs));
        QCOMPARE(first->keptBytes(), 0);
        deleteLetGo();
        QCOMPARE(stage.budget.usedBytes(), loopBytes); // on the shelf, still paid for

        const int before = coder->decoded;
        const auto next = stage.play(bytes, nullptr, size);
        QCOMPARE(coder->decoded > before, decodes);
        QCOMPARE(next->playsFromMemory(), !decodes);
        // A loop handed on plays on the time line it was made on; a new one starts from its first frame.
        QCOMPARE(next->currentFrameIndex(), decodes ? 0 : dueAt(starts, stage.now));
        QVERIFY(!next->showsPlaceholder());
    }

    // A loop handed on half made goes on growing for the view that took it, which plays it in sight:
    // the budget must not take it back from under that view as it would an idle loop.
    void aLoopTakenHalfMadeStaysWhileItsViewPlays()
    {
        const QByteArray bytes = generated(u"webp/200x200-matted/love-kiss.webp"_qs);
        const QList<qint64> starts = frameStarts(WebPCoder(), bytes);
        Stage stage(m_journal);
        const auto first = stage.play(bytes, nullptr, {110, 110});
        for (int i = 0; i < 10; ++i)
            stage.tickAt(starts[i]);
        first->setImageUrl(QUrl(u"https://x/another"_qs));
        deleteLetGo();
        const auto next = stage.play(bytes, nullptr, {110, 110});
        QVERIFY(next->keptBytes() > 0 && !next->playsFromMemory());

        const int other = 0; // a keeper that needs more room than there is
        if (stage.budget.acquireKept(&other, stage.budget.limit() - stage.budget.usedBytes() + 1, [] {}))
            stage.budget.releaseKept(&other);
        QVERIFY(next->keptBytes() > 0);
        stage.playLoop(starts, 1);
        stage.playLoop(starts, 2);
        QVERIFY(next->playsFromMemory());
        QCOMPARE(next->currentFrameIndex(), int(starts.size()) - 2);
    }

    // What a view keeps, by stage: the decoder's canvases (200 × 200, two of them) until the decoder
    // goes, the frames in play, and the loop kept so far.
    void everythingAViewKeepsIsPaidFor_data()
    {
        QTest::addColumn<int>("framesPlayed");
        QTest::addColumn<bool>("inSight");
        QTest::addColumn<bool>("withDecoder");
        QTest::newRow("first frame") << 1 << true << true;
        QTest::newRow("half a loop") << 10 << true << true;
        QTest::newRow("half a loop, out of sight") << 10 << false << true;
        QTest::newRow("a loop") << 20 << true << false;
        QTest::newRow("a loop, out of sight") << 20 << false << false;
    }

    void everythingAViewKeepsIsPaidFor()
    {
        QFETCH(int, framesPlayed);
        QFETCH(bool, inSight);
        QFETCH(bool, withDecoder);
        const QByteArray bytes = generated(u"webp/200x200-matted/love-kiss.webp"_qs);
        const QList<qint64> starts = frameStarts(WebPCoder(), bytes);
        QCOMPARE(starts.size(), 21);
        Stage stage(m_journal);
        const auto view = stage.play(bytes, nullptr, {110, 110});
        for (int i = 0; i < framesPlayed; ++i)
            stage.tickAt(starts[i]);
        if (!inSight) {
            view->hide();
            stage.tickAt(stage.now + 1);
            QCOMPARE(view->bufferedBytes(), 0);
        }
        deleteLetGo();
        QVERIFY(view->keptBytes() > 0);
        const qsizetype decoder = withDecoder ? FrameBuffer::canvasesPerDecoder * 200 * 200 * 4 : 0;
        QCOMPARE(stage.budget.usedBytes(), view->bufferedBytes() + view->keptBytes() + decoder);
    }

    // A page whose loops do not all fit: those that fit play from memory, the others go on
    // decoding, and the budget is never exceeded.
    void aPageLargerThanTheBudgetStaysWithinIt()
    {
        const QByteArray bytes = generated(u"webp/200x200-matted/love-kiss.webp"_qs);
        const QList<qint64> starts = frameStarts(WebPCoder(), bytes);
        qsizetype loopBytes = 0;
        {
            Stage alone(m_journal);
            const auto view = alone.play(bytes, nullptr, {200, 200});
            alone.playLoop(starts, 0);
            loopBytes = view->keptBytes();
        }
        constexpr qsizetype frameBytes = qsizetype(200) * 200 * 4;
        constexpr int views = 8;
        // Room for every view's decoder, its frame and two ahead, and two loops.
        Stage stage(m_journal, frameBytes * views * (FrameBuffer::canvasesPerDecoder + 3) + 2 * loopBytes);
        QWidget window;
        window.resize(views * 200, 200);
        window.show();
        std::vector<std::unique_ptr<AnimatedImageView>> page;
        for (int i = 0; i < views; ++i) {
            page.push_back(stage.play(bytes, &window, {200, 200}));
            page.back()->move(i * 200, 0);
        }
        for (int loop = 0; loop < 3; ++loop) {
            for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
                stage.tickAt(loop * starts.last() + starts[i]);
                QVERIFY(stage.budget.usedBytes() <= stage.budget.limit());
                for (const auto& view : page)
                    QCOMPARE(view->currentFrameIndex(), int(i));
            }
        }
        const auto fromMemory
            = std::count_if(page.begin(), page.end(), [](const auto& view) { return view->playsFromMemory(); });
        QVERIFY2(fromMemory > 0 && fromMemory < views, qPrintable(QString::number(fromMemory)));
        QVERIFY(stage.budget.peakBytes() <= stage.budget.limit());
    }
};

QTEST_MAIN(TestAnimatedImageView)
#include "tst_animatedimageview.moc"
