#pragma once

#include <QAbstractButton>

// An invisible button laid over a picture: the tap target of a cell. It draws only a pressed tint
// and the focus ring; Enter and Space activate it.
class OverlayButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit OverlayButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {44, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
