#pragma once

#include "platform/DecodeResult.h"
#include "platform/ImageFrame.h"

#include <QList>
#include <QSize>
#include <QString>

#include <chrono>

// What an image's header tells before anything is decoded.
struct ImageHeader
{
    QSize canvas;
    int frameCount = 0;
    // Each frame's duration as the file gives it; empty when the format tells only frame by frame.
    QList<std::chrono::milliseconds> durations;
};

// One image decoded a frame at a time, looping: what a playing view keeps instead of every frame.
// Its results are DecodeResults, which the fuzzer's clang build can compile.
class FrameDecoder
{
public:
    virtual ~FrameDecoder() = default;
    virtual const ImageHeader& header() const = 0;
    // The next frame, after the last the first again; an error for a damaged frame.
    virtual DecodeResult<ImageFrame> nextFrame() = 0;
    // Decodes the next frame as far as the frames after it need, without making its picture; its duration.
    virtual DecodeResult<std::chrono::milliseconds> skipFrame() = 0;
};
