#include "MediaWriter.h"

#include "TobblePainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

namespace {

struct EncoderDeleter
{
    void operator()(WebPAnimEncoder* encoder) const { WebPAnimEncoderDelete(encoder); }
};

QByteArray encodeWebP(const QList<QImage>& frames)
{
    const QSize size = frames.front().size();
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    options.allow_mixed = 0;
    const std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(
        WebPAnimEncoderNew(size.width(), size.height(), &options));
    WebPConfig config;
    WebPConfigInit(&config);
    // Lossy: the whole head moves in every frame, and lossless frames of it come out larger.
    config.quality = 70;
    config.method = 4;
    int timestamp = 0;
    for (const QImage& frame : frames) {
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.width = size.width();
        picture.height = size.height();
        picture.use_argb = 1;
        WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine()));
        const bool added = WebPAnimEncoderAdd(encoder.get(), &picture, timestamp, &config);
        WebPPictureFree(&picture);
        if (!added)
            return {};
        timestamp += MediaWriter::frameMilliseconds;
    }
    WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder.get(), &data))
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

QString save(const QByteArray& bytes, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return u"cannot write " % path % u": " % file.errorString();
    return {};
}

// Where ffmpeg writes first: a hidden name ending in the real extension, so it picks the format.
QString partialPath(const QString& path)
{
    const QFileInfo target(path);
    return target.dir().filePath(u'.' % target.fileName() % u".part." % target.suffix());
}

QString hex(const QColor& colour)
{
    return u"0x"_qs + colour.name().mid(1);
}

// The filter chain from the split input [in] to [out] for one target.
QString chain(const MediaWriter::VideoTarget& target, int side, const QColor& matte, int index)
{
    const QString in = u"[in" % QString::number(index) % u']';
    const QString out = u"[out" % QString::number(index) % u']';
    QStringList steps;
    const int width = target.canvas.width();
    if (width != side)
        steps += QStringLiteral("scale=%1:%1:flags=area").arg(width);
    if (target.canvas.height() != width)
        steps += QStringLiteral("pad=%1:%2:0:%3:color=%4")
                     .arg(width)
                     .arg(target.canvas.height())
                     .arg((target.canvas.height() - width) / 2)
                     .arg(hex(matte));
    if (!target.gif) {
        steps += u"format=yuv420p"_qs;
        return in % steps.join(u',') % out;
    }
    // One palette for the whole loop, no dithering: flat colours stay flat, no banding or noise.
    const QString palette = u"[p" % QString::number(index) % u']';
    const QString a = u"[a" % QString::number(index) % u']';
    const QString b = u"[b" % QString::number(index) % u']';
    steps += u"split"_qs;
    return in % steps.join(u',') % a % b % u';' % a % u"palettegen=max_colors=128:stats_mode=full" % palette % u';' % b
        % palette % u"paletteuse=dither=none" % out;
}

// A loop of 20 frames gains little from B-frames and look-ahead, which cost a third of the time.
QStringList encoding(const MediaWriter::VideoTarget& target)
{
    if (target.gif)
        return {u"-loop"_qs, u"0"_qs};
    return {u"-c:v"_qs, u"libx264"_qs, u"-preset"_qs, u"veryfast"_qs, u"-crf"_qs, u"24"_qs, u"-x264-params"_qs,
        u"threads=1:rc-lookahead=0:bframes=0"_qs, u"-movflags"_qs, u"+faststart"_qs};
}

