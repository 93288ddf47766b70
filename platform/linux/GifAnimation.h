#pragma once

#include "platform/FrameDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include <memory>

// One playing GIF through Qt's reader, a frame at a time into premultiplied ARGB; after the last
// frame the reader starts over on the same bytes.
class GifAnimation : public FrameDecoder
{
public:
    // Reads the header and walks the frames' blocks without decoding them.
    static DecodeResult<ImageHeader> inspect(QByteArrayView data);
    static DecodeResult<std::unique_ptr<GifAnimation>> open(QByteArray data);

    const ImageHeader& header() const override { return m_header; }
    DecodeResult<ImageFrame> nextFrame() override;
    DecodeResult<std::chrono::milliseconds> skipFrame() override;

private:
    GifAnimation(QByteArray data, ImageHeader header);
    // The next frame as the file has it, not yet premultiplied.
    DecodeResult<ImageFrame> readNext();

    QByteArray m_data;
    ImageHeader m_header;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QImageReader> m_reader;
    int m_index = 0;
};
