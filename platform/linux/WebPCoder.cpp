#include "WebPCoder.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <memory>

namespace {
struct DecoderDeleter
{
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};
} // namespace

bool WebPCoder::canDecode(QByteArrayView data) const
{
    return data.size() >= 12 && data.first(4) == "RIFF" && data.sliced(8, 4) == "WEBP";
}

std::expected<QList<ImageFrame>, QString> WebPCoder::decode(QByteArrayView data) const
{
    const WebPData input {reinterpret_cast<const uint8_t*>(data.data()), static_cast<size_t>(data.size())};
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return std::unexpected(QStringLiteral("libwebp version mismatch"));
    options.color_mode = MODE_bgrA; // premultiplied, the byte order of QImage::Format_ARGB32_Premultiplied
    options.use_threads = 0;
    const std::unique_ptr<WebPAnimDecoder, DecoderDeleter> decoder(WebPAnimDecoderNew(&input, &options));
    if (!decoder)
        return std::unexpected(QStringLiteral("not a WebP image, or a damaged one"));
    WebPAnimInfo info;
    if (!WebPAnimDecoderGetInfo(decoder.get(), &info))
        return std::unexpected(QStringLiteral("unreadable WebP header"));
    if (info.canvas_width > maxCanvasSide || info.canvas_height > maxCanvasSide || info.frame_count > maxFrames)
        return std::unexpected(QStringLiteral("WebP image too large: %1 x %2, %3 frames")
                                   .arg(info.canvas_width)
                                   .arg(info.canvas_height)
                                   .arg(info.frame_count));
    const auto width = static_cast<int>(info.canvas_width);
    const auto height = static_cast<int>(info.canvas_height);
    QList<ImageFrame> frames;
    int previousTimestamp = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder.get())) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp))
            return std::unexpected(QStringLiteral("damaged WebP frame %1").arg(frames.size()));
        QImage image(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
        frames.append({image.copy(), std::chrono::milliseconds(timestamp - previousTimestamp)});
        previousTimestamp = timestamp;
    }
    return frames;
}
