#pragma once

#include "linux/AnimationCoder.h"
#include "linux/WebPAnimation.h"

// Still and animated WebP through libwebp's animation decoder, into premultiplied frames.
class WebPCoder : public AnimationCoder<WebPAnimation>
{
public:
    QString name() const override { return QStringLiteral("webp"); }
    bool canDecode(QByteArrayView data) const override;
};
