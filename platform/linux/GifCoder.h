#pragma once

#include "platform/ImageCoder.h"

// Still and animated GIF through Qt's reader, into premultiplied frames with their delays.
class GifCoder : public ImageCoder
{
public:
    QString name() const override { return QStringLiteral("gif"); }
    bool canDecode(QByteArrayView data) const override;
    std::expected<ImageHeader, QString> inspect(QByteArrayView data) const override;

protected:
    std::expected<std::unique_ptr<FrameDecoder>, QString> makeDecoder(QByteArray data) const override;
};
