#pragma once

#include "platform/ImageCoder.h"

// Still and animated WebP through libwebp's animation decoder, into premultiplied frames.
class WebPCoder : public ImageCoder
{
public:
    QString name() const override { return QStringLiteral("webp"); }
    bool canDecode(QByteArrayView data) const override;
    std::expected<ImageHeader, QString> inspect(QByteArrayView data) const override;

protected:
    std::expected<std::unique_ptr<FrameDecoder>, QString> makeDecoder(QByteArray data) const override;
};
