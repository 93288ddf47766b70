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

std::optional<ImageHeader> WebPAnimation::inspect(QByteArrayView data, QString* error)
{
    const WebPData input = webPData(data);
    WebPDemuxer* demuxer = WebPDemux(&input);
    if (demuxer == nullptr) {
        *error = QStringLiteral("not a WebP image, or a damaged one");
        return std::nullopt;
    }
    const int frameCount = static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_FRAME_COUNT));
    const ImageHeader header {QSize(static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_WIDTH)),
                                  static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_HEIGHT))),
        frameCount, durations(demuxer, frameCount)};
    WebPDemuxDelete(demuxer);
    if (header.canvas.width() > maxCanvasSide || header.canvas.height() > maxCanvasSide
        || header.frameCount > maxFrames) {
        *error = QStringLiteral("WebP image too large: %1 x %2, %3 frames")
                     .arg(header.canvas.width())
                     .arg(header.canvas.height())
                     .arg(header.frameCount);
        return std::nullopt;
    }
    if (header.canvas.isEmpty() || header.frameCount < 1) {
        *error = QStringLiteral("WebP image without frames");
        return std::nullopt;
    }
    return header;
}

std::unique_ptr<WebPAnimation> WebPAnimation::open(QByteArray data, QString* error)
{
    const auto header = inspect(data, error);
    if (!header)
        return nullptr;
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) {
        *error = QStringLiteral("libwebp version mismatch");
        return nullptr;
    }
    options.color_mode = MODE_bgrA; // premultiplied, the byte order of QImage::Format_ARGB32_Premultiplied
    options.use_threads = 0;
    const WebPData input = webPData(data);
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&input, &options);
    if (decoder == nullptr) {
        *error = QStringLiteral("not a WebP image, or a damaged one");
        return nullptr;
    }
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

uint8_t* WebPAnimation::decodeNext(std::chrono::milliseconds* duration, QString* error)
{
    if (!WebPAnimDecoderHasMoreFrames(m_decoder)) {
        WebPAnimDecoderReset(m_decoder);
        m_previousTimestamp = 0;
        m_index = 0;
    }
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(m_decoder, &pixels, &timestamp)) {
        *error = QStringLiteral("damaged WebP frame %1").arg(m_index);
        return nullptr;
    }
    *duration = std::chrono::milliseconds(timestamp - m_previousTimestamp);
    m_previousTimestamp = timestamp;
    ++m_index;
    return pixels;
}

std::optional<ImageFrame> WebPAnimation::nextFrame(QString* error)
{
    std::chrono::milliseconds duration {};
    const uint8_t* pixels = decodeNext(&duration, error);
    if (pixels == nullptr)
        return std::nullopt;
    const int width = m_header.canvas.width();
    const QImage canvas(pixels, width, m_header.canvas.height(), width * 4, QImage::Format_ARGB32_Premultiplied);
    return ImageFrame {canvas.copy(), duration, m_index - 1};
}

std::optional<std::chrono::milliseconds> WebPAnimation::skipFrame(QString* error)
{
    std::chrono::milliseconds duration {};
    if (decodeNext(&duration, error) == nullptr)
        return std::nullopt;
    return duration;
}
