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
    static std::optional<ImageHeader> inspect(QByteArrayView data, QString* error);
    static std::unique_ptr<GifAnimation> open(QByteArray data, QString* error);

    const ImageHeader& header() const override { return m_header; }
    std::optional<ImageFrame> nextFrame(QString* error) override;
    std::optional<std::chrono::milliseconds> skipFrame(QString* error) override;

private:
    GifAnimation(QByteArray data, ImageHeader header);
    std::optional<QImage> readNext(std::chrono::milliseconds* duration, QString* error);

    QByteArray m_data;
    ImageHeader m_header;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QImageReader> m_reader;
    int m_index = 0;
};
