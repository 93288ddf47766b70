#include "views/images/AnimatedImageView.h"

#include "core/Logger.h"
#include "platform/ImageLoader.h"
#include "views/images/AnimationClock.h"
#include "views/images/FrameBudget.h"
#include "views/images/FrameBuffer.h"
#include "views/images/FrameCache.h"

#include <QPainter>

namespace {
// Qt spreads a smooth paint of 96 lines or more over threads of its own; for a view-sized image the
// hand-offs cost four times the painting, so it is painted in bands short enough to stay here.
constexpr int bandLines = 64;

QImage scaledInBands(const QImage& image, QSize pixels)
{
    QImage scaled(pixels, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int top = 0; top < pixels.height(); top += bandLines) {
        painter.setClipRect(0, top, pixels.width(), bandLines);
        painter.drawImage(QRect(QPoint(), pixels), image);
    }
    return scaled;
}
} // namespace

AnimatedImageView::AnimatedImageView(ImageLoader& loader, QWidget* parent)
    : AnimatedImageView(loader, AnimationClock::shared(), FrameBudget::shared(), parent)
{
}

AnimatedImageView::AnimatedImageView(ImageLoader& loader, AnimationClock& clock, FrameBudget& budget, QWidget* parent)
    : QWidget(parent)
    , m_loader(loader)
    , m_clock(clock)
    , m_budget(budget)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setInterval(keepDecoderFor);
    connect(&m_releaseTimer, &QTimer::timeout, this, &AnimatedImageView::release);
}

AnimatedImageView::~AnimatedImageView()
{
    listenToClock(false); // the loader lets go of this view's load itself, as it is destroyed
    shelveLoop();
}

void AnimatedImageView::setPlaceholder(const QImage& image)
{
    m_placeholder = image;
    update();
}

void AnimatedImageView::setBackdrop(const QColor& color)
{
    m_backdrop = color;
    update();
}

void AnimatedImageView::setImageUrl(const QUrl& url)
{
    // The address it already loads or plays, as a grid reloaded on every appearance gives again:
    // it plays on rather than start over (a failed load is tried again).
    if (url == m_url && !url.isEmpty() && (m_loading || m_coder))
        return;
    release();
    shelveLoop();
    dropLoop();
    m_data.clear();
    m_coder.reset();
    m_startMs.reset();
    m_canvas = QSize();
    m_url = url;
    const quint64 generation = ++m_generation;
    m_loading = !url.isEmpty();
    listenToClock(m_loading);
    update();
    if (!m_loading) {
        m_loader.cancelLoad(this);
        return;
    }
    m_loader.loadData(url, this, [this, generation](const std::optional<QByteArray>& data) {
        if (generation == m_generation) // an answer for an address this view no longer shows
            received(data);
    });
}

void AnimatedImageView::received(const std::optional<QByteArray>& data)
{
    m_loading = false;
    listenToClock(false);
    update();
    if (!data) {
        emit loadFailed();
        return;
    }
    for (const auto& coder : m_loader.coders()) {
        if (coder->canDecode(*data)) {
            m_coder = coder;
            break;
        }
    }
    if (!m_coder) {
        fail(QStringLiteral("no coder for these bytes"));
        return;
    }
    m_data = *data;
    play();
}

void AnimatedImageView::play()
{
    if (!m_coder || m_playing || !isInSight())
        return;
    m_releaseTimer.stop();
    m_keepRefused = false;
    m_playing = true;
    listenToClock(true);
    if (!m_kept)
        takeShelvedLoop();
    dropStaleLoop();
    // In sight its loop is not to be evicted, whole or still growing (one off the shelf is idle).
    if (m_kept)
        m_kept->setIdle(false);
    if (playsFromMemory()) {
        showDueFrame(m_clock.nowMs());
    } else {
        decode();
    }
}

// Starts the decoder, or wakes it, at the frame due now.
void AnimatedImageView::decode()
{
    if (!m_frames) {
        m_frames = std::make_unique<FrameBuffer>(m_coder, m_data, m_budget);
        connect(m_frames.get(), &FrameBuffer::frameAvailable, this, [this] { showDueFrame(m_clock.nowMs()); });
        connect(m_frames.get(), &FrameBuffer::failed, this, &AnimatedImageView::fail);
        connect(m_frames.get(), &FrameBuffer::passedOver, this, &AnimatedImageView::keep);
    }
    m_frames->setPicturesOfPassed(!m_keepRefused);
    m_frames->start(m_startMs ? m_clock.nowMs() - *m_startMs : 0);
}

