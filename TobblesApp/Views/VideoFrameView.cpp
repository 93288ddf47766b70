/*
 * Shows the frames delivered to its own QVideoSink: each valid frame becomes an image, painted as
 * large as fits and centred on black.
 */
#include "views/VideoFrameView.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

VideoFrameView::VideoFrameView(QWidget* parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this))
{
    // paintEvent fills every pixel with black first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoFrameView::showFrame);
}

void VideoFrameView::showFrame(const QVideoFrame& frame)
{
    // An invalid frame (the player stopped) keeps the last picture.
    if (!frame.isValid())
        return;
    m_frame = frame.toImage();
    update();
}

void VideoFrameView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // For example, a 1920x1080 frame in a 400x400 view is drawn at 400x225, starting at y 87.
    const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, m_frame);
}
