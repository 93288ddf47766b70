#include "WebPCoder.h"

#include "WebPAnimation.h"

bool WebPCoder::canDecode(QByteArrayView data) const
{
    return data.size() >= 12 && data.first(4) == "RIFF" && data.sliced(8, 4) == "WEBP";
}

std::expected<QList<ImageFrame>, QString> WebPCoder::decode(QByteArrayView data) const
{
    auto animation = WebPAnimation::open(data.toByteArray());
    if (!animation)
        return std::unexpected(animation.error());
    QList<ImageFrame> frames;
    for (int i = 0; i < (*animation)->header().frameCount; ++i) {
        auto frame = (*animation)->nextFrame();
        if (!frame)
            return std::unexpected(frame.error());
        frames.append(std::move(*frame));
    }
    return frames;
}
