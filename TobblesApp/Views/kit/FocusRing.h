#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The one look of keyboard focus on our own painted controls: a rounded ring in the accent colour,
// inside the control so neighbours do not clip it.
namespace FocusRing {
inline constexpr QColor color {0x2d, 0x8c, 0xff};
void paint(QPainter& painter, const QRect& rect, qreal radius = 6);
} // namespace FocusRing
