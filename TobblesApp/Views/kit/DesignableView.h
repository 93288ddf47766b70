#pragma once

#include <QWidget>

// A view that paints its layer: background, rounded corners and border.
class DesignableView : public QWidget
{
    Q_OBJECT
public:
    explicit DesignableView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
