#pragma once

#include "platform/ImageFrame.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <expected>

// Decodes one image format, still or animated.
class ImageCoder
{
public:
    virtual ~ImageCoder() = default;
    virtual QString name() const = 0;
    virtual bool canDecode(QByteArrayView data) const = 0;
    virtual std::expected<QList<ImageFrame>, QString> decode(QByteArrayView data) const = 0;
};
