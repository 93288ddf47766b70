#include "views/kit/DragGesture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

DragGesture::DragGesture(QWidget& watched)
    : QObject(&watched)
{
    watched.installEventFilter(this);
}

bool DragGesture::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A finger moving over the grid scrolls it, and a held one opens the menu: only a mouse
        // or a pen drags.
        m_pressed = press->button() == Qt::LeftButton && press->source() == Qt::MouseEventNotSynthesized;
        m_pressedAt = press->globalPosition().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool far
            = (move->globalPosition().toPoint() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance();
        if (m_pressed && (move->buttons() & Qt::LeftButton) && far) {
            m_pressed = false;
            emit started();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        break;
    default:
        break;
    }
    return false;
}
