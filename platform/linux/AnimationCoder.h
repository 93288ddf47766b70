#pragma once

#include "platform/ImageCoder.h"

// A coder over a FrameDecoder class with static inspect() and open().
template <typename Animation>
class AnimationCoder : public ImageCoder
{
public:
    DecodeResult<ImageHeader> inspect(QByteArrayView data) const override { return Animation::inspect(data); }

protected:
    DecodeResult<std::unique_ptr<FrameDecoder>> makeDecoder(QByteArray data) const override
    {
        auto animation = Animation::open(std::move(data));
        if (!animation)
            return animation.error();
        return std::move(*animation);
    }
};
