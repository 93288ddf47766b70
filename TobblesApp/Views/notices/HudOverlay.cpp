/*
 * Shows the window's notices in an overlay that covers the whole window: a spinner while work
 * runs, or a timed tick or cross with a title and subtitle. showProgress and flash both store
 * their text and call present, which sizes the overlay to the window, shows it and tells screen
 * readers. hide stops both timers and resets the content, which makes paintEvent draw nothing. An
 * event filter on the window keeps the overlay its size. boxRect centres the box between the
 * leading and trailing margins.
 */
#include "views/notices/HudOverlay.h"

#include "views/kit/Appearance.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Side of the square box used when there is no title.
constexpr int boxSide = 120;
// Box width wanted once a title is shown.
constexpr int labelledWidth = 220;
// Side of the square the spinner, tick or cross is drawn in.
constexpr int symbolSide = 44;

// AT-SPI tells screen readers of a notification that starts showing: that is how a notice is heard.
QAccessibleInterface* accessibleNotice(const QString& className, QObject* object)
{
    // The class name is the Qt class name of the object asked about; returning nullptr for any
    // other class leaves it to the other factories.
    if (className != QLatin1String("HudOverlay") || !object->isWidgetType())
        return nullptr;
    // The Notification role is what makes screen readers treat the overlay's showing as a notice.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}
} // namespace

HudOverlay::HudOverlay(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("hud"));
    // Clicks and taps reach the window beneath, even while a notice covers it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is filled, so only the painted box hides the window.
    setAttribute(Qt::WA_NoSystemBackground);
    // The function-local static runs once per process, so the factory is installed once however
    // many overlays are made.
    [[maybe_unused]] static const bool noticeFactoryInstalled = (QAccessible::installFactory(accessibleNotice), true);
    // A child widget is shown along with its parent, so the overlay is hidden here until present
    // shows it.
    QWidget::hide();
    // Lets eventFilter follow the window's resizes.
    window->installEventFilter(this);
    setGeometry(window->rect());
    // Each tick turns the ring by 30°: 12 ticks of 50 ms, one turn every 600 ms.
    m_spinner.setInterval(50);
    connect(&m_spinner, &QTimer::timeout, this, [this] {
        m_spinnerAngle = (m_spinnerAngle + 30) % 360;
        update();
    });
    // Single-shot, so a flash hides itself once, after its duration.
    m_flashEnd.setSingleShot(true);
    connect(&m_flashEnd, &QTimer::timeout, this, &HudOverlay::hide);
}

void HudOverlay::showProgress()
{
    // With no title the box stays square, and spokenTitle falls back to the progress wording.
    m_title.clear();
    m_subtitle.clear();
    present(Content::progress);
    // With reduced motion the timer never starts, and the ring stays drawn at its last angle.
    if (!Appearance::shared().reducesMotion()) // a still ring asks for less motion
        m_spinner.start();
}

void HudOverlay::hide()
{
    m_spinner.stop();
    m_flashEnd.stop();
    // With no content, paintEvent draws nothing, even before the widget is hidden.
    m_content = Content::none;
    QWidget::hide();
}

bool HudOverlay::isVisible() const
{
    // Delegates to QWidget, so the Hud interface reports the widget's real visibility.
    return QWidget::isVisible();
}

void HudOverlay::flash(Kind kind, const std::optional<QString>& title, const std::optional<QString>& subtitle,
    std::chrono::milliseconds duration)
{
    m_spinner.stop();
    m_title = title.value_or(QString());
    // A subtitle is kept only together with a title: flash(success, nullopt, "x") shows no text,
    // and the box stays square.
    m_subtitle = title ? subtitle.value_or(QString()) : QString();
    present(kind == Kind::success ? Content::success : Content::error);
    // start restarts a timer that is already running, so a new flash gets its whole duration.
    m_flashEnd.start(duration);
}

void HudOverlay::setMargins(double leading, double trailing)
{
    m_leading = leading;
    m_trailing = trailing;
    // The margins only move the box, which is recomputed at paint time.
    update();
}

