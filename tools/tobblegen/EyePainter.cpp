/*
 * Draws a tobble's eyes in design units on the 100-unit square. Each kind of eyes is a function
 * chosen by its Eyes value through a table that is checked at compile time to follow the enum's
 * order. paint places the pair symmetrically about x = 50 at the species' eye height and spread.
 * Each drawing function takes the pair and the canvas, whose loop phase and wave drive its own
 * motion. Several of them tell the eyes apart by which side of x = 50 they sit on, and mirror
 * slants, spins and chevrons with that.
 */
#include "EyePainter.h"

#include "DesignTable.h"
#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

namespace {

using Shapes::ink;
using Shapes::tau;
using Shapes::white;

// Both eye centres, plus the distance of each from the middle line, which shades uses to size its
// glint's sweep.
struct EyePair
{
    QPointF left;
    QPointF right;
    double spread;
};

QPen stroke()
{
    return Shapes::line(ink, 3);
}

// A quick blink late in the loop keeps open eyes alive.
double blink(const LoopPhase& loop)
{
    // Stays near 1 for most of the loop and dips to 0.1 at phase 0.8, with a width of 0.03. At
    // phase 0.83 the factor is 1 − 0.9·e⁻¹ ≈ 0.67.
    return 1 - 0.9 * std::exp(-std::pow((loop.phase - 0.8) / 0.03, 2));
}

// The white is 1.15 times taller than wide and is flattened by open. Below 0.3 open, only the
// flattened white is drawn, so a blink hides the pupil. Otherwise the pupil moves by look and
// flattens with open, and a small highlight sits up and to the right of it.
void eye(QPainter& painter, const QPointF& centre, double size, const QPointF& look, double open = 1)
{
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(white);
    painter.drawEllipse(centre, size, size * 1.15 * open);
    if (open < 0.3)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const double pupil = size * 0.52;
    painter.drawEllipse(centre + look, pupil, pupil * open);
    painter.setBrush(white);
    painter.drawEllipse(centre + look + QPointF(pupil * 0.35, -pupil * 0.35), pupil * 0.3, pupil * 0.3);
}

// A heavy upper lid in the skin's colour, slanting down towards the nose when slant > 0.
void lid(const Canvas& canvas, const QPointF& centre, double size, double slant)
{
    QPainter& painter = canvas.painter;
    // The left eye gets side 1, so a positive slant lowers the inner corner of both lids,
    // mirrored.
    const double side = centre.x() < 50 ? 1 : -1; // towards the nose
    QPainterPath path;
    path.moveTo(centre + QPointF(-size * 1.4, -size * 1.5));
    path.lineTo(centre + QPointF(size * 1.4, -size * 1.5));
    path.lineTo(centre + QPointF(size * 1.4, -size * 0.2 + side * slant * size));
    path.lineTo(centre + QPointF(-size * 1.4, -size * 0.2 - side * slant * size));
    path.closeSubpath();
    // The lid is clipped to a slightly enlarged eye outline so it covers only the eye. save and
    // restore then drop the clip before the edge line is drawn across it.
    painter.save();
    QPainterPath eyeShape;
    eyeShape.addEllipse(centre, size + 0.8, size * 1.15 + 0.8);
    painter.setClipPath(eyeShape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(canvas.skin.darker(112));
    painter.drawPath(path);
    painter.restore();
    // The edge line slants the same way at 0.8 of the lid's slope and reaches a little past the
    // eye.
    painter.setPen(Shapes::line(ink, 2));
    painter.drawLine(centre + QPointF(-size * 1.1, -size * 0.2 - side * slant * size * 0.8),
        centre + QPointF(size * 1.1, -size * 0.2 + side * slant * size * 0.8));
}

// Closed eyes drawn as curves, bulging up when bend < 0 and down when bend > 0.
void curves(QPainter& painter, const EyePair& eyes, double bend)
{
    painter.setPen(stroke());
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& c : {eyes.left, eyes.right}) {
        QPainterPath arc;
        arc.moveTo(c + QPointF(-6, 1));
        // The control point sits bend units below the centre, while the ends sit 1 unit below. So
        // −7 lifts each curve's middle above its ends, and 6 drops it below them.
        arc.quadTo(c + QPointF(0, bend), c + QPointF(6, 1));
        painter.drawPath(arc);
    }
}

void dots(const Canvas& canvas, const EyePair& eyes)
{
    // Both pupils slide sideways together, up to 2 units per unit of wave, and both eyes share one
    // blink.
    const QPointF look(2 * canvas.loop.wave(1), 0);
    eye(canvas.painter, eyes.left, 6.2, look, blink(canvas.loop));
    eye(canvas.painter, eyes.right, 6.2, look, blink(canvas.loop));
}

void wide(const Canvas& canvas, const EyePair& eyes)
{
    // Two different frequencies make the gaze wander rather than swing. Halving look keeps the
    // pupils within 0.3 units per unit of wave.
    const QPointF look(0.6 * canvas.loop.wave(7), 0.6 * canvas.loop.wave(5));
    eye(canvas.painter, eyes.left, 8.5, look * 0.5, 1);
    eye(canvas.painter, eyes.right, 8.5, look * 0.5, 1);
}

void arcs(const Canvas& canvas, const EyePair& eyes)
{
    curves(canvas.painter, eyes, -7);
}

void closed(const Canvas& canvas, const EyePair& eyes)
{
    curves(canvas.painter, eyes, 6);
}

void hearts(const Canvas& canvas, const EyePair& eyes)
{
    for (const QPointF& c : {eyes.left, eyes.right})
        Shapes::heart(canvas.painter, c, 15 + 4 * canvas.loop.wave(2), Shapes::heartRed);
}

void stars(const Canvas& canvas, const EyePair& eyes)
{
    for (const QPointF& c : {eyes.left, eyes.right})
        Shapes::star(canvas.painter, c, 7 + 1.5 * canvas.loop.wave(2), Shapes::gold);
}

void spirals(const Canvas& canvas, const EyePair& eyes)
{
    QPainter& painter = canvas.painter;
    painter.setPen(Shapes::line(ink, 1.6));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& c : {eyes.left, eyes.right}) {
        QPainterPath spiral;
        // The left spiral turns one way and the right the other, one full turn per loop. The 41
        // points, 0.45 radians apart, wind out to a radius of 8 units over about three turns.
        const double turn = tau * canvas.loop.phase * (c.x() < 50 ? 1 : -1);
        for (int i = 0; i <= 40; ++i) {
            const double angle = i * 0.45 + turn;
            const QPointF point = c + QPointF(std::cos(angle), std::sin(angle)) * (i * 0.2);
            i == 0 ? spiral.moveTo(point) : spiral.lineTo(point);
        }
        painter.drawPath(spiral);
    }
}