void AnimatedImageView::stop()
{
    if (m_playing) {
        m_playing = false;
        if (m_frames) {
            m_frames->suspend();
            m_releaseTimer.start();
        }
        if (m_kept)
            m_kept->setIdle(true);
        m_fitted = QImage();
        m_keptFrame = QImage();
        m_keptIndex = -1;
    }
    listenToClock(m_loading);
}

void AnimatedImageView::release()
{
    m_playing = false;
    letDecoderGo();
    listenToClock(m_loading);
}

void AnimatedImageView::letDecoderGo()
{
    m_releaseTimer.stop();
    // The buffer may be the one telling us of its failure right now: let it finish first.
    if (m_frames) {
        m_frames->disconnect(this);
        m_frames.release()->deleteLater();
    }
}

// The loop kept and the frame shown from it go; the budget has them back.
void AnimatedImageView::dropLoop()
{
    m_kept.reset();
    m_keptFrame = QImage();
    m_keptIndex = -1;
}

// What a loop shows: the address, at the view's size in device pixels.
QString AnimatedImageView::loopKey() const
{
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    return m_url.toString() % u' ' % QString::number(pixels.width()) % u'x' % QString::number(pixels.height());
}

// A loop at the view's size goes on the budget's shelf for the next view to show the same address.
void AnimatedImageView::shelveLoop()
{
    if (!m_kept || m_kept->keptBytes() == 0 || !m_kept->holds(fittedPixels(m_canvas), devicePixelRatioF()))
        return;
    m_kept->setOrigin(m_startMs);
    m_budget.shelve(loopKey(), std::move(m_kept));
}

void AnimatedImageView::takeShelvedLoop()
{
    m_kept = m_budget.unshelve(loopKey());
    if (!m_kept)
        return;
    m_kept->setEvicted([this] { dropLoop(); });
    m_canvas = m_kept->canvas();
    m_startMs = m_kept->origin();
}

// Kept at another size, or for a screen of another pixel ratio: the decoder makes it again, and
// the frame shown stays, scaled, until the decoder's first one comes.
void AnimatedImageView::dropStaleLoop()
{
    if (!m_kept || m_kept->holds(fittedPixels(m_canvas), devicePixelRatioF()))
        return;
    m_kept.reset();
    if (m_playing)
        decode();
}

void AnimatedImageView::fail(const QString& reason)
{
    log().warning([&]() -> QString { return u"cannot play " % m_url.toString() % u": " % reason; });
    release();
    dropLoop();
    m_data.clear();
    m_coder.reset();
    update();
    emit loadFailed();
}

qsizetype AnimatedImageView::bufferedBytes() const
{
    return m_frames ? m_frames->bufferedBytes() : 0;
}

qsizetype AnimatedImageView::keptBytes() const
{
    return m_kept ? m_kept->keptBytes() : 0;
}

bool AnimatedImageView::playsFromMemory() const
{
    return m_kept && m_kept->isComplete();
}

QImage AnimatedImageView::currentImage() const
{
    const ImageFrame* shown = m_frames ? m_frames->shown() : nullptr;
    return shown ? shown->image : m_keptFrame;
}

int AnimatedImageView::currentFrameIndex() const
{
    const ImageFrame* shown = m_frames ? m_frames->shown() : nullptr;
    return shown ? shown->index : m_keptIndex;
}

void AnimatedImageView::tick(qint64 nowMs)
{
    if (m_loading) {
        m_spinnerAngle = (m_spinnerAngle + 12) % 360;
        update();
    } else if (!isInSight()) {
        stop();
    } else {
        showDueFrame(nowMs);
    }
}

void AnimatedImageView::showDueFrame(qint64 nowMs)
{
    if (!m_playing)
        return;
    dropStaleLoop();
    if (playsFromMemory()) {
        showKeptFrame(nowMs);
        return;
    }
    const bool first = !m_frames->shown() && m_keptIndex < 0;
    const bool advanced = m_frames->advanceTo(m_startMs ? nowMs - *m_startMs : 0);
    if (!m_frames) { // the frames passed over made the loop whole
        showKeptFrame(nowMs);
        return;
    }
    if (!advanced)
        return;
    if (!m_startMs)
        m_startMs = nowMs;
    m_keptFrame = QImage(); // the decoder has caught up
    m_keptIndex = -1;
    keep(*m_frames->shown());
    update();
    if (first)
        emit firstFrameShown();
}

