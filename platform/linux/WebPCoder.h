#pragma once

#include "platform/ImageCoder.h"

// Still and animated WebP through libwebp's animation decoder, into premultiplied frames.
class WebPCoder : public ImageCoder
{
public:
    QString name() const override { return QStringLiteral("webp"); }
    bool canDecode(QByteArrayView data) const override;
    // Every frame of the loop.
    std::expected<QList<ImageFrame>, QString> decode(QByteArrayView data) const override;
};
