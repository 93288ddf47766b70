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

std::optional<ImageHeader> GifAnimation::inspect(QByteArrayView data, QString* error)
{
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, gif);
    const ImageHeader header {logicalScreen(data, reader), reader.imageCount(), {}};
    if (!header.canvas.isValid() || header.canvas.isEmpty() || header.frameCount < 1) {
        *error = u"not a GIF image, or a damaged one: " % reader.errorString();
        return std::nullopt;
    }
    return header;
}

std::unique_ptr<GifAnimation> GifAnimation::open(QByteArray data, QString* error)
{
    auto header = inspect(data, error);
    if (!header)
        return nullptr;
    return std::unique_ptr<GifAnimation>(new GifAnimation(std::move(data), std::move(*header)));
}

GifAnimation::GifAnimation(QByteArray data, ImageHeader header)
    : m_data(std::move(data))
    , m_header(std::move(header))
{
}

std::optional<QImage> GifAnimation::readNext(std::chrono::milliseconds* duration, QString* error)
{
    if (!m_reader || m_index == m_header.frameCount) {
        m_reader.reset();
        m_buffer = std::make_unique<QBuffer>(&m_data);
        m_reader = std::make_unique<QImageReader>(m_buffer.get(), gif);
        m_index = 0;
    }
    QImage image;
    if (!m_reader->read(&image)) {
        *error = QStringLiteral("damaged GIF frame %1: %2").arg(m_index).arg(m_reader->errorString());
        return std::nullopt;
    }
    *duration = std::chrono::milliseconds(std::max(0, m_reader->nextImageDelay()));
    ++m_index;
    return image;
}

std::optional<ImageFrame> GifAnimation::nextFrame(QString* error)
{
    std::chrono::milliseconds duration {};
    auto image = readNext(&duration, error);
    if (!image)
        return std::nullopt;
    return ImageFrame {image->convertToFormat(QImage::Format_ARGB32_Premultiplied), duration, m_index - 1};
}

std::optional<std::chrono::milliseconds> GifAnimation::skipFrame(QString* error)
{
    std::chrono::milliseconds duration {};
    if (!readNext(&duration, error))
        return std::nullopt;
    return duration;
}
