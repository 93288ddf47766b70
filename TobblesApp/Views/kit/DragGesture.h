#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Watches a widget for the start of a drag: the left button of a mouse or pen pressed on it and moved
// the desktop's drag distance away while held.
class DragGesture : public QObject
{
    Q_OBJECT
public:
    explicit DragGesture(QWidget& watched);

signals:
    void started();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint m_pressedAt;
    bool m_pressed = false;
};