void HudOverlay::present(Content content)
{
    // Read before show(), which would make it true.
    const bool replacing = QWidget::isVisible();
    m_content = content;
    // Name and description are set before showing, so the announcement carries the new notice's
    // words.
    setAccessibleName(spokenTitle());
    setAccessibleDescription(m_subtitle);
    // Refits to the window in case it changed while the overlay was hidden.
    setGeometry(parentWidget()->rect());
    // Puts the overlay above sibling widgets that were added after it.
    raise();
    show();
    update();
    // Showing tells screen readers of a new notice; one that replaces another on screen is new too.
    if (replacing) {
        // On an overlay that is already visible, show() does nothing, so the show event is sent by
        // hand.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QString HudOverlay::spokenTitle() const
{
    // A given title always wins over the symbol's meaning.
    if (!m_title.isEmpty())
        return m_title;
    switch (m_content) {
    case Content::progress:
        return tr("Working…");
    case Content::success:
        return tr("Done");
    case Content::error:
        return tr("Error");
    case Content::none:
        break;
    }
    return {};
}

bool HudOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent's resizes matter; the base result is returned, so the window still gets the
    // event.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QRect HudOverlay::boxRect() const
{
    // Width between the margins, for example 400 − (20 + 20) = 360.
    const int available = width() - static_cast<int>(m_leading + m_trailing);
    const int wanted = m_title.isEmpty() ? boxSide : labelledWidth;
    // With a title in 360 px the box is min(220, 360) = 220 wide; in 50 px it is the floor max(60,
    // 50) = 60, which overhangs the space.
    const int boxWidth = std::max(boxSide / 2, std::min(wanted, available));
    // 120 tall without a title, 130 with a title only, 160 with both, leaving room for one or two
    // text lines.
    const int boxHeight = m_title.isEmpty() ? boxSide : boxSide + (m_subtitle.isEmpty() ? 10 : 40);
    // Centres the box in the space between the margins; with 400 px available and a 120 px box,
    // left = leading + 140.
    const int left = static_cast<int>(m_leading) + (available - boxWidth) / 2;
    return {left, (height() - boxHeight) / 2, boxWidth, boxHeight};
}

void HudOverlay::paintEvent(QPaintEvent*)
{
    // Nothing is drawn after hide() or before the first notice.
    if (m_content == Content::none)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = boxRect();
    painter.setPen(Qt::NoPen);
    // Near-black with alpha 220, so the window shows faintly through the box.
    painter.setBrush(QColor(20, 20, 24, 220));
    painter.drawRoundedRect(box, 14, 14);

    // The symbol is centred horizontally, 24 px below the box's top.
    const QRectF symbolArea(box.center().x() - symbolSide / 2.0, box.top() + 24, symbolSide, symbolSide);
    paintSymbol(painter, symbolArea);

    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The title band starts 12 px under the symbol, inset 8 px each side; the subtitle goes in the
    // next 24 px band.
    const QRect textArea(box.left() + 8, static_cast<int>(symbolArea.bottom()) + 12, box.width() - 16, 24);
    painter.drawText(textArea, Qt::AlignCenter, m_title);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(textArea.translated(0, 24), Qt::AlignCenter | Qt::TextWordWrap, m_subtitle);
}

void HudOverlay::paintSymbol(QPainter& painter, const QRectF& area) const
{
    // One rounded white pen for all three symbols; NoBrush keeps the arc and tick unfilled.
    QPen pen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    switch (m_content) {
    case Content::progress:
        painter.setPen(pen);
        // Angles are in sixteenths of a degree; a growing angle moves the start clockwise, and the
        // 270° span leaves a quarter gap.
        painter.drawArc(area, -m_spinnerAngle * 16, 270 * 16);
        break;
    case Content::success: {
        painter.setPen(pen);
        QPainterPath tick;
        // The tick runs from the left middle, down to near the bottom, then up to the top right,
        // as fractions of the area.
        tick.moveTo(area.left() + area.width() * 0.15, area.center().y());
        tick.lineTo(area.left() + area.width() * 0.42, area.bottom() - area.height() * 0.2);
        tick.lineTo(area.right() - area.width() * 0.1, area.top() + area.height() * 0.15);
        painter.drawPath(tick);
        break;
    }
    case Content::error:
        painter.setPen(pen);
        // Each diagonal of the cross is inset 8 px from the corners.
        painter.drawLine(area.topLeft() + QPointF(8, 8), area.bottomRight() - QPointF(8, 8));
        painter.drawLine(area.topRight() + QPointF(-8, 8), area.bottomLeft() + QPointF(8, -8));
        break;
    case Content::none:
        break;
    }
}
