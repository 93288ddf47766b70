/*
 * Turns a design into images and files. frame paints one moment of the loop, loop collects
 * framesPerLoop of them, and the writers encode them as PNG or animated WebP before save puts the
 * bytes on disk. Errors come back as message text, with an empty string meaning success. The WebP
 * encoder is held in a unique_ptr, so it is deleted on every return.
 */
#include "MediaWriter.h"

#include "TobblePainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

namespace {

// Lets unique_ptr release the encoder through libwebp's own delete function.
struct EncoderDeleter
{
    void operator()(WebPAnimEncoder* encoder) const { WebPAnimEncoderDelete(encoder); }
};

// Creates the parent folders, then writes through QSaveFile, so the target is replaced only when
// commit succeeds. A short write also counts as a failure.
QString save(const QByteArray& bytes, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return u"cannot write " % path % u": " % file.errorString();
    return {};
}

} // namespace

QImage MediaWriter::frame(const TobbleDesign& design, int index, const QSize& canvas, bool matted)
{
    // Opaque frames need no alpha: they paint faster and go to ffmpeg as they are.
    QImage image(canvas, matted ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(matted ? design.matte : QColor(Qt::transparent));
    QPainter painter(&image);
    // The head is painted into the largest centred square. A 200 × 100 canvas gives a 100-unit
    // square starting at x 50.
    const int side = std::min(canvas.width(), canvas.height());
    const QRectF square((canvas.width() - side) / 2.0, (canvas.height() - side) / 2.0, side, side);
    // The phase is index / framesPerLoop, so index 5 gives 0.25. Because index stays below
    // framesPerLoop, the phase stays below 1.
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
    // Encodes into memory first, so an encoding failure returns before anything is written, and
    // save can then write atomically.
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return u"cannot encode " % path;
    return save(bytes, path);
}

QByteArray MediaWriter::encodeWebP(const QList<QImage>& frames)
{
    // The first frame's size is used for every picture, so callers pass a non-empty list of frames
    // that all have the same size.
    const QSize size = frames.front().size();
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    // Stops the encoder from mixing lossy and lossless frames, so config decides the encoding of
    // every frame.
    options.allow_mixed = 0;
    const std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(
        WebPAnimEncoderNew(size.width(), size.height(), &options));
    WebPConfig config;
    WebPConfigInit(&config);
    // Lossy: the whole head moves in every frame, and lossless frames of it come out larger.
    config.quality = 70;
    config.method = 4;
    // Frame k starts at k · 50 ms. The closing Add with a null picture at 20 · 50 = 1000 ms marks
    // the end, which gives the last frame its 50 ms too.
    int timestamp = 0;
    for (const QImage& frame : frames) {
        // WebPPictureImportRGBA reads bytes in R, G, B, A order, which is what this format stores.
        // Passing bytesPerLine covers any row padding.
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
        timestamp += frameMilliseconds;
    }
    WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder.get(), &data))
        return {};
    // The bytes are copied out before WebPDataClear frees libwebp's buffer.
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

QString MediaWriter::writeWebP(const QList<QImage>& frames, const QString& path)
{
    const QByteArray bytes = encodeWebP(frames);
    return bytes.isEmpty() ? u"cannot encode " % path : save(bytes, path);
}
