// The animated image path, on the generated grid WebPs (or synthetic 200 × 200 loops):
// 1. decode cost per frame: our decoder, raw WebPAnimDecoder (the floor) and QMovie with Qt's
//    WebP plugin (the peer);
// 2. a phone page of 48 playing views scrolled up and down at 60 px a frame, 5 s to warm up (every
//    view's first loop) and then 10 s measured: CPU against the decode floor (48 views x frames a
//    second x the floor's cost a frame), peak frame bytes against the frame budget, and the loop's
//    length as painted against the file's;
// 3. time from setting a cached address to the first painted frame.
#include "linux/WebPAnimation.h"
#include "linux/WebPCoder.h"
#include "platform/ImageLoader.h"
#include "support/MemoryImageLoader.h"
#include "support/WebPFixtures.h"
#include "views/images/AnimatedImageView.h"
#include "views/images/FrameBudget.h"
#include "views/images/FrameBuffer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <webp/demux.h>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <exception>
#include <numeric>

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// This thread's CPU time: on a machine shared with other work, time waited for a core is not cost.
double threadCpuMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// CPU microseconds per frame over a few loops of every sample.
template <typename DecodeLoop>
double perFrame(const QList<QByteArray>& files, DecodeLoop decodeLoop)
{
    constexpr int loops = 5;
    qint64 frames = 0;
    const double start = threadCpuMicroseconds();
    for (const QByteArray& file : files)
        frames += decodeLoop(file, loops);
    return (threadCpuMicroseconds() - start) / std::max<qint64>(frames, 1);
}

int ours(const QByteArray& file, int loops)
{
    const auto animation = WebPAnimation::open(file);
    const int count = (*animation)->header().frameCount * loops;
    for (int i = 0; i < count; ++i)
        (void)(*animation)->nextFrame();
    return count;
}

