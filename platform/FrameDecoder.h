#pragma once

#include "platform/ImageFrame.h"

#include <QList>
#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

// What an image's header tells before anything is decoded.
struct ImageHeader
{
    QSize canvas;
    int frameCount = 0;
    // Each frame's duration as the file gives it; empty when the format tells only frame by frame.
    QList<std::chrono::milliseconds> durations;
};

// One image decoded a frame at a time, looping: what a playing view keeps instead of every frame.
// Errors come back through a pointer, not std::expected: the fuzzer builds the WebP decoder with
// clang, which cannot use libstdc++ 12's.
class FrameDecoder
{
public:
    virtual ~FrameDecoder() = default;
    virtual const ImageHeader& header() const = 0;
    // The next frame, after the last the first again; absent for a damaged frame.
    virtual std::optional<ImageFrame> nextFrame(QString* error) = 0;
    // Decodes the next frame as far as the frames after it need, without making its picture; its duration.
    virtual std::optional<std::chrono::milliseconds> skipFrame(QString* error) = 0;
};
