#pragma once

#include <QImage>
#include <QWidget>

class QVideoFrame;
class QVideoSink;

// Shows the frames a media player hands to its sink, fitted inside the view on black. Painted
// like any widget, so it also shows on platforms without a native video surface.
class VideoFrameView : public QWidget
{
    Q_OBJECT
public:
    explicit VideoFrameView(QWidget* parent = nullptr);
    ~VideoFrameView() override;

    QVideoSink* videoSink() const { return m_sink; }
    // The frame on show; null before the first.
    const QImage& frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(const QVideoFrame& frame);

    QVideoSink* m_sink;
    QImage m_frame;
};