void AnimatedImageView::showKeptFrame(qint64 nowMs)
{
    if (!m_startMs) // the loop was made whole before any frame was shown
        m_startMs = nowMs;
    const int index = m_kept->indexAt(nowMs - *m_startMs);
    if (index == m_keptIndex)
        return;
    const bool first = m_keptIndex < 0;
    m_keptFrame = m_kept->frame(index);
    m_keptIndex = index;
    update();
    if (first)
        emit firstFrameShown();
}

// A decoded frame, shown or passed over, joins the loop kept at the view's size; with the loop
// whole, the decoder goes and the loop plays from memory.
void AnimatedImageView::keep(const ImageFrame& frame)
{
    m_canvas = frame.image.size(); // what a kept frame is fitted from
    if (m_keepRefused)
        return;
    const QSize pixels = fittedPixels(m_canvas);
    if (!m_kept) {
        m_kept = std::make_unique<FrameCache>(
            m_budget, m_frames->frameCount(), m_canvas, pixels, devicePixelRatioF(), [this] { dropLoop(); });
    }
    const QImage& image = fitted(frame.image, pixels);
    if (!m_kept->add(frame.index, FrameBuffer::playedDuration(frame.duration), image)) {
        m_kept.reset();
        m_keepRefused = true;
        m_frames->setPicturesOfPassed(false);
        return;
    }
    if (!m_kept->isComplete())
        return;
    m_keptFrame = image;
    m_keptIndex = frame.index;
    letDecoderGo();
}

// The size in device pixels an image of this size is shown at: as large as fits, its shape kept.
QSize AnimatedImageView::fittedPixels(QSize imageSize) const
{
    return (QSizeF(imageSize.scaled(size(), Qt::KeepAspectRatio)) * devicePixelRatioF()).toSize();
}

// Each image is scaled once to the size it is shown at and then copied on every paint, which costs
// a fiftieth of a scaled paint.
const QImage& AnimatedImageView::fitted(const QImage& image, QSize pixels)
{
    const qreal ratio = devicePixelRatioF();
    if (image.size() == pixels && image.devicePixelRatio() == ratio)
        return image;
    if (image.cacheKey() != m_fittedFrom || m_fitted.size() != pixels || m_fitted.devicePixelRatio() != ratio) {
        m_fitted = scaledInBands(image, pixels);
        m_fitted.setDevicePixelRatio(ratio);
        m_fittedFrom = image.cacheKey();
    }
    return m_fitted;
}

// Nothing of it can be seen: hidden, in a minimised window, or clipped away by a scroll area.
bool AnimatedImageView::isInSight() const
{
    return isVisible() && !window()->isMinimized() && !visibleRegion().isEmpty();
}

void AnimatedImageView::listenToClock(bool listen)
{
    if (listen == m_listening)
        return;
    m_listening = listen;
    if (listen) {
        m_clock.subscribe(this);
        connect(&m_clock, &AnimationClock::tick, this, &AnimatedImageView::tick);
    } else {
        m_clock.unsubscribe(this);
        disconnect(&m_clock, &AnimationClock::tick, this, &AnimatedImageView::tick);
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
    play(); // scrolled back into sight, or the window shown again
    QPainter painter(this);
    const QImage current = currentImage();
    const QImage& image = current.isNull() ? m_placeholder : current;
    if (!current.isNull() && m_backdrop.isValid())
        painter.fillRect(rect(), m_backdrop);
    if (!image.isNull()) {
        const QSize shape = current.isNull() ? image.size() : m_canvas; // a kept frame has the view's size already
        const QSize size = shape.scaled(this->size(), Qt::KeepAspectRatio);
        painter.drawImage(
            QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), fitted(image, fittedPixels(shape)));
    }
    if (m_loading) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x9e9e9e), 3, Qt::SolidLine, Qt::RoundCap));
        const int side = std::min(24, std::min(width(), height()) / 3);
        const QRect spinner(width() / 2 - side / 2, height() / 2 - side / 2, side, side);
        painter.drawArc(spinner, -m_spinnerAngle * 16, 270 * 16);
    }
}
