#include "views/images/FrameBuffer.h"

#include "views/images/DecodeBatch.h"
#include "views/images/FrameBudget.h"

#include <QPointer>

using std::chrono::milliseconds;

// Shared with the decoding task, so a view that goes away mid-frame leaves it nothing dangling.
struct FrameBuffer::Decoder
{
    std::shared_ptr<const ImageCoder> coder;
    QByteArray data;
    std::unique_ptr<FrameDecoder> frames; // opened by the first task
    QList<milliseconds> durations; // played, by index; from the header, else learnt in the first loop
    int index = 0; // of the next frame
    qint64 time = 0; // when the next frame starts

    qint64 loopLength() const
    {
        if (durations.size() < frames->header().frameCount)
            return 0;
        qint64 total = 0;
        for (const milliseconds duration : durations)
            total += duration.count();
        return total;
    }

    void moveOn(milliseconds duration)
    {
        time += duration.count();
        index = (index + 1) % frames->header().frameCount;
    }

    // When the loop the next frame belongs to began.
    qint64 loopStart() const
    {
        qint64 start = time;
        for (int i = 0; i < index; ++i)
            start -= durations[i].count();
        return start;
    }

    // At the first frame; why not, when the bytes cannot be opened.
    std::optional<DecodeError> open()
    {
        auto opened = coder->open(data);
        if (!opened)
            return opened.error();
        frames = std::move(*opened);
        index = 0;
        return std::nullopt;
    }

    // A frame due in a later loop is reached from that loop's first frame, the one a decoder can
    // start from: whole loops and the rest of this one pass without decoding.
    std::optional<DecodeError> startLoopOf(qint64 target)
    {
        const qint64 loop = loopLength();
        if (loop == 0 || target - loopStart() < loop)
            return std::nullopt;
        const qint64 start = loopStart();
        if (index > 0)
            if (auto error = open())
                return error;
        time = start + (target - start) / loop * loop;
        return std::nullopt;
    }

    // The first frame still showing at target; those over by then are decoded only as far as the
    // frames after them need, or, given a list, as pictures into it.
    DecodeResult<Timed> next(qint64 target, QList<ImageFrame>* passed)
    {
        if (!frames) {
            if (const auto error = open())
                return *error;
            if (durations.isEmpty()) // a still opens again each time it comes back into sight
                for (const milliseconds duration : frames->header().durations)
                    durations.append(playedDuration(duration));
        }
        if (const auto error = startLoopOf(target))
            return *error;
        for (;;) {
            if (index < durations.size() && time + durations[index].count() <= target && !passed) {
                if (const auto skipped = frames->skipFrame(); !skipped)
                    return skipped.error();
                moveOn(durations[index]);
                continue;
            }
            auto frame = frames->nextFrame();
            if (!frame)
                return frame.error();
            const milliseconds played = playedDuration(frame->duration);
            if (index == durations.size()) // frames come in order from the first, so it is the next one
                durations.append(played);
            Timed timed {std::move(*frame), time, time + played.count()};
            moveOn(played);
            if (timed.end > target)
                return timed;
            if (passed)
                passed->append(std::move(timed.frame));
        }
    }
};

milliseconds FrameBuffer::playedDuration(milliseconds stored)
{
    return stored <= milliseconds(10) ? milliseconds(100) : stored;
}

FrameBuffer::FrameBuffer(
    std::shared_ptr<const ImageCoder> coder, QByteArray data, FrameBudget& budget, int ahead, QObject* parent)
    : QObject(parent)
    , m_decoder(std::make_shared<Decoder>())
    , m_budget(budget)
    , m_ahead(ahead)
{
    m_decoder->coder = std::move(coder);
    m_decoder->data = std::move(data);
}

FrameBuffer::~FrameBuffer()
{
    m_budget.release(m_held * m_frameBytes + (m_decoderPaid ? m_decoderBytes : 0));
    m_budget.leave(this);
}

void FrameBuffer::start(qint64 time)
{
    m_suspended = false;
    m_target = time;
    if (m_frameBytes == 0 && !readHeader())
        return;
    decodeMore();
}

bool FrameBuffer::readHeader()
{
    auto header = m_decoder->coder->inspectForPlaying(m_decoder->data);
    if (!header) {
        fail(header.error().message);
        return false;
    }
    m_header = std::move(*header);
    m_frameBytes = qsizetype(m_header.canvas.width()) * m_header.canvas.height() * 4;
    m_decoderBytes = canvasesPerDecoder * m_frameBytes;
    if (m_frameBytes + m_decoderBytes > m_budget.limit()) {
        fail(QStringLiteral("a frame and its decoder's %1 bytes are more than the whole frame budget")
                 .arg(m_frameBytes + m_decoderBytes));
        return false;
    }
    return true;
}

