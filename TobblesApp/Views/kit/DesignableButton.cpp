/*
 * A flat push button that draws its layer, a dark overlay while pressed, the style's label and a
 * focus ring.
 */
#include "views/kit/DesignableButton.h"

#include "views/kit/FocusRing.h"
#include "views/kit/Layer.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

DesignableButton::DesignableButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

void DesignableButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const Layer& layer = Layer::of(*this);
    layer.paintBackground(painter);
    if (isDown()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        // The overlay takes the layer's corner radius, so it matches the rounded background.
        painter.drawRoundedRect(rect(), layer.cornerRadius(), layer.cornerRadius());
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    // The ring comes last, so nothing paints over it.
    if (hasFocus())
        FocusRing::paint(painter, rect());
}
