/*
 * Draws a tobble's mouth. paint clears the brush, looks up the Mouth's row in the table and calls
 * its function with the caller's y. Each style is built around x 50 relative to that y, so the
 * caller sets the height for each species. Every style except grin moves with the loop's wave at
 * whole-number cycle counts. The open styles share the throat and tongue colours and openMouth's D
 * shape.
 */
#include "MouthPainter.h"

#include "DesignTable.h"
#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

namespace {

using Shapes::ink;
using Shapes::white;
const QColor throat(0x7a1f2b);
const QColor tongueRed(0xff7a8a);

// The ink stroke shared by the line mouths: smile, frown, flat, smirk and tongue's lip line.
QPen stroke()
{
    return Shapes::line(ink, 2.6);
}

// A D-shaped open mouth, width and depth in design units, with the tongue at the bottom.
void openMouth(QPainter& painter, double y, double width, double depth, bool withTongue)
{
    // The top edge runs between x 50 ± width at y − 3. The lower curve's control point sits at y +
    // 1.8 · depth, so its lowest point is at y − 1.5 + 0.9 · depth; depth 7 gives y + 4.8.
    QPainterPath path;
    path.moveTo(50 - width, y - 3);
    path.quadTo(50, y - 1, 50 + width, y - 3);
    path.quadTo(50, y + depth * 1.8, 50 - width, y - 3);
    painter.setPen(QPen(ink, 1.6));
    painter.setBrush(throat);
    painter.drawPath(path);
    if (!withTongue)
        return;
    // The tongue ellipse is centred at y + 0.85 · depth with half-height 0.45 · depth, which is y
    // + 5.95 ± 3.15 for depth 7. That runs past the mouth's lower edge, so clipping trims it to
    // the mouth. restore removes the clip again.
    painter.save();
    painter.setClipPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tongueRed);
    painter.drawEllipse(QPointF(50, y + depth * 0.85), width * 0.5, depth * 0.45);
    painter.restore();
}

void smile(const Canvas& canvas, double y)
{
    canvas.painter.setPen(stroke());
    QPainterPath curve;
    curve.moveTo(38, y - 2);
    // The control point sits 8 below the ends and moves ±1 once per loop.
    curve.quadTo(50, y + 8 + canvas.loop.wave(1), 62, y - 2);
    canvas.painter.drawPath(curve);
}

void grin(const Canvas& canvas, double y)
{
    QPainter& painter = canvas.painter;
    // An open mouth with no tongue, then a white band of teeth across its top edge.
    openMouth(painter, y, 15, 7, false);
    QPainterPath teeth;
    teeth.moveTo(36, y - 2.6);
    teeth.quadTo(50, y - 0.6, 64, y - 2.6);
    teeth.lineTo(62, y + 3);
    teeth.quadTo(50, y + 4.5, 38, y + 3);
    teeth.closeSubpath();
    painter.setPen(QPen(ink, 1));
    painter.setBrush(white);
    painter.drawPath(teeth);
}

void laugh(const Canvas& canvas, double y)
{
    // The abs of a twice-per-loop wave peaks four times per loop, so the depth pulses between 8
    // and 11 four times.
    openMouth(canvas.painter, y, 15, 8 + 3 * std::abs(canvas.loop.wave(2)), true);
}

void frown(const Canvas& canvas, double y)
{
    canvas.painter.setPen(stroke());
    QPainterPath curve;
    curve.moveTo(39, y + 4);
    // The control point is above the ends, so the curve bows upward.
    curve.quadTo(50, y - 5 - canvas.loop.wave(1), 61, y + 4);
    canvas.painter.drawPath(curve);
}

void pucker(const Canvas& canvas, double y)
{
    QPainter& painter = canvas.painter;
    // The lips scale between 0.85 and 1.15 twice per loop; they sit at x 52, just right of centre.
    const double push = 1 + 0.15 * canvas.loop.wave(2);
    painter.setPen(QPen(ink, 1.4));
    painter.setBrush(QColor(0xd6456b));
    painter.drawEllipse(QPointF(52, y), 4.5 * push, 3.5 * push);
    painter.setPen(Shapes::line(ink, 1.6));
    painter.drawLine(QPointF(52 - 2 * push, y), QPointF(52 + 2 * push, y));
}

void oh(const Canvas& canvas, double y)
{
    // The mouth scales between 0.8 and 1.2 twice per loop.
    const double size = 1 + 0.2 * canvas.loop.wave(2);
    canvas.painter.setPen(QPen(ink, 1.6));
    canvas.painter.setBrush(throat);
    canvas.painter.drawEllipse(QPointF(50, y + 2), 5 * size, 6 * size);
}

void gape(const Canvas& canvas, double y)
{
    QPainter& painter = canvas.painter;
    // The −0.25 offset makes drop 0 at phase 0 and 1 at phase 0.5. The mouth opens from 8 to 15
    // units tall, its centre sinks from y + 4 to y + 8, and the tongue moves from y + 11 to y +
    // 20.
    const double drop = 0.5 + 0.5 * canvas.loop.wave(1, -0.25);
    painter.setPen(QPen(ink, 1.6));
    painter.setBrush(throat);
    painter.drawEllipse(QPointF(50, y + 4 + 4 * drop), 8, 8 + 7 * drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tongueRed);
    painter.drawEllipse(QPointF(50, y + 11 + 9 * drop), 5, 3);
}

