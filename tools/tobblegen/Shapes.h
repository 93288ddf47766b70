#pragma once

#include <QColor>
#include <QPainter>

#include <numbers>

// Small drawings the face and prop painters share, in design units (the square is 100 × 100).
namespace Shapes {

inline constexpr double pi = std::numbers::pi;
inline constexpr double tau = 2 * pi;
inline const QColor ink(0x2b2118);
inline const QColor white(0xffffff);
inline const QColor heartRed(0xe53950);
inline const QColor tearBlue(0x5ab4f0);
inline const QColor gold(0xffc83d);

void heart(QPainter& painter, const QPointF& centre, double size, const QColor& colour);
void star(QPainter& painter, const QPointF& centre, double size, const QColor& colour);
void drop(QPainter& painter, const QPointF& tip, double size, const QColor& colour);
void puff(QPainter& painter, const QPointF& centre, double size, const QColor& colour);
void sparkle(QPainter& painter, const QPointF& centre, double size, const QColor& colour);
// A rounded hand, fingers up, turned by angle degrees; its colour is the head's skin.
void hand(QPainter& painter, const QPointF& centre, double size, double angle, const QColor& skin);
void flower(QPainter& painter, const QPointF& centre, double size, const QColor& petals);
void text(QPainter& painter, const QPointF& centre, double size, const QString& text, const QColor& colour);
QPen line(const QColor& colour, double width);
QColor faded(QColor colour, double alpha);

} // namespace Shapes
