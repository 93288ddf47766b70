/*
 * Drives one widget from an address to played frames. setImageUrl starts a load, received keeps
 * the compressed bytes, play builds a FrameBuffer from them, and advance, fed by the shared clock,
 * swaps in each frame when its time is up. The clock is listened to while loading, to turn the
 * spinner, and while frames play. Hiding drops the frames but keeps the bytes, so showing again
 * decodes them from the start.
 */
#include "linux/AnimatedImageView.h"

#include "linux/AnimationClock.h"
#include "linux/FrameBuffer.h"
#include "platform/ImageLoader.h"

#include <QPainter>

AnimatedImageView::AnimatedImageView(ImageLoader& loader, QWidget* parent)
    : QWidget(parent)
    , m_loader(loader)
{
    // Not opaque: a fitted image can leave borders that the background must fill.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

AnimatedImageView::~AnimatedImageView()
{
    // The clock keeps a pointer to each subscriber; without this, it would keep this view's
    // pointer after destruction.
    listenToClock(false);
}

void AnimatedImageView::setPlaceholder(const QImage& image)
{
    m_placeholder = image;
    update();
}

void AnimatedImageView::setImageUrl(const QUrl& url)
{
    stop();
    m_data.clear();
    m_url = url;
    // Each call takes a new generation; an answer for an earlier call sees a higher number and is
    // dropped.
    const quint64 generation = ++m_generation;
    m_loading = !url.isEmpty();
    listenToClock(m_loading);
    update();
    if (!m_loading)
        return;
    m_loader.loadData(url, this, [this, generation](const std::optional<QByteArray>& data) {
        if (generation == m_generation) // an answer for an address this view no longer shows
            received(data);
    });
}

void AnimatedImageView::received(const std::optional<QByteArray>& data)
{
    m_loading = false;
    if (!data) {
        listenToClock(false);
        update();
        emit loadFailed();
        return;
    }
    m_data = *data;
    // While hidden, the bytes wait for showEvent to play them.
    if (isVisible())
        play();
    else
        listenToClock(false);
}

void AnimatedImageView::play()
{
    if (m_data.isEmpty() || m_frames)
        return;
    m_frames = std::make_unique<FrameBuffer>(m_data);
    // Only the first frame is taken at once, so it does not wait for a tick; later frames follow
    // the clock.
    connect(m_frames.get(), &FrameBuffer::frameAvailable, this, [this] {
        if (m_current.image.isNull())
            advance(AnimationClock::shared().nowMs());
    });
    connect(m_frames.get(), &FrameBuffer::failed, this, [this] {
        stop();
        update();
        emit loadFailed();
    });
    listenToClock(true);
    m_frames->start();
}

void AnimatedImageView::stop()
{
    dropFrames();
    m_current = {};
    // A load in flight still needs ticks to turn the spinner.
    listenToClock(m_loading);
}

void AnimatedImageView::dropFrames()
{
    // The buffer may be the one telling us about a frame right now: let it finish first.
    if (m_frames)
        m_frames.release()->deleteLater();
}

bool AnimatedImageView::isAnimating() const
{
    return m_frames != nullptr;
}

qsizetype AnimatedImageView::bufferedBytes() const
{
    return (m_frames ? m_frames->bufferedBytes() : 0) + m_current.image.sizeInBytes();
}

void AnimatedImageView::advance(qint64 nowMs)
{
    if (m_loading) {
        // 12 degrees per tick: one full turn every 30 ticks.
        m_spinnerAngle = (m_spinnerAngle + 12) % 360;
        update();
        return;
    }
    if (!m_frames || (!m_current.image.isNull() && nowMs < m_nextFrameAtMs))
        return;
    auto next = m_frames->take();
    if (!next)
        return; // the decoder is behind; this frame stays a little longer
    const bool first = m_current.image.isNull();
    m_current = std::move(*next);
    // A frame shorter than one clock interval still stays up for a whole interval.
    m_nextFrameAtMs = nowMs + std::max<qint64>(m_current.duration.count(), AnimationClock::interval.count());
    update();
    if (first)
        emit firstFrameShown();
    if (m_current.duration.count() == 0) {
        dropFrames(); // a still: nothing more to decode
        listenToClock(false);
    }
}

void AnimatedImageView::listenToClock(bool listen)
{
    // The guard keeps subscribe and connect from running twice, which would call advance twice per
    // tick.
    if (listen == m_listening)
        return;
    m_listening = listen;
    auto& clock = AnimationClock::shared();
    if (listen) {
        clock.subscribe(this);
        connect(&clock, &AnimationClock::tick, this, &AnimatedImageView::advance);
    } else {
        clock.unsubscribe(this);
        disconnect(&clock, &AnimationClock::tick, this, &AnimatedImageView::advance);
    }
}

void AnimatedImageView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    play();
}

void AnimatedImageView::hideEvent(QHideEvent* event)
{
    stop();
    QWidget::hideEvent(event);
}

void AnimatedImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& image = m_current.image.isNull() ? m_placeholder : m_current.image;
    if (!image.isNull()) {
        // A 200×100 image in a 100×100 view fits as 100×50 and is drawn at (0, 25).
        QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, image);
    }
    if (m_loading) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x9e9e9e), 3, Qt::SolidLine, Qt::RoundCap));
        // At most 24 pixels, or a third of the smaller side below that. Arc angles are in
        // sixteenths of a degree, and the negative start turns the 270-degree arc clockwise as the
        // angle grows.
        const int side = std::min(24, std::min(width(), height()) / 3);
        const QRect spinner(width() / 2 - side / 2, height() / 2 - side / 2, side, side);
        painter.drawArc(spinner, -m_spinnerAngle * 16, 270 * 16);
    }
}