int rawDecoder(const QByteArray& file, int loops)
{
    const WebPData data {reinterpret_cast<const uint8_t*>(file.constData()), static_cast<size_t>(file.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_bgrA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    int count = 0;
    for (int loop = 0; loop < loops; ++loop) {
        while (WebPAnimDecoderHasMoreFrames(decoder)) {
            uint8_t* pixels = nullptr;
            int timestamp = 0;
            WebPAnimDecoderGetNext(decoder, &pixels, &timestamp);
            ++count;
        }
        WebPAnimDecoderReset(decoder);
    }
    WebPAnimDecoderDelete(decoder);
    return count;
}

int peer(const QByteArray& file, int loops)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    QMovie movie(&buffer, "webp");
    int count = 0;
    for (int loop = 0; loop < loops; ++loop) {
        movie.jumpToFrame(0);
        for (int i = 0; i < movie.frameCount(); ++i) {
            if (!movie.jumpToNextFrame() && i + 1 < movie.frameCount())
                break;
            // Painting needs premultiplied pixels, so that conversion is part of the peer's cost.
            const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            count += frame.isNull() ? 0 : 1;
        }
    }
    return count;
}

// Every frame each view paints, timed: how many frames reach the screen, and how long frames
// stay there against their time in the file (summed over frames that follow each other on screen).
class PaintLog : public QObject
{
public:
    explicit PaintLog(const QList<QByteArray>& files)
    {
        for (const QByteArray& file : files) {
            QList<qint64> played;
            const auto header = WebPCoder().inspect(file);
            for (const auto duration : header->durations)
                played.append(FrameBuffer::playedDuration(duration).count());
            m_durations.append(played);
        }
        m_clock.start();
    }

    void watch(AnimatedImageView* view, int file)
    {
        m_views.insert(view, {file, -1, 0, false});
        view->installEventFilter(this);
    }

    // Counts afresh from now on.
    void restart()
    {
        m_shown = 0;
        m_onScreenUs = 0;
        m_inFileUs = 0;
    }
    qint64 framesShown() const { return m_shown; }
    double fileLoopMs() const
    {
        double total = 0;
        for (const auto& loop : m_durations)
            total += std::accumulate(loop.begin(), loop.end(), 0.0);
        return total / m_durations.size();
    }
    double screenLoopMs() const { return fileLoopMs() * m_onScreenUs / std::max<qint64>(m_inFileUs, 1); }
    double framesPerSecond() const
    {
        qint64 frames = 0;
        for (const auto& loop : m_durations)
            frames += loop.size();
        return static_cast<double>(frames) / m_durations.size() / (fileLoopMs() / 1000);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        Seen& seen = m_views[watched];
        const int index = static_cast<AnimatedImageView*>(watched)->currentFrameIndex();
        if (index < 0 || index == seen.index)
            return false;
        const qint64 now = m_clock.nsecsElapsed() / 1000;
        const QList<qint64>& durations = m_durations[seen.file];
        const bool next = seen.index >= 0 && index == (seen.index + 1) % durations.size();
        // The frame before was seen from its start only if it too followed its own predecessor.
        if (next && seen.followed) {
            m_onScreenUs += now - seen.since;
            m_inFileUs += durations[seen.index] * 1000;
        }
        seen = {seen.file, index, now, next};
        ++m_shown;
        return false;
    }

private:
    struct Seen
    {
        int file = 0;
        int index = -1;
        qint64 since = 0; // µs
        bool followed = false;
    };
    QList<QList<qint64>> m_durations;
    QHash<QObject*, Seen> m_views;
    QElapsedTimer m_clock;
    qint64 m_shown = 0;
    qint64 m_onScreenUs = 0;
    qint64 m_inFileUs = 0;
};

int run(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QList<QByteArray> files = MemoryImageLoader::samples(folder);
    std::printf("samples: %lld %s\n\n", static_cast<long long>(files.size()),
        folder.isEmpty() ? "synthetic loops" : qPrintable(folder));

    const double floorUs = perFrame(files, rawDecoder);
    const double oursUs = perFrame(files, ours);
    const double peerUs = perFrame(files, peer);
    std::printf("| decode per frame | µs | vs floor |\n|---|---|---|\n");
    std::printf("| raw WebPAnimDecoder (floor) | %.1f | 1.00× |\n", floorUs);
    std::printf("| ours | %.1f | %.2f× |\n", oursUs, oursUs / floorUs);
    std::printf("| QMovie + Qt webp plugin (peer) | %.1f | %.2f× |\n\n", peerUs, peerUs / floorUs);

    MemoryImageLoader loader(files);
    PaintLog paints(files);
    QScrollArea area;
    area.resize(360, 640);
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    QList<AnimatedImageView*> views;
    for (int i = 0; i < 48; ++i) {
        auto* view = new AnimatedImageView(loader, page);
        view->setFixedSize(110, 110);
        grid->addWidget(view, i / 3, i % 3);
        paints.watch(view, i % int(files.size()));
        views.append(view);
    }
    area.setWidget(page);
    area.show();
    for (int i = 0; i < views.size(); ++i)
        views[i]->setImageUrl(QUrl(QStringLiteral("mem:/%1").arg(i)));
    QScrollBar* bar = area.verticalScrollBar();
    int step = 60;
    QTimer scroller;
    QObject::connect(&scroller, &QTimer::timeout, [&] {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
    });
    scroller.start(16);
    const double cpuAtStart = cpuSeconds();
    double cpuBefore = 0;
    QTimer::singleShot(5000, [&] {
        cpuBefore = cpuSeconds();
        paints.restart();
    });
    QTimer::singleShot(15000, &app, &QApplication::quit);
    QApplication::exec();
    scroller.stop();
    const double warmUpPerSecond = (cpuBefore - cpuAtStart) / 5.0;
    const double cpuPerSecond = (cpuSeconds() - cpuBefore) / 10.0;
    qsizetype keptBytes = 0;
    int fromMemory = 0;
    for (const AnimatedImageView* view : views) {
        keptBytes += view->keptBytes();
        fromMemory += view->playsFromMemory() ? 1 : 0;
    }
    const double floorCores = 48 * paints.framesPerSecond() * floorUs / 1e6;
    const double shownFloorCores = paints.framesShown() / 10.0 * floorUs / 1e6;
    const FrameBudget& budget = FrameBudget::shared();
    std::printf("| 48 playing views scrolled at 60 px a frame, 10 s after 5 s of warming up | value |\n|---|---|\n");
    std::printf(
        "| CPU per second of playback | %.3f cores (%.2f× the floor) |\n", cpuPerSecond, cpuPerSecond / floorCores);
    std::printf("| the same in the first 5 s | %.3f cores (%.2f× the floor) |\n", warmUpPerSecond,
        warmUpPerSecond / floorCores);
    std::printf("| decode floor: 48 views × %.1f frames/s × %.1f µs | %.3f cores |\n", paints.framesPerSecond(),
        floorUs, floorCores);
    std::printf("| frames painted | %lld (%.3f cores at the floor's cost) |\n",
        static_cast<long long>(paints.framesShown()), shownFloorCores);
    std::printf("| peak frame bytes | %.1f MB (budget %.1f MB) |\n", budget.peakBytes() / 1e6, budget.limit() / 1e6);
    std::printf("| views playing from memory at the end | %d, keeping %.1f MB |\n", fromMemory, keptBytes / 1e6);
    std::printf("| loop on screen | %.1f ms (the file's %.1f ms, %+.2f %%) |\n\n", paints.screenLoopMs(),
        paints.fileLoopMs(), (paints.screenLoopMs() / paints.fileLoopMs() - 1) * 100);

    AnimatedImageView single(loader);
    single.resize(118, 118);
    single.show();
    QElapsedTimer timer;
    timer.start();
    bool shown = false;
    QObject::connect(&single, &AnimatedImageView::firstFrameShown, [&] { shown = true; });
    single.setImageUrl(QUrl(u"mem:/0"_qs));
    while (!shown)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    single.repaint();
    std::printf("| cached address to first painted frame | %.2f ms |\n", timer.nsecsElapsed() / 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever fails is told on stderr, with a status a script can tell from success.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_imageloader: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "bench_imageloader: an unknown exception\n");
    }
    return 3;
}
