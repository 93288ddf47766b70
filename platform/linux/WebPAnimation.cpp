#include "linux/WebPAnimation.h"

#include <webp/demux.h>

namespace {
WebPData webPData(QByteArrayView data)
{
    return {reinterpret_cast<const uint8_t*>(data.data()), static_cast<size_t>(data.size())};
}

QList<std::chrono::milliseconds> durations(WebPDemuxer* demuxer, int frameCount)
{
    QList<std::chrono::milliseconds> list;
    WebPIterator frame;
    if (frameCount > WebPAnimation::maxFrames || !WebPDemuxGetFrame(demuxer, 1, &frame))
        return list;
    do {
        list.append(std::chrono::milliseconds(frame.duration));
    } while (WebPDemuxNextFrame(&frame));
    WebPDemuxReleaseIterator(&frame);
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
    const ImageHeader header {QSize(static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_WIDTH)),
                                  static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_HEIGHT))),
        frameCount, durations(demuxer, frameCount)};
    WebPDemuxDelete(demuxer);
    if (header.canvas.width() > maxCanvasSide || header.canvas.height() > maxCanvasSide
        || header.frameCount > maxFrames) {
        return DecodeError {DecodeError::Code::tooLarge,
            QStringLiteral("WebP image too large: %1 x %2, %3 frames")
                .arg(header.canvas.width())
                .arg(header.canvas.height())
                .arg(header.frameCount)};
    }
    if (header.canvas.isEmpty() || header.frameCount < 1)
        return DecodeError {DecodeError::Code::empty, QStringLiteral("WebP image without frames")};
    return header;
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
    , m_header(header)
    , m_decoder(decoder)
{
}

WebPAnimation::~WebPAnimation()
{
    WebPAnimDecoderDelete(m_decoder);
}

DecodeResult<WebPAnimation::Decoded> WebPAnimation::decodeNext()
{
    if (!WebPAnimDecoderHasMoreFrames(m_decoder)) {
        WebPAnimDecoderReset(m_decoder);
        m_previousTimestamp = 0;
        m_index = 0;
    }
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(m_decoder, &pixels, &timestamp))
        return DecodeError {DecodeError::Code::damagedFrame, QStringLiteral("damaged WebP frame %1").arg(m_index)};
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
        decoded->canvas, width, m_header.canvas.height(), width * 4, QImage::Format_ARGB32_Premultiplied);
    return ImageFrame {canvas.copy(), decoded->duration, m_index - 1};
}

DecodeResult<std::chrono::milliseconds> WebPAnimation::skipFrame()
{
    const auto decoded = decodeNext();
    if (!decoded)
        return decoded.error();
    return decoded->duration;
}
