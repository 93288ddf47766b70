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

QByteArray encodeWebP(const QList<QImage>& frames, bool lossless)
{
    const QSize size = frames.front().size();
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    options.allow_mixed = 0;
    const std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(
        WebPAnimEncoderNew(size.width(), size.height(), &options));
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = lossless ? 1 : 0;
    config.quality = lossless ? 70 : 82;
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

// ffmpeg reads raw frames from a pipe and writes to a hidden temporary name first.
QString runFfmpeg(const QList<QImage>& frames, const QStringList& encoding, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Ending in the real extension so ffmpeg picks the format from it.
    const QFileInfo target(path);
    const QString partial = target.dir().filePath(u'.' % target.fileName() % u".part." % target.suffix());
    const QSize size = frames.front().size();
    QStringList arguments {u"-v"_qs, u"error"_qs, u"-y"_qs, u"-threads"_qs, u"1"_qs, u"-f"_qs, u"rawvideo"_qs,
        u"-pix_fmt"_qs, u"bgr0"_qs, u"-s"_qs, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
        u"-framerate"_qs, QString::number(1000 / MediaWriter::frameMilliseconds), u"-i"_qs, u"-"_qs};
    arguments += encoding;
    arguments
        += {u"-fflags"_qs, u"+bitexact"_qs, u"-flags:v"_qs, u"+bitexact"_qs, u"-map_metadata"_qs, u"-1"_qs, partial};
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_qs, arguments);
    if (ffmpeg.waitForStarted()) {
        for (const QImage& frame : frames) {
            const QImage bgrx = frame.convertToFormat(QImage::Format_RGB32); // no copy for matted frames
            ffmpeg.write(reinterpret_cast<const char*>(bgrx.constBits()), bgrx.sizeInBytes());
            ffmpeg.waitForBytesWritten(-1);
        }
        ffmpeg.closeWriteChannel();
    }
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        QFile::remove(partial);
        return u"ffmpeg failed for " % path % u": " % QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    }
    QFile::remove(path);
    return QFile::rename(partial, path) ? QString() : u"cannot move " % partial % u" to " % path;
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
    // Flat cartoon art often packs smaller, and decodes faster, without loss.
    const QByteArray lossless = encodeWebP(frames, true);
    const QByteArray lossy = encodeWebP(frames, false);
    if (lossless.isEmpty() && lossy.isEmpty())
        return u"cannot encode " % path;
    const bool pickLossless = !lossless.isEmpty() && (lossy.isEmpty() || lossless.size() <= lossy.size());
    return save(pickLossless ? lossless : lossy, path);
}

QString MediaWriter::writeGif(const QList<QImage>& frames, const QString& path)
{
    // One palette for the whole loop, no dithering: flat colours stay flat, no banding or noise.
    return runFfmpeg(frames,
        {u"-filter_complex"_qs,
            u"[0:v]split[a][b];[a]palettegen=max_colors=256:stats_mode=full[p];[b][p]paletteuse=dither=none"_qs,
            u"-loop"_qs, u"0"_qs},
        path);
}

QString MediaWriter::writeMp4(const QList<QImage>& frames, const QString& path)
{
    return runFfmpeg(frames,
        {u"-c:v"_qs, u"libx264"_qs, u"-preset"_qs, u"medium"_qs, u"-crf"_qs, u"24"_qs, u"-pix_fmt"_qs, u"yuv420p"_qs,
            u"-x264-params"_qs, u"threads=1"_qs, u"-movflags"_qs, u"+faststart"_qs},
        path);
}
