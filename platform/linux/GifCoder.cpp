#include "linux/GifCoder.h"

#include "linux/GifAnimation.h"

bool GifCoder::canDecode(QByteArrayView data) const
{
    return data.startsWith("GIF87a") || data.startsWith("GIF89a");
}

std::expected<ImageHeader, QString> GifCoder::inspect(QByteArrayView data) const
{
    QString error;
    auto header = GifAnimation::inspect(data, &error);
    if (!header)
        return std::unexpected(error);
    return std::move(*header);
}

std::expected<std::unique_ptr<FrameDecoder>, QString> GifCoder::makeDecoder(QByteArray data) const
{
    QString error;
    auto animation = GifAnimation::open(std::move(data), &error);
    if (!animation)
        return std::unexpected(error);
    return animation;
}