void FrameBuffer::suspend()
{
    m_suspended = true;
    ++m_epoch; // what is being decoded now comes too late
    const int frames = (m_shown ? 1 : 0) + int(m_queue.size());
    m_shown.reset();
    m_queue.clear();
    giveBack(frames);
    m_budget.leave(this);
}

bool FrameBuffer::advanceTo(qint64 time)
{
    m_target = time;
    int stale = 0;
    while (m_queue.size() > stale && m_queue[stale].end <= time)
        ++stale;
    // Late frames are dropped, as video players do; but a view with nothing shows the latest.
    if (stale == m_queue.size() && stale > 0 && !m_shown)
        --stale;
    drop(stale);
    const bool due = !m_queue.isEmpty() && m_queue.head().start <= time;
    if (due) {
        if (m_shown)
            giveBack(1);
        m_shown = m_queue.dequeue();
    }
    decodeMore();
    return due;
}

qsizetype FrameBuffer::bufferedBytes() const
{
    return (m_shown ? m_shown->frame.image.sizeInBytes() : 0) + m_queue.size() * m_frameBytes;
}

void FrameBuffer::drop(int frames)
{
    for (int i = 0; i < frames; ++i)
        emit passedOver(m_queue.dequeue().frame);
    giveBack(frames);
}

void FrameBuffer::giveBack(int frames)
{
    m_budget.release(frames * m_frameBytes);
    m_held -= frames;
}

// Once the frames ahead are used up, one task decodes the next few: half the trips between threads.
void FrameBuffer::decodeMore()
{
    if (m_inFlight > 0 || m_failed || m_suspended || m_frameBytes == 0 || !m_queue.isEmpty())
        return;
    const int wanted = m_header.frameCount == 1 ? 1 : 1 + m_ahead; // a still needs its one frame
    while (m_held < wanted && reserve())
        ++m_inFlight;
    if (m_inFlight == 0)
        return; // the budget is spent; the next advance asks again
    QPointer<FrameBuffer> self(this);
    DecodeBatch::shared().add([self, decoder = m_decoder, target = m_target, count = m_inFlight, epoch = m_epoch,
                                  picturesOfPassed = m_picturesOfPassed]() -> std::function<void()> {
        DecodeResult<QList<Timed>> frames {QList<Timed>()};
        QList<ImageFrame> passed; // not paid for: they live only until the main thread has told of them
        for (int i = 0; i < count && frames; ++i) {
            auto frame = decoder->next(target, picturesOfPassed ? &passed : nullptr);
            if (frame)
                frames->append(std::move(*frame));
            else
                frames = frame.error();
        }
        return [self, frames = std::move(frames), passed = std::move(passed), epoch]() mutable {
            if (self)
                self->received(std::move(frames), passed, epoch);
        };
    });
}

// The first frame brings the decoder's canvases with it; they stay paid for until the buffer goes.
bool FrameBuffer::reserve()
{
    if (m_held > 0) {
        const bool granted = m_budget.acquireAhead(m_frameBytes);
        m_held += granted ? 1 : 0;
        return granted;
    }
    if (!m_budget.acquireFirst(this, m_frameBytes + (m_decoderPaid ? 0 : m_decoderBytes)))
        return false;
    m_decoderPaid = true;
    m_held = 1;
    return true;
}

void FrameBuffer::received(DecodeResult<QList<Timed>> frames, const QList<ImageFrame>& passed, quint64 epoch)
{
    const int count = std::exchange(m_inFlight, 0);
    if (!frames) {
        giveBack(count);
        fail(frames.error().message);
        return;
    }
    if (epoch != m_epoch) {
        giveBack(count);
        decodeMore();
        return;
    }
    for (const ImageFrame& frame : passed)
        emit passedOver(frame);
    m_queue.append(std::move(*frames));
    if (m_header.frameCount == 1)
        m_decoder->frames.reset(); // a still frees its decoder while shown; back in sight it opens again
    if (!m_shown)
        emit frameAvailable();
}

void FrameBuffer::fail(const QString& reason)
{
    m_failed = true;
    // Told from the event loop, so a listener may delete the buffer.
    QMetaObject::invokeMethod(
        this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
}