void tongue(const Canvas& canvas, double y)
{
    QPainter& painter = canvas.painter;
    painter.setPen(stroke());
    painter.drawLine(QPointF(38, y), QPointF(62, y));
    // The wag moves only the control points. The tongue's ends stay at x 43 and 57 on the lip
    // line, and its crease shifts with the wag.
    const double wag = 3 * canvas.loop.wave(2);
    painter.setPen(QPen(ink, 1.4));
    painter.setBrush(tongueRed);
    QPainterPath path;
    path.moveTo(43, y);
    path.cubicTo(43 + wag, y + 16, 57 + wag, y + 16, 57, y);
    painter.drawPath(path);
    painter.drawLine(QPointF(50 + wag * 0.6, y + 2), QPointF(50 + wag * 0.8, y + 8));
}

void wavy(const Canvas& canvas, double y)
{
    canvas.painter.setPen(Shapes::line(ink, 2.4));
    QPainterPath path;
    path.moveTo(37, y);
    // Six segments of 4.3 units end at x 62.8. The points alternate between −3 and +3, each scaled
    // by 0.6 to 1.4 and staggered by i/6 of a wave.
    for (int i = 1; i <= 6; ++i)
        path.lineTo(37 + i * 4.3, y + ((i % 2) ? -3 : 3) * (1 + 0.4 * canvas.loop.wave(4, i / 6.0)));
    canvas.painter.drawPath(path);
}

void flat(const Canvas& canvas, double y)
{
    canvas.painter.setPen(stroke());
    // Only the right end tilts, ±0.8 once per loop.
    canvas.painter.drawLine(QPointF(41, y + 1), QPointF(59, y + 1 + 0.8 * canvas.loop.wave(1)));
}

void clench(const Canvas& canvas, double y)
{
    QPainter& painter = canvas.painter;
    // The width swings 13 ± 1.2 six times per loop, giving a fast jitter.
    const double width = 13 + 1.2 * canvas.loop.wave(6);
    painter.setPen(QPen(ink, 1.6));
    painter.setBrush(white);
    painter.drawRoundedRect(QRectF(50 - width, y - 4, width * 2, 9), 3, 3);
    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(50 - width, y + 0.5), QPointF(50 + width, y + 0.5));
    // Five dividers at thirds of the half-width: i = ±2 puts them at ±2/3 width, inside the
    // rounded box.
    for (int i = -2; i <= 2; ++i)
        painter.drawLine(QPointF(50 + i * width / 3, y - 4), QPointF(50 + i * width / 3, y + 5));
}

void pant(const Canvas& canvas, double y)
{
    QPainter& painter = canvas.painter;
    openMouth(painter, y, 13, 7 + 2 * canvas.loop.wave(4), false);
    // Driven by the same four-cycle wave as the depth, so the tongue grows to 13 as the mouth
    // opens wider and shrinks to 5 as it closes.
    const double tongueLength = 9 + 4 * canvas.loop.wave(4);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(tongueRed);
    painter.drawRoundedRect(QRectF(44, y + 2, 12, tongueLength + 6), 6, 6);
}

void smirk(const Canvas& canvas, double y)
{
    canvas.painter.setPen(stroke());
    QPainterPath curve;
    curve.moveTo(40, y + 2);
    // Only the right end rises, 3 units above y and ±1.2 more once per loop, so the mouth is
    // lopsided.
    curve.quadTo(52, y + 5, 61, y - 3 - 1.2 * canvas.loop.wave(1));
    canvas.painter.drawPath(curve);
}

void wail(const Canvas& canvas, double y)
{
    QPainter& painter = canvas.painter;
    // open runs 0.8 to 1.2 three times per loop and scales every vertical offset. The top edge
    // bows upward into a downturned open shape.
    const double open = 1 + 0.2 * canvas.loop.wave(3);
    QPainterPath path;
    path.moveTo(36, y + 10 * open);
    path.quadTo(50, y - 8 * open, 64, y + 10 * open);
    path.quadTo(50, y + 14 * open, 36, y + 10 * open);
    painter.setPen(QPen(ink, 1.6));
    painter.setBrush(throat);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tongueRed);
    painter.drawEllipse(QPointF(50, y + 9 * open), 6, 2.5);
}

void chew(const Canvas& canvas, double y)
{
    // The width (6 + 2 · chomp) and height (3.5 − 2 · chomp) move opposite ways. At chomp 1 the
    // mouth is 8 wide and 1.5 tall; at −1 it is 4 wide and 5.5 tall.
    const double chomp = canvas.loop.wave(4);
    canvas.painter.setPen(QPen(ink, 1.6));
    canvas.painter.setBrush(throat);
    canvas.painter.drawEllipse(QPointF(50, y + 1), 6 + 2 * chomp, 3.5 - 2 * chomp);
}

// One table entry: a Mouth key and the function that draws it at a given y.
struct Row
{
    Mouth key;
    void (*draw)(const Canvas& canvas, double y);
};

constexpr std::array<Row, 15> rows {{
    {Mouth::smile, smile},
    {Mouth::grin, grin},
    {Mouth::open, laugh},
    {Mouth::frown, frown},
    {Mouth::pucker, pucker},
    {Mouth::o, oh},
    {Mouth::gape, gape},
    {Mouth::tongue, tongue},
    {Mouth::wavy, wavy},
    {Mouth::flat, flat},
    {Mouth::clench, clench},
    {Mouth::pant, pant},
    {Mouth::smirk, smirk},
    {Mouth::wail, wail},
    {Mouth::chew, chew},
}};
// The build fails unless DesignTable::inKeyOrder accepts the order of the rows.
static_assert(DesignTable::inKeyOrder(rows));

} // namespace

void MouthPainter::paint(const Canvas& canvas, Mouth mouth, double y)
{
    // Qt fills open paths as well, so a brush left over from the head would fill the line mouths'
    // curves. Clearing it first keeps them as strokes; the filled styles set their own brush.
    canvas.painter.setBrush(Qt::NoBrush);
    DesignTable::row(rows, mouth).draw(canvas, y);
}
