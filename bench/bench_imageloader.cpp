// The animated image path, on the generated grid WebPs (or synthetic 200 × 200 loops):
// 1. decode cost per frame: our decoder, raw WebPAnimDecoder (the floor) and QMovie with Qt's
//    WebP plugin (the peer);
// 2. a page of 48 playing views for 10 s: CPU per second of playback and peak frame-buffer bytes;
// 3. time from setting a cached address to the first painted frame.
#include "linux/AnimatedImageView.h"
#include "linux/WebPAnimation.h"
#include "platform/ImageLoader.h"
#include "support/WebPFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QMovie>
#include <QTimer>

#include <webp/demux.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

QList<QByteArray> samples(const QString& folder)
{
    QList<QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList({u"*.webp"_qs}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
    }
    if (files.isEmpty())
        files.append(animatedWebP(200, 200, QList<int>(30, 50), true));
    return files;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Microseconds per frame over a few loops of every sample.
template <typename DecodeLoop>
double perFrame(const QList<QByteArray>& files, DecodeLoop decodeLoop)
{
    constexpr int loops = 5;
    qint64 frames = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& file : files)
        frames += decodeLoop(file, loops);
    return timer.nsecsElapsed() / 1000.0 / std::max<qint64>(frames, 1);
}

int ours(const QByteArray& file, int loops)
{
    QString error;
    const auto animation = WebPAnimation::open(file, &error);
    const int count = animation->header().frameCount * loops;
    for (int i = 0; i < count; ++i)
        animation->nextFrame(&error);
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

// Hands out bytes from memory at once, as a warm memory cache does.
class MemoryLoader : public ImageLoader
{
public:
    explicit MemoryLoader(QList<QByteArray> files)
        : m_files(std::move(files))
    {
    }
    void addCoder(std::shared_ptr<ImageCoder>) override { }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return {}; }
    void loadData(const QUrl& url, QObject*, std::function<void(const std::optional<QByteArray>&)> done) override
    {
        done(m_files[url.path().mid(1).toInt() % m_files.size()]);
    }
    void clearMemoryCache() override { }
    void clearDiskCache() override { }

private:
    QList<QByteArray> m_files;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QList<QByteArray> files = samples(folder);
    std::printf("samples: %lld %s\n\n", static_cast<long long>(files.size()),
        folder.isEmpty() ? "synthetic loops" : qPrintable(folder));

    const double floorUs = perFrame(files, rawDecoder);
    const double oursUs = perFrame(files, ours);
    const double peerUs = perFrame(files, peer);
    std::printf("| decode per frame | µs | vs floor |\n|---|---|---|\n");
    std::printf("| raw WebPAnimDecoder (floor) | %.1f | 1.00× |\n", floorUs);
    std::printf("| ours | %.1f | %.2f× |\n", oursUs, oursUs / floorUs);
    std::printf("| QMovie + Qt webp plugin (peer) | %.1f | %.2f× |\n\n", peerUs, peerUs / floorUs);

    MemoryLoader loader(files);
    QWidget page;
    auto* grid = new QGridLayout(&page);
    QList<AnimatedImageView*> views;
    for (int i = 0; i < 48; ++i) {
        auto* view = new AnimatedImageView(loader, &page);
        view->setFixedSize(118, 118);
        grid->addWidget(view, i / 6, i % 6);
        views.append(view);
    }
    page.show();
    for (int i = 0; i < views.size(); ++i)
        views[i]->setImageUrl(QUrl(QStringLiteral("mem:/%1").arg(i)));
    qsizetype peakBytes = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        qsizetype total = 0;
        for (auto* view : views)
            total += view->bufferedBytes();
        peakBytes = std::max(peakBytes, total);
    });
    sampler.start(20);
    const double cpuBefore = cpuSeconds();
    QTimer::singleShot(10000, &app, &QApplication::quit);
    QApplication::exec();
    const double cpuPerSecond = (cpuSeconds() - cpuBefore) / 10.0;
    std::printf("| 48 playing views, 10 s | value |\n|---|---|\n");
    std::printf("| CPU per second of playback | %.2f cores |\n", cpuPerSecond);
    std::printf("| peak frame buffers | %.1f MB |\n\n", peakBytes / 1e6);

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
