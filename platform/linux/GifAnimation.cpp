/*
 * Decodes GIFs through Qt's image reader. inspect() reports the canvas and frame count. An opened
 * animation recreates its reader over the kept bytes after the last frame, so playback loops.
 */
#include "linux/GifAnimation.h"

#include <QtEndian>

namespace {
const QByteArray gif = QByteArrayLiteral("gif");

// Qt's reader tells the first frame's size, but paints every frame on the whole logical screen.
QSize logicalScreen(QByteArrayView data, const QImageReader& reader)
{
    if (data.size() < 10)
        return {};
    const QSize screen(qFromLittleEndian<quint16>(data.data() + 6), qFromLittleEndian<quint16>(data.data() + 8));
    return screen.isEmpty() ? reader.size() : screen;
}
} // namespace

DecodeResult<ImageHeader> GifAnimation::inspect(QByteArrayView data)
{
    // Wraps the caller's bytes without copying; the reader is done with them before returning.
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, gif);
    const ImageHeader header {logicalScreen(data, reader), reader.imageCount(), {}};
    if (!header.canvas.isValid() || header.canvas.isEmpty() || header.frameCount < 1)
        return DecodeError {
            DecodeError::Code::unreadable, u"not a GIF image, or a damaged one: " % reader.errorString()};
    return header;
}

DecodeResult<std::unique_ptr<GifAnimation>> GifAnimation::open(QByteArray data)
{
    auto header = inspect(data);
    if (!header)
        return header.error();
    return std::unique_ptr<GifAnimation>(new GifAnimation(std::move(data), std::move(*header)));
}

GifAnimation::GifAnimation(QByteArray data, ImageHeader header)
    : m_data(std::move(data))
    , m_header(std::move(header))
{
}

DecodeResult<ImageFrame> GifAnimation::readNext()
{
    // With 3 frames, indices 0, 1 and 2 come from one reader, and the fourth call starts a new one
    // at 0. The reader is reset first because it refers to the buffer being replaced.
    if (!m_reader || m_index == m_header.frameCount) {
        m_reader.reset();
        m_buffer = std::make_unique<QBuffer>(&m_data);
        m_reader = std::make_unique<QImageReader>(m_buffer.get(), gif);
        m_index = 0;
    }
    QImage image;
    if (!m_reader->read(&image)) {
        return DecodeError {DecodeError::Code::damagedFrame,
            QStringLiteral("damaged GIF frame %1: %2").arg(m_index).arg(m_reader->errorString())};
    }
    const std::chrono::milliseconds duration(std::max(0, m_reader->nextImageDelay()));
    // Returns the index just read, then advances; a failed read leaves the index unchanged.
    return ImageFrame {std::move(image), duration, m_index++};
}

DecodeResult<ImageFrame> GifAnimation::nextFrame()
{
    auto frame = readNext();
    if (frame)
        frame->image = frame->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return frame;
}

// Advances playback like nextFrame() but skips the conversion to premultiplied ARGB.
DecodeResult<std::chrono::milliseconds> GifAnimation::skipFrame()
{
    const auto frame = readNext();
    if (!frame)
        return frame.error();
    return frame->duration;
}
