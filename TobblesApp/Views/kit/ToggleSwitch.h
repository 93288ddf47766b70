#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track with a knob, checkable, with a 44 px tall tap target. Space,
// Enter or a tap flips it. tag says what the switch stands for.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    int tag = -1;

    QSize sizeHint() const override { return {60, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
