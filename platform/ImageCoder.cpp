#include "platform/ImageCoder.h"

namespace {
qint64 area(const ImageHeader& header)
{
    return qint64(header.canvas.width()) * header.canvas.height();
}
} // namespace

std::expected<ImageHeader, QString> ImageCoder::inspectForPlaying(QByteArrayView data) const
{
    auto header = inspect(data);
    if (header && area(*header) > maxPlayingArea)
        return std::unexpected(QStringLiteral("canvas %1 x %2 is larger than any sticker")
                                   .arg(header->canvas.width())
                                   .arg(header->canvas.height()));
    return header;
}

std::expected<std::unique_ptr<FrameDecoder>, QString> ImageCoder::open(QByteArray data) const
{
    const auto header = inspectForPlaying(data);
    if (!header)
        return std::unexpected(header.error());
    return makeDecoder(std::move(data));
}

std::expected<QList<ImageFrame>, QString> ImageCoder::decode(QByteArrayView data, qint64 budget) const
{
    const auto header = inspect(data);
    if (!header)
        return std::unexpected(header.error());
    if (area(*header) * 4 * header->frameCount > budget)
        return std::unexpected(QStringLiteral("%1 frames of %2 x %3 need more than %4 bytes")
                                   .arg(header->frameCount)
                                   .arg(header->canvas.width())
                                   .arg(header->canvas.height())
                                   .arg(budget));
    auto decoder = makeDecoder(data.toByteArray());
    if (!decoder)
        return std::unexpected(decoder.error());
    QList<ImageFrame> frames;
    QString error;
    for (int i = 0; i < header->frameCount; ++i) {
        auto frame = (*decoder)->nextFrame(&error);
        if (!frame)
            return std::unexpected(error);
        frames.append(std::move(*frame));
    }
    return frames;
}
