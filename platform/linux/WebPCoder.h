#pragma once

#include "ImageCoder.h"

// Still and animated WebP through libwebp's animation decoder, into premultiplied frames.
class WebPCoder : public ImageCoder
{
public:
    // Stickers are small; a larger canvas or a longer animation is hostile or broken input.
    static constexpr int maxCanvasSide = 4096;
    static constexpr int maxFrames = 1000;

    QString name() const override { return QStringLiteral("webp"); }
    bool canDecode(QByteArrayView data) const override;
    std::expected<QList<ImageFrame>, QString> decode(QByteArrayView data) const override;
};
