/*
 * A label that paints its layer beneath the normal text.
 */
#include "views/kit/DesignableLabel.h"

#include "views/kit/Layer.h"

#include <QPainter>

DesignableLabel::DesignableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void DesignableLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        Layer::of(*this).paintBackground(painter);
    }
    QLabel::paintEvent(event);
}
