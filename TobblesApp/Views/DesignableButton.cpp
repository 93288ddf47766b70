/*
 * A flat button painted by hand: its layer's background in its colour, darker while pressed, then
 * the style's icon and title, then a focus ring.
 */
#include "views/DesignableButton.h"

#include "views/FocusRing.h"
#include "views/Layer.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

DesignableButton::DesignableButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

void DesignableButton::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void DesignableButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // darker(115) divides the colour's value by 1.15, so a value of 230 shows as 200 while the
    // button is held down.
    Layer::of(*this).paintBackground(painter, isDown() ? m_backgroundColor.darker(115) : m_backgroundColor);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus())
        FocusRing::paint(painter, rect());
}
