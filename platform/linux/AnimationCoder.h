#pragma once

#include "platform/ImageCoder.h"

// A coder over a FrameDecoder class whose static inspect() and open() report errors through a
// pointer (as the fuzzer's clang build needs of the WebP one).
template <typename Animation>
class AnimationCoder : public ImageCoder
{
public:
    std::expected<ImageHeader, QString> inspect(QByteArrayView data) const override
    {
        QString error;
        auto header = Animation::inspect(data, &error);
        if (!header)
            return std::unexpected(error);
        return std::move(*header);
    }

protected:
    std::expected<std::unique_ptr<FrameDecoder>, QString> makeDecoder(QByteArray data) const override
    {
        QString error;
        auto animation = Animation::open(std::move(data), &error);
        if (!animation)
            return std::unexpected(error);
        return animation;
    }
};
