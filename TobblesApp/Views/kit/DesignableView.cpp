/*
 * A widget whose painting is only its layer's background, corners and border.
 */
#include "views/kit/DesignableView.h"

#include "views/kit/Layer.h"

#include <QPainter>

DesignableView::DesignableView(QWidget* parent)
    : QWidget(parent)
{
}

void DesignableView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Layer::of(*this).paintBackground(painter);
}
