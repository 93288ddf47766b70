#pragma once

#include <QAbstractButton>
#include <QTimer>

// An invisible button laid over a picture: the tap target of a cell. It draws only a pressed tint
// and the focus ring; Enter and Space activate it.
class OverlayButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit OverlayButton(QWidget* parent = nullptr);

    static constexpr std::chrono::milliseconds longPress {500};

    QSize sizeHint() const override { return {44, 44}; }

signals:
    // A right click, the Menu key (or Shift+F10), or a press held still for longPress (a touch
    // screen's right click).
    void menuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pressHeld();

    QTimer m_longPress;
    QPoint m_pressedAt; // global
};
