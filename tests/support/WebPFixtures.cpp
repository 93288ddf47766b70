/*
 * Builds WebP test files with libwebp. animatedWebP encodes solid frames with the animation
 * encoder, then patches each frame's duration into the bytes; sparseWebP repeats one tiny lossless
 * frame on a large canvas through the mux. Both pass libwebp's buffer to takeBytes, which copies
 * it and frees it.
 */
#include "support/WebPFixtures.h"

#include <QColor>
#include <QImage>
#include <QtEndian>

#include <webp/encode.h>
#include <webp/mux.h>

namespace {

// The encoder wants rising timestamps; the durations a file may carry (0 among them) are written
// into its frame chunks afterwards.
void setDurations(QByteArray& webp, const QList<int>& durations)
{
    int frame = 0;
    // RIFF chunks start after the 12-byte file header. Each one is a four-byte tag, a
    // little-endian size and a payload padded to even length, so a 13-byte chunk moves at forward
    // by 8 + 13 + 1 = 22.
    for (qsizetype at = 12; at + 8 <= webp.size() && frame < durations.size();) {
        const auto size = qFromLittleEndian<quint32>(webp.constData() + at + 4);
        if (webp.sliced(at, 4) == "ANMF") {
            const int duration = durations[frame++];
            // The duration is the 24-bit little-endian field 12 bytes into an ANMF payload, so 40
            // ms is written as 0x28, 0, 0.
            for (int i = 0; i < 3; ++i)
                webp[at + 8 + 12 + i] = char((duration >> (8 * i)) & 0xff);
        }
        at += 8 + size + (size % 2);
    }
}

// The bytes libwebp assembled, its buffer freed.
QByteArray takeBytes(WebPData& data)
{
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

} // namespace

QByteArray animatedWebP(int width, int height, const QList<int>& durations, bool lossless)
{
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = lossless ? 1 : 0;
    int timestamp = 0;
    for (int i = 0; i < durations.size(); ++i) {
        QImage image(width, height, QImage::Format_RGBA8888);
        image.fill(QColor::fromHsv(i * 60 % 360, 255, 255, i % 2 == 0 ? 255 : 128));
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.width = width;
        picture.height = height;
        picture.use_argb = 1;
        WebPPictureImportRGBA(&picture, image.constBits(), static_cast<int>(image.bytesPerLine()));
        WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        // Frames are at least 1 ms apart, so durations {0, 0, 0} are encoded at 0, 1 and 2 and end
        // at 3; setDurations then writes the zeros back.
        timestamp += std::max(durations[i], 1);
    }
    // A null frame marks when the last frame ends.
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    QByteArray webp = takeBytes(data);
    WebPAnimEncoderDelete(encoder);
    setDurations(webp, durations);
    return webp;
}

QByteArray sparseWebP(QSize canvas, int frames)
{
    QImage tile(16, 16, QImage::Format_RGBA8888);
    tile.fill(Qt::red);
    uint8_t* encoded = nullptr;
    const size_t size
        = WebPEncodeLosslessRGBA(tile.constBits(), 16, 16, static_cast<int>(tile.bytesPerLine()), &encoded);
    WebPMux* mux = WebPMuxNew();
    WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height());
    const WebPMuxAnimParams params {0xffffffff, 0};
    WebPMuxSetAnimationParams(mux, &params);
    WebPMuxFrameInfo frame {};
    frame.bitstream = {encoded, size};
    frame.duration = 50;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    for (int i = 0; i < frames; ++i)
        WebPMuxPushFrame(mux, &frame, 1);
    WebPData data;
    WebPDataInit(&data);
    WebPMuxAssemble(mux, &data);
    QByteArray webp = takeBytes(data);
    WebPMuxDelete(mux);
    WebPFree(encoded);
    return webp;
}
