#pragma once

#include "linux/AnimationCoder.h"
#include "linux/GifAnimation.h"

// Still and animated GIF through Qt's reader, into premultiplied frames with their delays.
class GifCoder : public AnimationCoder<GifAnimation>
{
public:
    QString name() const override { return QStringLiteral("gif"); }
    bool canDecode(QByteArrayView data) const override;
};
