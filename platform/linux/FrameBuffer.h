#pragma once

#include "platform/ImageCoder.h"

#include <QByteArray>
#include <QObject>
#include <QQueue>

#include <memory>

class WebPAnimation;

// The few decoded frames ahead of a playing view. Decoding runs on the thread pool, one frame at
// a time, with one decoder that loops; the compressed bytes are all that is kept beyond that.
class FrameBuffer : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultCapacity = 2;

    explicit FrameBuffer(QByteArray data, int capacity = defaultCapacity, QObject* parent = nullptr);
    ~FrameBuffer() override;

    void start();
    bool isEmpty() const { return m_frames.isEmpty(); }
    // The next frame; frees its slot, so decoding goes on.
    std::optional<ImageFrame> take();
    qsizetype bufferedBytes() const;
    // Frames decoded since the start, across loops.
    int decodedCount() const { return m_decoded; }

signals:
    void frameAvailable();
    void failed(const QString& reason);

private:
    struct Decoder;
    void decodeMore();
    void received(std::expected<ImageFrame, QString> frame);

    std::shared_ptr<Decoder> m_decoder;
    int m_capacity;
    bool m_decoding = false;
    bool m_failed = false;
    int m_decoded = 0;
    QQueue<ImageFrame> m_frames;
};