void squeeze(const Canvas& canvas, const EyePair& eyes)
{
    QPainter& painter = canvas.painter;
    painter.setPen(stroke());
    for (const QPointF& c : {eyes.left, eyes.right}) {
        // Each eye is a chevron whose tip points 5 units towards the nose. Its arms open away from
        // the nose, wider or narrower as squint changes.
        const double side = c.x() < 50 ? 1 : -1;
        const double squint = 1 + 0.3 * canvas.loop.wave(4);
        painter.drawLine(c + QPointF(-side * 6, -5 * squint), c + QPointF(side * 5, 0));
        painter.drawLine(c + QPointF(side * 5, 0), c + QPointF(-side * 6, 5 * squint));
    }
}

void wink(const Canvas& canvas, const EyePair& eyes)
{
    QPainter& painter = canvas.painter;
    // The left eye stays open and still; the right is a curve. With open at 1 the curve's control
    // point lies 1 unit below its ends; at 0 it lies 4 units above them.
    eye(painter, eyes.left, 6.2, {0, 0});
    const double open = 0.5 + 0.5 * canvas.loop.wave(1);
    painter.setPen(stroke());
    painter.setBrush(Qt::NoBrush);
    QPainterPath shut;
    shut.moveTo(eyes.right + QPointF(-6, 0));
    shut.quadTo(eyes.right + QPointF(0, 5 * open - 4), eyes.right + QPointF(6, 0));
    painter.drawPath(shut);
}

