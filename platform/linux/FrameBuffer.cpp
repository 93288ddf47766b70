/*
 * Keeps a small queue of decoded frames filled from the thread pool. decodeMore() starts one
 * decode at a time while the queue is below capacity, and the result returns on the application's
 * thread as received(). take() frees a slot and starts the next decode. WebP data decodes frame
 * after frame; anything else decodes once through Qt as a still.
 */
#include "linux/FrameBuffer.h"

#include "linux/WebPAnimation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

// Shared with the decoding task, so a view that goes away mid-frame leaves it nothing dangling.
struct FrameBuffer::Decoder
{
    QByteArray data;
    std::unique_ptr<WebPAnimation> animation;
    QImage still; // what is not a WebP decodes once, through Qt

    std::expected<ImageFrame, QString> next()
    {
        QString error;
        // On the first call, tries WebP and falls back to Qt. If both fail, the WebP error is
        // returned and the next call tries again.
        if (!animation && still.isNull()) {
            animation = WebPAnimation::open(data, &error);
            if (!animation) {
                still = QImage::fromData(data).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                if (still.isNull())
                    return std::unexpected(error);
            }
        }
        // A zero duration marks a still, which received() uses to stop decoding.
        if (!animation)
            return ImageFrame {still, std::chrono::milliseconds(0)};
        auto frame = animation->nextFrame(&error);
        if (!frame)
            return std::unexpected(error);
        return std::move(*frame);
    }
};

FrameBuffer::FrameBuffer(QByteArray data, int capacity, QObject* parent)
    : QObject(parent)
    , m_decoder(std::make_shared<Decoder>())
    , m_capacity(capacity)
{
    m_decoder->data = std::move(data);
}

FrameBuffer::~FrameBuffer() = default;

void FrameBuffer::start()
{
    decodeMore();
}

std::optional<ImageFrame> FrameBuffer::take()
{
    if (m_frames.isEmpty())
        return std::nullopt;
    ImageFrame frame = m_frames.dequeue();
    decodeMore();
    return frame;
}

qsizetype FrameBuffer::bufferedBytes() const
{
    qsizetype total = 0;
    for (const ImageFrame& frame : m_frames)
        total += frame.image.sizeInBytes();
    return total;
}

void FrameBuffer::decodeMore()
{
    // With capacity 2 and two frames queued, nothing starts until take() dequeues one. After a
    // failure, decoding stays stopped.
    if (m_decoding || m_failed || m_frames.size() >= m_capacity)
        return;
    m_decoding = true;
    // If the buffer is destroyed before the result arrives, the guarded pointer turns null and the
    // frame is dropped.
    QPointer<FrameBuffer> self(this);
    std::shared_ptr<Decoder> decoder = m_decoder;
    QThreadPool::globalInstance()->start([self, decoder] {
        auto frame = decoder->next();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, frame = std::move(frame)]() mutable {
                if (self)
                    self->received(std::move(frame));
            },
            Qt::QueuedConnection);
    });
}

void FrameBuffer::received(std::expected<ImageFrame, QString> frame)
{
    m_decoding = false;
    if (!frame) {
        m_failed = true;
        emit failed(frame.error());
        return;
    }
    ++m_decoded;
    // A still needs no second frame. Read before telling anyone: a listener may take the frame.
    const bool animated = frame->duration.count() > 0;
    // frameAvailable fires only when the queue goes from empty to non-empty.
    const bool wasEmpty = m_frames.isEmpty();
    m_frames.enqueue(std::move(*frame));
    if (wasEmpty)
        emit frameAvailable();
    if (animated)
        decodeMore();
}
