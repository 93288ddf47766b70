/*
 * A checkable, auto-exclusive flat tab whose look is set through show(), which sets the icon,
 * background, checked state and focus policy together. Only the active tab takes Tab focus; the
 * others take focus only when clicked. Painting fills the background, or a faint white while
 * pressed on a clear background, then centres the icon and draws a focus ring when focused. Left
 * and Right emit moveFocus steps, mirrored right-to-left.
 */
#include "views/main/TabBarButton.h"

#include "views/kit/FocusRing.h"
#include "views/kit/NamedImage.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int iconSide = 40;
}

TabBarButton::TabBarButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setAutoExclusive(true); // one tab of the bar is checked: screen readers call them radio buttons
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(44, 44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::ClickFocus);
}

void TabBarButton::updateAppearance()
{
    // An active tab with no colour gets a clear background.
    if (isActive)
        show(iconActive, color.value_or(Qt::transparent), true);
    else
        showInactive();
}

void TabBarButton::showInactive()
{
    show(iconInactive, Qt::transparent, false);
}

void TabBarButton::show(const std::optional<QString>& image, const QColor& background, bool active)
{
    m_shownImage = image.value_or(QString());
    setIcon(NamedImage::icon(m_shownImage));
    m_background = background;
    setChecked(active);
    // The active tab joins the Tab chain with StrongFocus, and the others stay ClickFocus, so Tab
    // reaches the bar once.
    setFocusPolicy(active ? Qt::StrongFocus : Qt::ClickFocus);
    update();
}

void TabBarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), isDown() && m_background.alpha() == 0 ? QColor(255, 255, 255, 30) : m_background);
    // The icon is at most 40 px and 4 px less than the smaller side. A 44×44 tab gets 40, and a
    // tab 30 px high gets 26.
    const int side = qMin(iconSide, qMin(width(), height()) - 4);
    icon().paint(&painter, QRect((width() - side) / 2, (height() - side) / 2, side, side));
    if (hasFocus())
        FocusRing::paint(painter, rect());
}

void TabBarButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // In a right-to-left layout Left moves to the next button, which sits on the left.
        emit moveFocus(layoutDirection() == Qt::RightToLeft ? 1 : -1);
        return;
    case Qt::Key_Right:
        emit moveFocus(layoutDirection() == Qt::RightToLeft ? -1 : 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: // a radio button would pick its neighbour: the bar is one row
        // Calling QWidget directly skips QPushButton's handling of Up and Down.
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call): skips the buttons' arrow keys
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}