void shades(const Canvas& canvas, const EyePair& eyes)
{
    QPainter& painter = canvas.painter;
    const auto& [left, right, spread] = eyes;
    const QColor glass(0x1c1c28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawRoundedRect(QRectF(left + QPointF(-12, -7), left + QPointF(10, 8)), 4, 4);
    painter.drawRoundedRect(QRectF(right + QPointF(-10, -7), right + QPointF(12, 8)), 4, 4);
    painter.setPen(QPen(glass, 2.5));
    painter.drawLine(left + QPointF(8, -4), right + QPointF(-8, -4));
    painter.drawLine(left + QPointF(-12, -4), left + QPointF(-20, -6));
    painter.drawLine(right + QPointF(12, -4), right + QPointF(20, -6));
    // A glint runs across the lenses.
    painter.setPen(Shapes::line(Shapes::faded(white, 0.85), 2.2));
    // The glint starts 14 units left of the left eye and moves 3.2 × spread over the loop. With
    // spread 14 and the left eye at x = 36, it travels from x = 22 to about 66.8, past the right
    // eye at 64.
    const double sweep = -14 + 2 * spread * 1.6 * canvas.loop.phase;
    painter.drawLine(left + QPointF(sweep - 2, 5), left + QPointF(sweep + 3, -4));
}

void glare(const Canvas& canvas, const EyePair& eyes)
{
    for (const QPointF& c : {eyes.left, eyes.right}) {
        // The pupils look down and towards the nose, and the lid slants down to the nose. That
        // slant varies with the loop.
        eye(canvas.painter, c, 6.5, {(c.x() < 50 ? 1.5 : -1.5), 1.5});
        lid(canvas, c, 6.5, 0.6 + 0.15 * canvas.loop.wave(3));
    }
}

void teary(const Canvas& canvas, const EyePair& eyes)
{
    QPainter& painter = canvas.painter;
    for (const QPointF& c : {eyes.left, eyes.right}) {
        eye(painter, c, 7.5, {0, 1.5});
        QColor water = Shapes::tearBlue;
        water.setAlphaF(0.7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(water);
        // Qt's chord angles are in sixteenths of a degree. A chord starting at 200° and spanning
        // 140° fills the lower part of the eye with water.
        painter.drawChord(QRectF(c + QPointF(-7.5, -8.6), c + QPointF(7.5, 8.6)), 200 * 16, 140 * 16);
        // Each eye sheds two tears per loop, the right one half a cycle behind the left. t runs
        // from 0 to 1 per tear; the drop falls as t², from 8 to 28 units below the centre, and
        // fades out. At phase 0.3 the left tear has t = 0.6 and sits 15.2 units below.
        const double t = std::fmod(canvas.loop.phase * 2 + (c.x() < 50 ? 0 : 0.5), 1.0);
        Shapes::drop(painter, c + QPointF(0, 8 + 20 * t * t), 3, Shapes::faded(Shapes::tearBlue, 1 - t));
    }
}

void glance(const Canvas& canvas, const EyePair& eyes)
{
    // The pupils stay to the right. Their shift is 3.2 times a factor that is 1 when wave gives 1
    // and 0.2 when it gives −1.
    const QPointF look(3.2 * (0.6 + 0.4 * canvas.loop.wave(1)), 0.5);
    for (const QPointF& c : {eyes.left, eyes.right}) {
        eye(canvas.painter, c, 6.5, look);
        // A level lid, with no slant, half covers each eye for a sidelong look.
        lid(canvas, c, 6.5, 0);
    }
}

void sparkly(const Canvas& canvas, const EyePair& eyes)
{
    QPainter& painter = canvas.painter;
    for (const QPointF& c : {eyes.left, eyes.right}) {
        painter.setPen(QPen(ink, 1.2));
        painter.setBrush(white);
        // These eyes are drawn directly rather than through eye: a large white, a dark iris and
        // two highlights. The upper highlight twinkles with a different offset for each eye.
        painter.drawEllipse(c, 8.5, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3b2a6b));
        painter.drawEllipse(c + QPointF(0, 1), 6.5, 8);
        painter.setBrush(white);
        const double twinkle = 1 + 0.35 * canvas.loop.wave(2, c.x() < 50 ? 0 : 0.5);
        painter.drawEllipse(c + QPointF(2.5, -3), 2.6 * twinkle, 2.6 * twinkle);
        painter.drawEllipse(c + QPointF(-2.5, 3), 1.3, 1.3);
    }
}

void lookUp(const Canvas& canvas, const EyePair& eyes)
{
    // The pupils are raised 3 units and drift sideways, with the same blink as dots.
    const QPointF look(1.5 * canvas.loop.wave(1), -3);
    eye(canvas.painter, eyes.left, 6.5, look, blink(canvas.loop));
    eye(canvas.painter, eyes.right, 6.5, look, blink(canvas.loop));
}

void crazy(const Canvas& canvas, const EyePair& eyes)
{
    const double roll = tau * canvas.loop.phase;
    // The left eye is larger, and its pupil circles once per loop. The right eye is smaller and
    // shifted the other way, and its pupil circles twice per loop in reverse.
    eye(canvas.painter, eyes.left + QPointF(-1, -2), 9, QPointF(std::cos(roll), std::sin(roll)) * 3);
    eye(canvas.painter, eyes.right + QPointF(1, 2), 5, QPointF(std::cos(-roll * 2), std::sin(-roll * 2)) * 1.5);
}

// One entry per Eyes value, in enum order. The static_assert below makes indexing by the key's
// value find the matching function.
struct Row
{
    Eyes key;
    void (*draw)(const Canvas& canvas, const EyePair& eyes);
};

constexpr std::array<Row, 16> rows {{
    {Eyes::dots, dots},
    {Eyes::wide, wide},
    {Eyes::arcs, arcs},
    {Eyes::closed, closed},
    {Eyes::hearts, hearts},
    {Eyes::stars, stars},
    {Eyes::spirals, spirals},
    {Eyes::squeeze, squeeze},
    {Eyes::wink, wink},
    {Eyes::shades, shades},
    {Eyes::glare, glare},
    {Eyes::teary, teary},
    {Eyes::side, glance},
    {Eyes::sparkly, sparkly},
    {Eyes::lookUp, lookUp},
    {Eyes::crazy, crazy},
}};
static_assert(DesignTable::inKeyOrder(rows));

} // namespace

void EyePainter::paint(const Canvas& canvas, Eyes eyes, const FaceLayout& layout)
{
    // The eyes sit spread units either side of x = 50. For example, the usual layout (eyeY 46,
    // spread 14) places them at (36, 46) and (64, 46).
    const EyePair pair {{50 - layout.spread, layout.eyeY}, {50 + layout.spread, layout.eyeY}, layout.spread};
    // DesignTable::row uses at(), so an Eyes value beyond the table throws instead of reading past
    // its end.
    DesignTable::row(rows, eyes).draw(canvas, pair);
}