QStringList ffmpegArguments(const QSize& size, const QColor& matte, const QList<MediaWriter::VideoTarget>& targets)
{
    QStringList arguments {u"-v"_qs, u"error"_qs, u"-y"_qs, u"-threads"_qs, u"1"_qs, u"-filter_threads"_qs, u"1"_qs,
        u"-f"_qs, u"rawvideo"_qs, u"-pix_fmt"_qs, u"bgr0"_qs, u"-s"_qs,
        QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), u"-framerate"_qs,
        QString::number(1000 / MediaWriter::frameMilliseconds), u"-i"_qs, u"-"_qs};
    QStringList graph {u"[0:v]split="_qs % QString::number(targets.size())};
    for (int i = 0; i < targets.size(); ++i)
        graph.front() += u"[in" % QString::number(i) % u']';
    for (int i = 0; i < targets.size(); ++i)
        graph += chain(targets[i], size.width(), matte, i);
    arguments += {u"-filter_complex"_qs, graph.join(u';')};
    for (int i = 0; i < targets.size(); ++i) {
        arguments += {u"-map"_qs, u"[out" % QString::number(i) % u']'};
        arguments += encoding(targets[i]);
        arguments += {u"-fflags"_qs, u"+bitexact"_qs, u"-flags:v"_qs, u"+bitexact"_qs, u"-map_metadata"_qs, u"-1"_qs,
            partialPath(targets[i].path)};
    }
    return arguments;
}

} // namespace

QImage MediaWriter::frame(const TobbleDesign& design, int index, const QSize& canvas, bool matted)
{
    // Opaque frames need no alpha: they paint faster and go to ffmpeg as they are.
    QImage image(canvas, matted ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(matted ? design.matte : QColor(Qt::transparent));
    QPainter painter(&image);
    const int side = std::min(canvas.width(), canvas.height());
    const QRectF square((canvas.width() - side) / 2.0, (canvas.height() - side) / 2.0, side, side);
    TobblePainter(painter, square, design, static_cast<double>(index) / framesPerLoop).paint();
    return image;
}

QList<QImage> MediaWriter::loop(const TobbleDesign& design, const QSize& canvas, bool matted)
{
    QList<QImage> frames;
    for (int i = 0; i < framesPerLoop; ++i)
        frames.append(frame(design, i, canvas, matted));
    return frames;
}

QString MediaWriter::writePng(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return u"cannot encode " % path;
    return save(bytes, path);
}

QString MediaWriter::writeWebP(const QList<QImage>& frames, const QString& path)
{
    const QByteArray bytes = encodeWebP(frames);
    return bytes.isEmpty() ? u"cannot encode " % path : save(bytes, path);
}

QStringList MediaWriter::writeVideos(
    const QList<QImage>& frames, const QColor& matte, const QList<VideoTarget>& targets)
{
    for (const VideoTarget& target : targets)
        QDir().mkpath(QFileInfo(target.path).absolutePath());
    QProcess ffmpeg;
    // ffmpeg allocates a frame buffer for every step of every frame; reusing them saves a third.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MALLOC_MMAP_THRESHOLD_"_qs, QString::number(64 << 20));
    environment.insert(u"MALLOC_TRIM_THRESHOLD_"_qs, QString::number(256 << 20));
    ffmpeg.setProcessEnvironment(environment);
    ffmpeg.start(u"ffmpeg"_qs, ffmpegArguments(frames.front().size(), matte, targets));
    if (ffmpeg.waitForStarted()) {
        for (const QImage& frame : frames) {
            const QImage bgrx = frame.convertToFormat(QImage::Format_RGB32); // no copy for matted frames
            ffmpeg.write(reinterpret_cast<const char*>(bgrx.constBits()), bgrx.sizeInBytes());
            ffmpeg.waitForBytesWritten(-1);
        }
        ffmpeg.closeWriteChannel();
    }
    QStringList errors;
    const bool finished = ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
    for (const VideoTarget& target : targets) {
        const QString partial = partialPath(target.path);
        if (!finished) {
            QFile::remove(partial);
            errors
                += u"ffmpeg failed for " % target.path % u": " % QString::fromLocal8Bit(ffmpeg.readAllStandardError());
            continue;
        }
        QFile::remove(target.path);
        if (!QFile::rename(partial, target.path))
            errors += u"cannot move " % partial % u" to " % target.path;
    }
    return errors;
}
