#include "media/VideoFrameView.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

VideoFrameView::VideoFrameView(QWidget* parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoFrameView::showFrame);
}

// The sink, our child, goes after this part of us: a player stopping as it goes hands it one more
// (empty) frame, which must not reach a view that is no longer one.
VideoFrameView::~VideoFrameView()
{
    m_sink->disconnect(this);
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
    const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, m_frame);
}
