#pragma once

#include "platform/ImageCoder.h"

#include <QByteArray>
#include <QObject>
#include <QQueue>

#include <memory>

class FrameBudget;

// The decoded frames of a playing view: the one it shows and a few ahead, each paid for from the
// shared frame budget, as is the decoder's canvases from the first frame on. Decoding runs on the thread pool, batched
// with other views', with one decoder that loops and passes over the frames whose time is gone; the compressed bytes
// are all that is kept beyond that.
//
// Times are on the animation's own time line: milliseconds since its first frame began, running
// on across loops.
class FrameBuffer : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultAhead = 2;
    // A decoder builds each frame on a canvas of its own beside the one before (libwebp's does).
    static constexpr int canvasesPerDecoder = 2;

    // Browsers play a frame of 10 ms or less for 100 ms, and files made for them count on it.
    static std::chrono::milliseconds playedDuration(std::chrono::milliseconds stored);

    FrameBuffer(std::shared_ptr<const ImageCoder> coder, QByteArray data, FrameBudget& budget, int ahead = defaultAhead,
        QObject* parent = nullptr);
    ~FrameBuffer() override;

    // Starts, or goes on after suspend(), with the frame due at this time.
    void start(qint64 time);
    // Frees every frame and decodes no more, but keeps the decoder where it is.
    void suspend();
    // Shows the frame due at this time when it is here, dropping those whose time has passed, and
    // decodes on; true when the frame shown changed.
    bool advanceTo(qint64 time);
    const ImageFrame* shown() const { return m_shown ? &m_shown->frame : nullptr; }
    // From the header, once started; 0 before.
    int frameCount() const { return m_header.frameCount; }
    // Frames whose time is gone before they are reached are decoded as pictures and told of with
    // passedOver, for a listener that keeps them, rather than only decoded as far as the next needs.
    void setPicturesOfPassed(bool pictures) { m_picturesOfPassed = pictures; }
    qsizetype bufferedBytes() const;

signals:
    // A frame came while none was shown.
    void frameAvailable();
    // A decoded frame dropped unseen, its time gone.
    void passedOver(const ImageFrame& frame);
    void failed(const QString& reason);

private:
    struct Decoder;
    struct Timed
    {
        ImageFrame frame;
        qint64 start = 0;
        qint64 end = 0;
    };

    bool readHeader();
    void decodeMore();
    bool reserve();
    void received(DecodeResult<QList<Timed>> frames, const QList<ImageFrame>& passed, quint64 epoch);
    void drop(int frames);
    void giveBack(int frames);
    void fail(const QString& reason);

    std::shared_ptr<Decoder> m_decoder;
    FrameBudget& m_budget;
    ImageHeader m_header;
    qsizetype m_frameBytes = 0;
    qsizetype m_decoderBytes = 0;
    bool m_decoderPaid = false;
    int m_ahead;
    qint64 m_target = 0;
    int m_held = 0; // frames paid for: shown, queued and in the making
    int m_inFlight = 0;
    quint64 m_epoch = 0;
    bool m_suspended = false;
    bool m_picturesOfPassed = false;
    bool m_failed = false;
    std::optional<Timed> m_shown;
    QQueue<Timed> m_queue;
};
