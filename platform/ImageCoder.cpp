/*
 * Checks the header before anything is decoded, so a coder's size limits hold before makeDecoder
 * allocates anything. open hands back a one-frame-at-a-time decoder and refuses canvases past
 * maxPlayingArea; decode gathers the whole loop under a byte budget.
 */
#include "platform/ImageCoder.h"

namespace {
qint64 area(const ImageHeader& header)
{
    // Widened to 64 bits before multiplying, so two large int sides cannot overflow.
    return qint64(header.canvas.width()) * header.canvas.height();
}
} // namespace

DecodeResult<ImageHeader> ImageCoder::inspectForPlaying(QByteArrayView data) const
{
    auto header = inspect(data);
    if (header && area(*header) > maxPlayingArea) {
        return DecodeError {DecodeError::Code::tooLarge,
            QStringLiteral("canvas %1 x %2 is larger than any sticker")
                .arg(header->canvas.width())
                .arg(header->canvas.height())};
    }
    return header;
}

DecodeResult<std::unique_ptr<FrameDecoder>> ImageCoder::open(QByteArray data) const
{
    const auto header = inspectForPlaying(data);
    if (!header)
        return header.error();
    return makeDecoder(std::move(data));
}

DecodeResult<QList<ImageFrame>> ImageCoder::decode(QByteArrayView data, qint64 budget) const
{
    const auto header = inspect(data);
    if (!header)
        return header.error();
    // Four bytes per ARGB pixel. For example, 512 × 512 × 4 × 64 frames is exactly 64 MiB, which
    // the default budget still admits; one frame more is refused.
    if (area(*header) * 4 * header->frameCount > budget) {
        return DecodeError {DecodeError::Code::tooLarge,
            QStringLiteral("%1 frames of %2 x %3 need more than %4 bytes")
                .arg(header->frameCount)
                .arg(header->canvas.width())
                .arg(header->canvas.height())
                .arg(budget)};
    }
    auto decoder = makeDecoder(data.toByteArray());
    if (!decoder)
        return decoder.error();
    QList<ImageFrame> frames;
    // Exactly frameCount frames, so the decoder's looping never wraps, and any damaged frame fails
    // the whole result.
    for (int i = 0; i < header->frameCount; ++i) {
        auto frame = (*decoder)->nextFrame();
        if (!frame)
            return frame.error();
        frames.append(std::move(*frame));
    }
    return frames;
}
