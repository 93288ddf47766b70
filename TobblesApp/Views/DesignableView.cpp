/*
 * A plain widget whose only drawing is its layer's background, painted with no colour passed.
 */
#include "views/DesignableView.h"

#include "views/Layer.h"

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
