/*
 * Draws the head of each species from plain Qt shapes, in design units placed around x 50 with the
 * default head circle centred at (50, 54). Each species has its own function that takes the
 * Canvas, and the table at the end pairs each Face with one of them; paint looks up the face's row
 * and calls its function. Later shapes cover earlier ones, so ears, manes, tufts and horns are
 * painted first, then the base head, then muzzle, nose and markings. The moving parts use sin(tau
 * * phase * n) with whole-number n, so each one ends the loop where it began.
 */
#include "HeadPainter.h"

#include "DesignTable.h"
#include "Shapes.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

using Shapes::ink;
// One full turn in radians, so sin(tau * phase * n) swings n times per loop. With a whole-number
// n, phase 0 and phase 1 give the same value.
constexpr double tau = 2 * std::numbers::pi;
// Shared by round, the base of most heads, and by lionHead's mane ring. It sits below y 50, which
// leaves room above it for ears and horns.
const QPointF centre(50, 54);
const QColor pink(0xf8a5b8);

// Qt's darker(140) divides the brightness by 1.4, so the outline stays in the skin's hue. The
// stroke is 1.6 units wide.
QPen outline(const QColor& skin)
{
    return {skin.darker(140), 1.6};
}

// Clears the pen and sets the brush, so the next shapes are filled with no outline until a caller
// resets the pen.
void fill(QPainter& painter, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
}

// The head's base ellipse, drawn on top of anything painted before it. It sets its own pen and
// brush, so a NoPen left by fill does not carry over. The default 35 × 35 is a circle; callers
// pass other radii for oval heads.
void round(QPainter& painter, const QColor& skin, double rx = 35, double ry = 35)
{
    painter.setPen(outline(skin));
    painter.setBrush(skin);
    painter.drawEllipse(centre, rx, ry);
}

// Uses the pen and brush that are current when it is called.
void triangle(QPainter& painter, const QPointF& a, const QPointF& b, const QPointF& c)
{
    const QPointF points[] {a, b, c};
    painter.drawPolygon(points, 3);
}

// side -1 is the left ear and +1 the right; each x offset is mirrored by multiplying by side.
// flick moves only the right ear's tip, by adding to its y, so a nonzero value twitches one ear
// and 0 keeps both still.
void pointedEars(QPainter& painter, const QColor& skin, const QColor& inner, double flick)
{
    for (int side : {-1, 1}) {
        // Set again on every pass, because the fill call for the inner ear leaves the pen at
        // NoPen.
        painter.setPen(outline(skin));
        painter.setBrush(skin);
        triangle(
            painter, {50 + side * 12.0, 26}, {50 + side * 30.0, 6 + (side > 0 ? flick : 0)}, {50 + side * 33.0, 36});
        fill(painter, inner);
        triangle(
            painter, {50 + side * 17.0, 27}, {50 + side * 28.5, 12 + (side > 0 ? flick : 0)}, {50 + side * 29.0, 32});
    }
}

// Ear centres sit at x 50 ± 27. The inner disc is 0.55 of size, so size 10 gives an inner radius
// of 5.5.
void roundEars(QPainter& painter, const QColor& skin, const QColor& inner, double size, double y = 26)
{
    for (int side : {-1, 1}) {
        painter.setPen(outline(skin));
        painter.setBrush(skin);
        painter.drawEllipse(QPointF(50 + side * 27, y), size, size);
        fill(painter, inner);
        painter.drawEllipse(QPointF(50 + side * 27, y), size * 0.55, size * 0.55);
    }
}

// Centred at y 65, five units below nose's centre, so a nose drawn afterwards sits on the muzzle's
// upper part.
void muzzle(QPainter& painter, const QColor& colour, double width = 14, double height = 10)
{
    fill(painter, colour);
    painter.drawEllipse(QPointF(50, 65), width, height);
}

void nose(QPainter& painter, const QColor& colour, double width = 5, double height = 3.5)
{
    fill(painter, colour);
    painter.drawEllipse(QPointF(50, 60), width, height);
}

