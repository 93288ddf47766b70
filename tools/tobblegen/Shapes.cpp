/*
 * Small shapes and helpers the face and prop painters share, in the 100 × 100 design square. line
 * makes a round-capped pen and faded scales a colour's alpha; the shape functions build a
 * QPainterPath or a few ellipses around a point, scaled by size. The filled shapes set the pen and
 * brush themselves and leave them set on the painter, while hand and text wrap their transforms in
 * save and restore so no translate, rotate or scale leaks to the caller.
 */
#include "Shapes.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

QPen Shapes::line(const QColor& colour, double width)
{
    // Round caps and joins give short strokes soft ends.
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QColor Shapes::faded(QColor colour, double alpha)
{
    // Alpha is clamped to 0..1 and multiplied by the colour's own alpha, so fades compound: alpha
    // 0.8 faded by 0.5 gives 0.4, and 1.4 acts as 1.
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0) * colour.alphaF()));
    return colour;
}

void Shapes::heart(QPainter& painter, const QPointF& centre, double size, const QColor& colour)
{
    // With s = size / 2 the point sits 0.9 s below centre and the notch 0.45 s above; two mirrored
    // cubics form the lobes.
    const double s = size / 2;
    QPainterPath path;
    path.moveTo(centre + QPointF(0, s * 0.9));
    path.cubicTo(
        centre + QPointF(-s * 1.6, -s * 0.2), centre + QPointF(-s * 0.6, -s * 1.3), centre + QPointF(0, -s * 0.45));
    path.cubicTo(
        centre + QPointF(s * 0.6, -s * 1.3), centre + QPointF(s * 1.6, -s * 0.2), centre + QPointF(0, s * 0.9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

void Shapes::star(QPainter& painter, const QPointF& centre, double size, const QColor& colour)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between size and 0.45 × size, 36° apart from straight up, making a
        // five-pointed star.
        const double radius = i % 2 == 0 ? size : size * 0.45;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    // The outline is a darker shade of the fill, from QColor::darker(130).
    painter.setPen(QPen(colour.darker(130), 0.8));
    painter.setBrush(colour);
    painter.drawPath(path);
}

void Shapes::drop(QPainter& painter, const QPointF& tip, double size, const QColor& colour)
{
    QPainterPath path;
    path.moveTo(tip);
    // From the tip at the top, the sides bulge up to size outward and meet 2.4 × size below in a
    // rounded bottom.
    path.cubicTo(tip + QPointF(size, size * 1.4), tip + QPointF(size * 0.9, size * 2.4), tip + QPointF(0, size * 2.4));
    path.cubicTo(tip + QPointF(-size * 0.9, size * 2.4), tip + QPointF(-size, size * 1.4), tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

void Shapes::puff(QPainter& painter, const QPointF& centre, double size, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A main ellipse plus smaller lobes left and right, set a little lower, make a cloud.
    painter.drawEllipse(centre, size, size * 0.8);
    painter.drawEllipse(centre + QPointF(-size * 0.7, size * 0.2), size * 0.7, size * 0.6);
    painter.drawEllipse(centre + QPointF(size * 0.7, size * 0.25), size * 0.65, size * 0.55);
}

void Shapes::sparkle(QPainter& painter, const QPointF& centre, double size, const QColor& colour)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -size));
    // Each quadratic has its control point at the centre, pulling the sides inward into a
    // four-pointed sparkle with curved edges.
    path.quadTo(centre, centre + QPointF(size, 0));
    path.quadTo(centre, centre + QPointF(0, size));
    path.quadTo(centre, centre + QPointF(-size, 0));
    path.quadTo(centre, centre + QPointF(0, -size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

void Shapes::hand(QPainter& painter, const QPointF& centre, double size, double angle, const QColor& skin)
{
    // save before translate and rotate so the hand's angle and position do not leak into later
    // drawing.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.setPen(QPen(skin.darker(140), 1.2));
    painter.setBrush(skin);
    const double finger = size * 0.28;
    for (int i = 0; i < 4; ++i)
        painter.drawRoundedRect(QRectF(-size * 0.5 + i * finger * 0.95, -size * 1.05, finger, size * 0.9), 2, 2);
    painter.drawRoundedRect(QRectF(-size * 0.55, -size * 0.45, size * 1.1, size * 0.9), 4, 4);
    painter.drawEllipse(QPointF(size * 0.62, -size * 0.05), size * 0.18, size * 0.35);
    painter.restore();
}

void Shapes::flower(QPainter& painter, const QPointF& centre, double size, const QColor& petals)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * std::numbers::pi / 5;
        // Five petals 72° apart, 0.6 × size from the centre; the gold centre drawn after covers
        // their inner edges.
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * size * 0.6, size * 0.5, size * 0.5);
    }
    painter.setBrush(gold);
    painter.drawEllipse(centre, size * 0.4, size * 0.4);
}

void Shapes::text(QPainter& painter, const QPointF& centre, double size, const QString& text, const QColor& colour)
{
    // Fonts come in whole pixels: draw large, then scale down to the design size.
    painter.save();
    painter.translate(centre);
    // Scaling by size / 40 maps the 40-pixel font to size design units: size 20 draws it at half
    // scale.
    painter.scale(size / 40, size / 40);
    // One named font, not the desktop's sans-serif, so that installing another font changes no
    // drawn byte.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    // The 200 × 60 box is centred on the translated origin, so centre is the middle of the text.
    painter.drawText(QRectF(-100, -30, 200, 60), Qt::AlignCenter, text);
    painter.restore();
}
