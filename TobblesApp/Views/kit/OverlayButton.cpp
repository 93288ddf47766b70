/*
 * Turns presses on an invisible overlay into clicks or menu requests: a left press starts a
 * one-shot timer, which a drag past the start-drag distance, a release or a context menu stops; if
 * it fires, the press ends without a click and menuRequested carries the press point. Enter and
 * the Menu key reach the same signals from the keyboard.
 */
#include "views/kit/OverlayButton.h"

#include "views/kit/FocusRing.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

OverlayButton::OverlayButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(longPress);
    connect(&m_longPress, &QTimer::timeout, this, &OverlayButton::pressHeld);
}

void OverlayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isDown())
        painter.fillRect(rect(), QColor(0, 0, 0, 40));
    if (hasFocus())
        FocusRing::paint(painter, rect(), 10);
}

void OverlayButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick shows the pressed tint briefly before clicking, as Space does.
        animateClick();
        return;
    }
    // Qt turns neither the Menu key nor Shift+F10 into a context menu event by itself.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        // With no pointer position, the menu opens at the button's centre.
        emit menuRequested(mapToGlobal(rect().center()));
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void OverlayButton::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click is the menu already; a pending hold must not open it a second time.
    m_longPress.stop();
    emit menuRequested(event->globalPos());
}

void OverlayButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressedAt = event->globalPosition().toPoint();
        m_longPress.start();
    }
    QAbstractButton::mousePressEvent(event);
}

void OverlayButton::mouseMoveEvent(QMouseEvent* event)
{
    // Manhattan distance from the press, e.g. 3 right and 8 down is 11; at or past the drag
    // distance the hold is cancelled.
    if ((event->globalPosition().toPoint() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
        m_longPress.stop();
    QAbstractButton::mouseMoveEvent(event);
}

void OverlayButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_longPress.stop();
    QAbstractButton::mouseReleaseEvent(event);
}

// The press became the menu: its release must not also pick the cell.
void OverlayButton::pressHeld()
{
    setDown(false);
    emit menuRequested(m_pressedAt);
}
