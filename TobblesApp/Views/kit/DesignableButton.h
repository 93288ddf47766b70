#pragma once

#include <QPushButton>

// A flat button that paints its layer (background, rounded corners, border), then
// its icon and title, and a focus ring when it has keyboard focus.
class DesignableButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DesignableButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