// Draws two whiskers per side. The inner ends are fixed at x 50 ± 16, y 63 and 67, and only the
// outer ends move, by up to 1.5 units twice per loop. At phase 0.125, sin(tau · 0.25) = 1, so the
// outer ends drop 1.5.
void whiskers(QPainter& painter, double phase)
{
    painter.setPen(QPen(ink, 0.9));
    const double twitch = 1.5 * std::sin(tau * phase * 2);
    for (int side : {-1, 1})
        for (int i = 0; i < 2; ++i)
            painter.drawLine(QPointF(50 + side * 16, 63 + i * 4), QPointF(50 + side * 34, 60 + i * 7 + twitch));
}

// A downward triangle 14 units wide, from y 58 to a point at y 68.
void beak(QPainter& painter, const QColor& colour)
{
    painter.setPen(QPen(colour.darker(140), 1.2));
    painter.setBrush(colour);
    triangle(painter, {43, 58}, {57, 58}, {50, 68});
}

// The ears are centred at x 15 and 85, exactly where the radius-35 head reaches. Drawing round
// after them hides their inner halves, so only the outer halves show.
void humanHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(outline(skin));
    painter.setBrush(skin.darker(108));
    painter.drawEllipse(QPointF(15, 56), 5, 8);
    painter.drawEllipse(QPointF(85, 56), 5, 8);
    round(painter, skin);
}

// Three tiers, bottom first, so each upper tier overlaps the one below. Each vertical radius is
// 0.62 of the horizontal one, so 38 gives 23.56.
void pooHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(outline(skin));
    painter.setBrush(skin);
    const double tiers[][3] = {{50, 74, 38}, {50, 54, 29}, {50, 37, 19}};
    for (const auto& tier : tiers)
        painter.drawEllipse(QPointF(tier[0], tier[1]), tier[2], tier[2] * 0.62);
    QPainterPath tip;
    tip.moveTo(42, 28);
    // Only the control point moves, by ±2 once per loop, so the tip sways while its two ends stay
    // put.
    tip.quadTo(52, 10 + 2 * std::sin(tau * loop.phase), 58, 22);
    tip.quadTo(56, 30, 42, 28);
    painter.drawPath(tip);
}

void dogHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QColor light = skin.lighter(125);
    round(painter, skin);
    // The ears swing ±3 twice per loop. The value moves both the outer control point and the lower
    // tip, so each ear shifts down as one piece.
    const double flop = 3 * std::sin(tau * loop.phase * 2);
    painter.setPen(outline(skin));
    painter.setBrush(skin.darker(130));
    // The ears are drawn after round, so they hang over the sides of the head. The closing curve
    // runs back to (50 ± 20, 24) and closes each ear.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(50 + side * 20, 24);
        ear.quadTo(50 + side * 46, 26 + flop, 50 + side * 40, 60 + flop);
        ear.quadTo(50 + side * 28, 50, 50 + side * 20, 24);
        painter.drawPath(ear);
    }
    muzzle(painter, light);
    nose(painter, ink);
}

void catHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The right ear flicks ±2 twice per loop. Drawing the ears before the 36 × 33 head hides their
    // bases.
    pointedEars(painter, skin, pink, 2 * std::sin(tau * loop.phase * 2));
    round(painter, skin, 36, 33);
    nose(painter, pink, 3, 2.2);
    whiskers(painter, loop.phase);
}

void bearHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QColor light = skin.lighter(125);
    // The ears are raised to y 24 and drawn before the head, so only their upper parts show.
    roundEars(painter, skin, skin.darker(125), 10, 24);
    round(painter, skin);
    muzzle(painter, light, 13, 9);
    nose(painter, ink);
}

void frogHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(outline(skin));
    painter.setBrush(skin);
    // Two eye bumps of radius 12 at y 30. The 40 × 30 face drawn after them covers their lower
    // halves.
    painter.drawEllipse(QPointF(31, 30), 12, 12);
    painter.drawEllipse(QPointF(69, 30), 12, 12);
    painter.drawEllipse(QPointF(50, 56), 40, 30);
}

void pigHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(outline(skin));
    painter.setBrush(skin.darker(110));
    // The ears are drawn in a darker skin tone before round, so the head covers their inner
    // corners.
    triangle(painter, {34, 24}, {16, 12}, {20, 36});
    triangle(painter, {66, 24}, {84, 12}, {80, 36});
    round(painter, skin);
    // The snout disc has a thinner outline than the head. Its nostrils are two darker ellipses 4
    // units either side of x 50.
    painter.setPen(QPen(skin.darker(140), 1.2));
    painter.setBrush(skin.darker(115));
    painter.drawEllipse(QPointF(50, 63), 11, 8);
    fill(painter, skin.darker(170));
    painter.drawEllipse(QPointF(46, 63), 2, 3);
    painter.drawEllipse(QPointF(54, 63), 2, 3);
}

void monkeyHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The ears are placed at y 50, level with the sides of the face. The same light colour fills
    // the ear centres, the eye patches and the mouth area.
    roundEars(painter, skin, QColor(0xf1c9a5), 10, 50);
    round(painter, skin);
    fill(painter, QColor(0xf1c9a5));
    painter.drawEllipse(QPointF(40, 48), 13, 14);
    painter.drawEllipse(QPointF(60, 48), 13, 14);
    painter.drawEllipse(QPointF(50, 66), 22, 16);
}

void foxHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The dark inner ears are given a flick of 0, so neither ear moves.
    pointedEars(painter, skin, QColor(0x3e2723), 0);
    round(painter, skin, 36, 33);
    fill(painter, QColor(0xfafafa));
    // A white cheek patch from x 16 to 84. It dips to y 52 at its top edge and rounds down to
    // about y 87, leaving the upper face in skin.
    QPainterPath cheeks;
    cheeks.moveTo(16, 58);
    cheeks.quadTo(50, 46, 84, 58);
    cheeks.quadTo(70, 88, 50, 87);
    cheeks.quadTo(30, 88, 16, 58);
    painter.drawPath(cheeks);
    nose(painter, ink, 3.5, 2.8);
}

void rabbitHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // Swings ±4 once per loop.
    const double flop = 4 * std::sin(tau * loop.phase);
    for (int side : {-1, 1}) {
        // Each ear is drawn in a frame pivoted at its base, (50 ± 13, 26). Qt rotates clockwise
        // for positive angles because y points down, so side * (8 + flop) leans both ears outward
        // by 4 to 12 degrees. restore keeps the transform from reaching round.
        painter.save();
        painter.translate(50 + side * 13, 26);
        painter.rotate(side * (8 + flop));
        painter.setPen(outline(skin));
        painter.setBrush(skin);
        // The ellipse is centred 14 units above the pivot, so the ear rises from its base and the
        // rotation turns it about that base.
        painter.drawEllipse(QPointF(0, -14), 7, 18);
        fill(painter, pink);
        painter.drawEllipse(QPointF(0, -14), 3.5, 13);
        painter.restore();
    }
    round(painter, skin, 34, 33);
    nose(painter, pink, 3, 2.2);
    whiskers(painter, loop.phase);
}

void pandaHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // Both the ear and its inner disc are drawn in ink, so each ear is a solid dark disc.
    roundEars(painter, ink, ink, 10, 24);
    round(painter, skin);
    fill(painter, ink);
    // Each eye patch is a 10 × 13 oval tilted 30 degrees, mirrored between the two sides, inside
    // its own saved frame.
    for (int side : {-1, 1}) {
        painter.save();
        painter.translate(50 + side * 14, 47);
        painter.rotate(side * -30);
        painter.drawEllipse(QPointF(0, 0), 10, 13);
        painter.restore();
    }
    nose(painter, ink, 4.5, 3);
}

void mouseHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The size-15 ears are wider than any other roundEars call, and the head is drawn slightly
    // smaller, 33 × 32.
    roundEars(painter, skin, pink, 15, 24);
    round(painter, skin, 33, 32);
    nose(painter, pink, 3.5, 2.8);
    whiskers(painter, loop.phase);
}

void lionHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QColor light = skin.lighter(125);
    const QColor mane(0xb5651d);
    fill(painter, mane);
    // 14 tufts are spread tau/14 apart around centre, 38 units out, and the whole ring turns ±0.06
    // rad twice per loop. A tuft of radius 11 spans 27 to 49 units from centre, so the radius-33
    // face drawn later hides its inner part and leaves 16 units of mane showing.
    for (int i = 0; i < 14; ++i) {
        const double angle = tau * i / 14 + 0.06 * std::sin(tau * loop.phase * 2);
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * 38, 11, 11);
    }
    roundEars(painter, skin, skin.darker(125), 7, 26);
    round(painter, skin, 33, 33);
    muzzle(painter, light, 12, 9);
    nose(painter, QColor(0x6d4c41), 4.5, 3);
}

void tigerHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    roundEars(painter, skin, QColor(0xfafafa), 9, 26);
    round(painter, skin);
    // The stripes go on after round, so they sit on the face, and before the muzzle, which covers
    // nothing they cross. The pairs are a short forehead mark near x 50 and two cheek marks at y
    // 52–62.
    painter.setPen(Shapes::line(ink, 2.4));
    for (int side : {-1, 1}) {
        painter.drawLine(QPointF(50 + side * 4, 21), QPointF(50 + side * 3, 30));
        painter.drawLine(QPointF(50 + side * 33, 52), QPointF(50 + side * 22, 55));
        painter.drawLine(QPointF(50 + side * 32, 62), QPointF(50 + side * 23, 62));
    }
    muzzle(painter, QColor(0xfafafa), 13, 9);
    nose(painter, QColor(0xe57373), 4, 3);
}

void koalaHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The ears sit lower, at y 34, and are larger than the 32-radius head's other features.
    roundEars(painter, skin, QColor(0xeceff1), 15, 34);
    round(painter, skin, 32, 32);
    fill(painter, QColor(0x37474f));
    // A single tall nose oval stands in for the muzzle.
    painter.drawEllipse(QPointF(50, 58), 7, 9);
}

void owlHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(outline(skin));
    painter.setBrush(skin);
    // The ear tufts are triangles reaching up to y 8, drawn before the head so only their tips
    // show.
    triangle(painter, {24, 30}, {18, 8}, {40, 24});
    triangle(painter, {76, 30}, {82, 8}, {60, 24});
    round(painter, skin, 35, 34);
    // The eye discs are much lighter than the skin. The beak is drawn last, so it overlaps their
    // lower inner edges.
    fill(painter, skin.lighter(150));
    painter.drawEllipse(QPointF(36, 46), 13, 13);
    painter.drawEllipse(QPointF(64, 46), 13, 13);
    beak(painter, QColor(0xffa000));
}

void penguinHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    round(painter, skin);
    fill(painter, QColor(0xfafafa));
    // A closed white mask that starts at (50, 38), curves out to x 22 and 78 and meets again at
    // (50, 86). The skin-coloured head drawn first stays visible as a cap above and around it.
    QPainterPath mask;
    mask.moveTo(50, 38);
    mask.cubicTo(40, 24, 18, 34, 22, 56);
    mask.cubicTo(26, 80, 42, 86, 50, 86);
    mask.cubicTo(58, 86, 74, 80, 78, 56);
    mask.cubicTo(82, 34, 60, 24, 50, 38);
    painter.drawPath(mask);
    beak(painter, QColor(0xff9800));
}

