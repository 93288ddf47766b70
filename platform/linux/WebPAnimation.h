#pragma once

#include "platform/ImageFrame.h"

#include <QByteArray>
#include <QSize>

#include <memory>
#include <optional>

struct WebPAnimDecoder;

// One playing WebP: decodes a frame at a time into premultiplied ARGB, and at the end of the loop
// rewinds the same decoder rather than building a new one. The bytes are shared, not copied.
class WebPAnimation
{
public:
    // Stickers are small; a larger canvas or a longer animation is hostile or broken input.
    static constexpr int maxCanvasSide = 4096;
    static constexpr int maxFrames = 1000;

    struct Header
    {
        QSize canvas;
        int frameCount = 0;
    };

    // Reads only the container's header: nothing canvas-sized is allocated. On failure the reason
    // goes to error. (No std::expected here: the fuzzer builds this file with clang, which cannot
    // use libstdc++ 12's.)
    static std::optional<Header> inspect(QByteArrayView data, QString* error);
    static std::unique_ptr<WebPAnimation> open(QByteArray data, QString* error);

    ~WebPAnimation();
    WebPAnimation(const WebPAnimation&) = delete;
    WebPAnimation& operator=(const WebPAnimation&) = delete;

    const Header& header() const { return m_header; }
    // The next frame, after the last the first again; absent for a damaged frame.
    std::optional<ImageFrame> nextFrame(QString* error);

private:
    WebPAnimation(QByteArray data, Header header, WebPAnimDecoder* decoder);

    QByteArray m_data; // the decoder reads from these bytes
    Header m_header;
    WebPAnimDecoder* m_decoder;
    int m_previousTimestamp = 0;
    int m_index = 0;
};
