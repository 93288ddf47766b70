#pragma once

#include <QToolButton>

// A button of the navigation bar: an icon from the interface images, named for screen readers,
// at least 44 × 44 so a finger finds it.
class BarButtonItem : public QToolButton
{
    Q_OBJECT
public:
    static constexpr int minimumSide = 44;

    BarButtonItem(const QString& imageName, const QString& accessibleName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