void chickHead(const Canvas& canvas)
{
    // Here the canvas members are taken one by one rather than unpacked, because loop is not
    // needed.
    QPainter& painter = canvas.painter;
    const QColor& skin = canvas.skin;
    painter.setPen(outline(skin));
    painter.setBrush(skin);
    // Three feather tufts at x 45, 50 and 55; the middle one is raised 3 units, to y 17. The
    // head's top is at y 19, so round hides all but each tuft's upper part.
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(QPointF(50 + i * 5, 20 - (i == 0 ? 3 : 0)), 4, 8);
    round(painter, skin);
    beak(painter, QColor(0xff9800));
}

void cowHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The horns come first and have their own pen, then the ears, then the head. Each later layer
    // covers the one below.
    painter.setPen(QPen(QColor(0x8d6e63), 1.2));
    painter.setBrush(QColor(0xefebe9));
    triangle(painter, {30, 26}, {18, 6}, {38, 22});
    triangle(painter, {70, 26}, {82, 6}, {62, 22});
    painter.setPen(outline(skin));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(14, 40), 10, 6);
    painter.drawEllipse(QPointF(86, 40), 10, 6);
    round(painter, skin);
    // Both spots share one fill and are drawn after round, so they sit on the face. The pink
    // muzzle and its nostrils go on last.
    fill(painter, ink);
    painter.drawEllipse(QPointF(66, 36), 10, 8);
    painter.drawEllipse(QPointF(28, 48), 6, 7);
    fill(painter, QColor(0xf8bbd0));
    painter.drawEllipse(QPointF(50, 70), 18, 12);
    fill(painter, QColor(0xad1457));
    painter.drawEllipse(QPointF(43, 70), 2.5, 3.5);
    painter.drawEllipse(QPointF(57, 70), 2.5, 3.5);
}

void unicornHead(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QColor mane[] {QColor(0xf48fb1), QColor(0xce93d8), QColor(0x81d4fa)};
    // Three mane ellipses step down and right along the head's left side. Each bobs ±2 once per
    // loop, a third of a loop apart, so they ripple.
    for (int i = 0; i < 3; ++i) {
        fill(painter, mane[i]);
        painter.drawEllipse(QPointF(22 + i * 3, 32 + i * 14 + 2 * std::sin(tau * (loop.phase + i / 3.0))), 10, 9);
    }
    pointedEars(painter, skin, pink, 0);
    round(painter, skin, 34, 34);
    painter.setPen(QPen(QColor(0xc79100), 1));
    painter.setBrush(Shapes::gold);
    // The horn's base lies at y 22, just inside the head, whose top is at y 20 for radius 34 on
    // centre. Its tip reaches y −2, above the head.
    triangle(painter, {44, 22}, {56, 22}, {50, -2});
    muzzle(painter, QColor(0xf3e5f5), 12, 8);
}

// One table entry: a Face key and the function that draws that head.
struct Row
{
    Face key;
    void (*draw)(const Canvas& canvas);
};

constexpr std::array<Row, 20> rows {{
    {Face::human, humanHead},
    {Face::poo, pooHead},
    {Face::dog, dogHead},
    {Face::cat, catHead},
    {Face::bear, bearHead},
    {Face::frog, frogHead},
    {Face::pig, pigHead},
    {Face::monkey, monkeyHead},
    {Face::fox, foxHead},
    {Face::rabbit, rabbitHead},
    {Face::panda, pandaHead},
    {Face::mouse, mouseHead},
    {Face::lion, lionHead},
    {Face::tiger, tigerHead},
    {Face::koala, koalaHead},
    {Face::owl, owlHead},
    {Face::penguin, penguinHead},
    {Face::chick, chickHead},
    {Face::cow, cowHead},
    {Face::unicorn, unicornHead},
}};
// The build fails unless DesignTable::inKeyOrder accepts the order of the rows.
static_assert(DesignTable::inKeyOrder(rows));

} // namespace

// No pen or brush is reset here; each head function sets its own before it draws.
void HeadPainter::paint(const Canvas& canvas, Face face)
{
    DesignTable::row(rows, face).draw(canvas);
}
