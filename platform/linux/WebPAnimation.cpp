#include "WebPAnimation.h"

#include <webp/demux.h>

namespace {
WebPData webPData(QByteArrayView data)
{
    return {reinterpret_cast<const uint8_t*>(data.data()), static_cast<size_t>(data.size())};
}
} // namespace

std::expected<WebPAnimation::Header, QString> WebPAnimation::inspect(QByteArrayView data)
{
    const WebPData input = webPData(data);
    WebPDemuxer* demuxer = WebPDemux(&input);
    if (demuxer == nullptr)
        return std::unexpected(QStringLiteral("not a WebP image, or a damaged one"));
    const Header header {QSize(static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_WIDTH)),
                             static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_HEIGHT))),
        static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_FRAME_COUNT))};
    WebPDemuxDelete(demuxer);
    if (header.canvas.width() > maxCanvasSide || header.canvas.height() > maxCanvasSide
        || header.frameCount > maxFrames)
        return std::unexpected(QStringLiteral("WebP image too large: %1 x %2, %3 frames")
                                   .arg(header.canvas.width())
                                   .arg(header.canvas.height())
                                   .arg(header.frameCount));
    if (header.canvas.isEmpty() || header.frameCount < 1)
        return std::unexpected(QStringLiteral("WebP image without frames"));
    return header;
}

std::expected<std::unique_ptr<WebPAnimation>, QString> WebPAnimation::open(QByteArray data)
{
    const auto header = inspect(data);
    if (!header)
        return std::unexpected(header.error());
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return std::unexpected(QStringLiteral("libwebp version mismatch"));
    options.color_mode = MODE_bgrA; // premultiplied, the byte order of QImage::Format_ARGB32_Premultiplied
    options.use_threads = 0;
    const WebPData input = webPData(data);
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&input, &options);
    if (decoder == nullptr)
        return std::unexpected(QStringLiteral("not a WebP image, or a damaged one"));
    return std::unique_ptr<WebPAnimation>(new WebPAnimation(std::move(data), *header, decoder));
}

WebPAnimation::WebPAnimation(QByteArray data, Header header, WebPAnimDecoder* decoder)
    : m_data(std::move(data))
    , m_header(header)
    , m_decoder(decoder)
{
}

WebPAnimation::~WebPAnimation()
{
    WebPAnimDecoderDelete(m_decoder);
}

std::expected<ImageFrame, QString> WebPAnimation::nextFrame()
{
    if (!WebPAnimDecoderHasMoreFrames(m_decoder)) {
        WebPAnimDecoderReset(m_decoder);
        m_previousTimestamp = 0;
        m_index = 0;
    }
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(m_decoder, &pixels, &timestamp))
        return std::unexpected(QStringLiteral("damaged WebP frame %1").arg(m_index));
    const int width = m_header.canvas.width();
    const QImage canvas(pixels, width, m_header.canvas.height(), width * 4, QImage::Format_ARGB32_Premultiplied);
    ImageFrame frame {canvas.copy(), std::chrono::milliseconds(timestamp - m_previousTimestamp)};
    m_previousTimestamp = timestamp;
    ++m_index;
    return frame;
}
