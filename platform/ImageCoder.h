#pragma once

#include "platform/FrameDecoder.h"
#include "platform/ImageFrame.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

// Decodes one image format, still or animated. Both ways of decoding refuse from the header alone
// what a sticker never needs: a file of a few hundred bytes can describe a huge canvas many times.
class ImageCoder
{
public:
    // The largest canvas a playing view decodes: a tobble is at most 720 × 1280.
    static constexpr qint64 maxPlayingArea = qint64 {720} * 1280;
    // What decoding every frame at once may hold: canvas bytes × frames.
    static constexpr qint64 defaultDecodeBudget = qint64 {64} * 1024 * 1024;

    virtual ~ImageCoder() = default;
    virtual QString name() const = 0;
    virtual bool canDecode(QByteArrayView data) const = 0;
    // Reads only the header: nothing canvas-sized is allocated.
    virtual DecodeResult<ImageHeader> inspect(QByteArrayView data) const = 0;

    // The header of an image a view may play: refused past maxPlayingArea.
    DecodeResult<ImageHeader> inspectForPlaying(QByteArrayView data) const;
    // One frame at a time, looping, for a view that plays the image.
    DecodeResult<std::unique_ptr<FrameDecoder>> open(QByteArray data) const;
    // Every frame of the loop at once.
    DecodeResult<QList<ImageFrame>> decode(QByteArrayView data, qint64 budget = defaultDecodeBudget) const;

protected:
    // A decoder for bytes whose header passed the limits.
    virtual DecodeResult<std::unique_ptr<FrameDecoder>> makeDecoder(QByteArray data) const = 0;
};
