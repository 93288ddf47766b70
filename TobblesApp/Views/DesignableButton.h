#pragma once

#include <QColor>
#include <QPushButton>

// A flat button that paints its layer's corners and border around its background colour, then
// its icon and title, and a focus ring when it has keyboard focus.
class DesignableButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DesignableButton(QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor = Qt::transparent;
};
