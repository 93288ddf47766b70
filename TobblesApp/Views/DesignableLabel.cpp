/*
 * A label that paints its layer's background in its own colour beneath the usual label content.
 */
#include "views/DesignableLabel.h"

#include "views/Layer.h"

#include <QPainter>

DesignableLabel::DesignableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void DesignableLabel::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void DesignableLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        Layer::of(*this).paintBackground(painter, m_backgroundColor);
    }
    QLabel::paintEvent(event);
}
