#pragma once

#include <QLabel>

// A label that paints its layer (background, rounded corners, border) under its text.
class DesignableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DesignableLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
