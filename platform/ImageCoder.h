#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

#include <chrono>
#include <expected>

struct ImageFrame
{
    QImage image; // premultiplied ARGB
    std::chrono::milliseconds duration {0};
};

// Decodes one image format, still or animated.
class ImageCoder
{
public:
    virtual ~ImageCoder() = default;
    virtual QString name() const = 0;
    virtual bool canDecode(QByteArrayView data) const = 0;
    virtual std::expected<QList<ImageFrame>, QString> decode(QByteArrayView data) const = 0;
};
