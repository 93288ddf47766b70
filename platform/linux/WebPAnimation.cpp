/*
 * Decodes WebP data with libwebp. inspect demuxes only the header to check the size limits and
 * read the frame count and durations; open then builds an animation decoder on the same bytes,
 * moved into m_data because the decoder reads them in place. nextFrame and skipFrame both go
 * through decodeNext, which turns the decoder's cumulative timestamps into per-frame durations and
 * rewinds to the first frame after the last, so playback loops without end.
 */
#include "linux/WebPAnimation.h"

#include <webp/demux.h>

namespace {
WebPData webPData(QByteArrayView data)
{
    return {reinterpret_cast<const uint8_t*>(data.data()), static_cast<size_t>(data.size())};
}

// Least significant byte first: bytes 0x10 0x20 with width 2 give 0x2010.
quint32 littleEndian(QByteArrayView bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// The frames' durations, read from the ANMF chunks in one walk over the file: the demuxer's
// frame iterator looks each frame up from the first, which is quadratic in frames. A still
// image has one frame without a duration. Only called on data the demuxer accepted.
QList<std::chrono::milliseconds> durations(QByteArrayView data, int frameCount)
{
    constexpr qsizetype riffHeader = 12;
    constexpr qsizetype chunkHeader = 8;
    constexpr qsizetype durationAt = 12; // after the frame's offset and size, 3 bytes each
    QList<std::chrono::milliseconds> list;
    // Stops at the first incomplete chunk header or once frameCount durations are found.
    for (qsizetype at = riffHeader; at + chunkHeader <= data.size() && list.size() < frameCount;) {
        // The size is the four bytes after the four-byte tag.
        const qsizetype size = littleEndian(data, at + 4, 4);
        const qsizetype payload = at + chunkHeader;
        // Only ANMF chunks long enough to hold the 3-byte duration are counted.
        if (data.sliced(at, 4) == "ANMF" && payload + durationAt + 3 <= data.size())
            list.append(std::chrono::milliseconds(littleEndian(data, payload + durationAt, 3)));
        // Odd-sized chunks carry one pad byte: a chunk of size 5 at offset 12 is followed by the
        // next at 12 + 8 + 5 + 1 = 26.
        at = payload + size + (size & 1);
    }
    if (list.isEmpty() && frameCount == 1)
        list.append(std::chrono::milliseconds(0));
    return list;
}
} // namespace

DecodeResult<ImageHeader> WebPAnimation::inspect(QByteArrayView data)
{
    const WebPData input = webPData(data);
    WebPDemuxer* demuxer = WebPDemux(&input);
    if (demuxer == nullptr)
        return DecodeError {DecodeError::Code::unreadable, QStringLiteral("not a WebP image, or a damaged one")};
    const int frameCount = static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_FRAME_COUNT));
    const QSize canvas(static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_WIDTH)),
        static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_HEIGHT)));
    // Freed before the checks, so every return below leaves nothing allocated.
    WebPDemuxDelete(demuxer);
    // Limits come before emptiness, so a zero-width canvas with 2000 frames reports tooLarge.
    if (canvas.width() > maxCanvasSide || canvas.height() > maxCanvasSide || frameCount > maxFrames) {
        return DecodeError {DecodeError::Code::tooLarge,
            QStringLiteral("WebP image too large: %1 x %2, %3 frames")
                .arg(canvas.width())
                .arg(canvas.height())
                .arg(frameCount)};
    }
    if (canvas.isEmpty() || frameCount < 1)
        return DecodeError {DecodeError::Code::empty, QStringLiteral("WebP image without frames")};
    return ImageHeader {canvas, frameCount, durations(data, frameCount)};
}

DecodeResult<std::unique_ptr<WebPAnimation>> WebPAnimation::open(QByteArray data)
{
    const auto header = inspect(data);
    if (!header)
        return header.error();
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return DecodeError {DecodeError::Code::decoderUnavailable, QStringLiteral("libwebp version mismatch")};
    options.color_mode = MODE_bgrA; // premultiplied, the byte order of QImage::Format_ARGB32_Premultiplied
    options.use_threads = 0;
    const WebPData input = webPData(data);
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&input, &options);
    if (decoder == nullptr)
        return DecodeError {DecodeError::Code::unreadable, QStringLiteral("not a WebP image, or a damaged one")};
    return std::unique_ptr<WebPAnimation>(new WebPAnimation(std::move(data), *header, decoder));
}

WebPAnimation::WebPAnimation(QByteArray data, ImageHeader header, WebPAnimDecoder* decoder)
    : m_data(std::move(data))
    , m_header(std::move(header))
    , m_decoder(decoder)
{
}

WebPAnimation::~WebPAnimation()
{
    WebPAnimDecoderDelete(m_decoder);
}

DecodeResult<WebPAnimation::Decoded> WebPAnimation::decodeNext()
{
    // After the last frame the same decoder rewinds, and the timestamp and index start over.
    if (!WebPAnimDecoderHasMoreFrames(m_decoder)) {
        WebPAnimDecoderReset(m_decoder);
        m_previousTimestamp = 0;
        m_index = 0;
    }
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(m_decoder, &pixels, &timestamp))
        return DecodeError {DecodeError::Code::damagedFrame, QStringLiteral("damaged WebP frame %1").arg(m_index)};
    // Timestamps are cumulative end times: 100 then 250 give durations of 100 and 150.
    const std::chrono::milliseconds duration(timestamp - m_previousTimestamp);
    m_previousTimestamp = timestamp;
    ++m_index;
    return Decoded {pixels, duration};
}

DecodeResult<ImageFrame> WebPAnimation::nextFrame()
{
    const auto decoded = decodeNext();
    if (!decoded)
        return decoded.error();
    const int width = m_header.canvas.width();
    const QImage canvas(
        decoded->canvas, width, m_header.canvas.height(), qsizetype(width) * 4, QImage::Format_ARGB32_Premultiplied);
    // copy() detaches the image from the decoder's buffer, which the next call overwrites; m_index
    // has already advanced, hence the minus one.
    return ImageFrame {canvas.copy(), decoded->duration, m_index - 1};
}

DecodeResult<std::chrono::milliseconds> WebPAnimation::skipFrame()
{
    const auto decoded = decodeNext();
    if (!decoded)
        return decoded.error();
    return decoded->duration;
}
