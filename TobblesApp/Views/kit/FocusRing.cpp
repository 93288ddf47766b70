/*
 * Draws the shared focus ring and restores the painter afterwards.
 */
#include "views/kit/FocusRing.h"

#include <QPainter>

namespace FocusRing {
void paint(QPainter& painter, const QRect& rect, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 3));
    // An inset of 2.5 keeps the 3-pixel centred pen inside rect.
    painter.drawRoundedRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5), radius, radius);
    painter.restore();
}
} // namespace FocusRing
