#include "linux/WebPCoder.h"

#include "linux/WebPAnimation.h"

bool WebPCoder::canDecode(QByteArrayView data) const
{
    return data.size() >= 12 && data.first(4) == "RIFF" && data.sliced(8, 4) == "WEBP";
}

std::expected<ImageHeader, QString> WebPCoder::inspect(QByteArrayView data) const
{
    QString error;
    auto header = WebPAnimation::inspect(data, &error);
    if (!header)
        return std::unexpected(error);
    return std::move(*header);
}

std::expected<std::unique_ptr<FrameDecoder>, QString> WebPCoder::makeDecoder(QByteArray data) const
{
    QString error;
    auto animation = WebPAnimation::open(std::move(data), &error);
    if (!animation)
        return std::unexpected(error);
    return animation;
}
