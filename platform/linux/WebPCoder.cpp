#include "linux/WebPCoder.h"

#include "linux/WebPAnimation.h"

bool WebPCoder::canDecode(QByteArrayView data) const
{
    return data.size() >= 12 && data.first(4) == "RIFF" && data.sliced(8, 4) == "WEBP";
}

std::expected<QList<ImageFrame>, QString> WebPCoder::decode(QByteArrayView data) const
{
    QString error;
    const auto animation = WebPAnimation::open(data.toByteArray(), &error);
    if (!animation)
        return std::unexpected(error);
    QList<ImageFrame> frames;
    for (int i = 0; i < animation->header().frameCount; ++i) {
        auto frame = animation->nextFrame(&error);
        if (!frame)
            return std::unexpected(error);
        frames.append(std::move(*frame));
    }
    return frames;
}
