#pragma once

#include "platform/FrameDecoder.h"
#include "platform/ImageFrame.h"

#include <QByteArray>
#include <QSize>

#include <memory>

struct WebPAnimDecoder;

// One playing WebP: decodes a frame at a time into premultiplied ARGB, and at the end of the loop
// rewinds the same decoder rather than building a new one. The bytes are shared, not copied.
class WebPAnimation : public FrameDecoder
{
public:
    // Past these a file is hostile or broken, whatever the caller's own limits.
    static constexpr int maxCanvasSide = 4096;
    static constexpr int maxFrames = 1000;

    // Reads only the container's header: nothing canvas-sized is allocated.
    static DecodeResult<ImageHeader> inspect(QByteArrayView data);
    static DecodeResult<std::unique_ptr<WebPAnimation>> open(QByteArray data);

    ~WebPAnimation() override;
    WebPAnimation(const WebPAnimation&) = delete;
    WebPAnimation& operator=(const WebPAnimation&) = delete;

    const ImageHeader& header() const override { return m_header; }
    DecodeResult<ImageFrame> nextFrame() override;
    DecodeResult<std::chrono::milliseconds> skipFrame() override;

private:
    WebPAnimation(QByteArray data, ImageHeader header, WebPAnimDecoder* decoder);
    struct Decoded
    {
        const uint8_t* canvas;
        std::chrono::milliseconds duration;
    };
    // The canvas after the next frame, and that frame's duration.
    DecodeResult<Decoded> decodeNext();

    QByteArray m_data; // the decoder reads from these bytes
    ImageHeader m_header;
    WebPAnimDecoder* m_decoder;
    int m_previousTimestamp = 0;
    int m_index = 0;
};
