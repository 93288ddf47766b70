/*
 * Draws the props a tobble holds or raises beside its face, one public function per prop, in
 * design units. Shapes helpers draw the shared parts, such as hands, hearts and flowers, and hands
 * take the canvas's skin colour. Movement comes from the loop's wave and cycle values with
 * whole-number cycle counts, so each prop ends the loop in its starting pose. Functions that
 * translate or rotate wrap it in save and restore; the others leave pen and brush as they last set
 * them.
 */
#include "HeldProps.h"

#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

using namespace Shapes;

namespace {

// The thumb frame sits at (82, 76) and rises and falls ±3 twice per loop. When up is false,
// rotating 180 degrees about that point turns the same shapes upside down.
void thumb(const Canvas& canvas, bool up)
{
    const auto& [painter, skin, loop] = canvas;
    const double pump = 3 * loop.wave(2);
    painter.save();
    painter.translate(82, 76 + pump);
    if (!up)
        painter.rotate(180);
    painter.setPen(QPen(skin.darker(140), 1.2));
    painter.setBrush(skin);
    // The upright digit spans y −20 to 0, just above the fist's rect at −4 to 16. The three lines
    // drawn next are finger creases at y 1, 6 and 11.
    painter.drawRoundedRect(QRectF(-5, -20, 9, 20), 4, 4);
    painter.drawRoundedRect(QRectF(-10, -4, 22, 20), 6, 6);
    for (int i = 1; i < 4; ++i)
        painter.drawLine(QPointF(-2, -4 + i * 5), QPointF(12, -4 + i * 5));
    painter.restore();
}

} // namespace

void HeldProps::thumbUp(const Canvas& canvas)
{
    thumb(canvas, true);
}

void HeldProps::thumbDown(const Canvas& canvas)
{
    thumb(canvas, false);
}

void HeldProps::rose(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The bloom moves right and up by the same amount, x + swing and y − swing, which keeps the
    // stem's end on the flower. The leaf stays fixed.
    const double swing = 3 * loop.wave(1);
    painter.setPen(QPen(QColor(0x2e7d32), 2.4));
    painter.drawLine(QPointF(40, 70), QPointF(72 + swing, 62 - swing));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x43a047));
    painter.drawEllipse(QPointF(58, 64), 4, 2);
    painter.setBrush(QColor(0xc62828));
    painter.drawEllipse(QPointF(76 + swing, 60 - swing), 7, 7);
    painter.setBrush(QColor(0xe53935));
    painter.drawEllipse(QPointF(75 + swing, 58 - swing), 4, 4);
}

void HeldProps::letter(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double lift = 3 * loop.wave(2);
    // Both hands share lift, so the card rides with them, ±3 twice per loop.
    const QRectF card(30, 72 + lift, 40, 26);
    painter.setPen(QPen(QColor(0xbcaaa4), 1.2));
    painter.setBrush(QColor(0xfff8e1));
    painter.drawRect(card);
    // The two lines from the top corners to the centre draw the envelope's flap, and the heart
    // sits where they meet.
    painter.drawLine(card.topLeft(), card.center());
    painter.drawLine(card.topRight(), card.center());
    heart(painter, card.center(), 11, heartRed);
    hand(painter, QPointF(28, 88 + lift), 12, -20, skin);
    hand(painter, QPointF(72, 88 + lift), 12, 20, skin);
}

void HeldProps::bouquet(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double lift = 2 * loop.wave(1);
    painter.setPen(QPen(QColor(0x388e3c), 2));
    // Five stems leave one point, (50, 98), and fan out to x 36 through 64.
    for (int i = -2; i <= 2; ++i)
        painter.drawLine(QPointF(50, 98), QPointF(50 + i * 7, 80 + lift));
    const QColor petals[] {QColor(0xf06292), QColor(0xffeb3b), QColor(0xba68c8), QColor(0xff8a65), QColor(0x4fc3f7)};
    // i runs −2..2, so petals[i + 2] takes indices 0..4. The outer flowers sit lower by |i| · 3,
    // which is 6 for i = ±2. Offsetting each bob by i/5 of a wave makes the row ripple.
    for (int i = -2; i <= 2; ++i)
        flower(painter, QPointF(50 + i * 8, 78 + std::abs(i) * 3 + lift + loop.wave(2, i / 5.0)), 6, petals[i + 2]);
    hand(painter, QPointF(50, 96), 12, 0, skin);
}

void HeldProps::heartHands(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The heart's scale runs 0.88 to 1.12 twice per loop, so its size of 24 swings between 21.12
    // and 26.88.
    const double beat = 1 + 0.12 * loop.wave(2);
    heart(painter, QPointF(80, 62), 24 * beat, heartRed);
    hand(painter, QPointF(72, 84), 10, 30, skin);
    hand(painter, QPointF(88, 84), 10, -30, skin);
}

void HeldProps::palm(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    hand(painter, QPointF(38, 44 + 2 * loop.wave(2)), 22, 10, skin);
}

void HeldProps::iceCream(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // Every part is placed relative to at, so the once-per-loop bob moves the cone, scoops and
    // cherry together. The cone points down 22 units; the pink and cream scoops and the cherry
    // stack upward.
    const QPointF at(80, 72 + 2 * loop.wave(1));
    painter.setPen(QPen(QColor(0xa1887f), 1));
    painter.setBrush(QColor(0xffcc80));
    const QPointF cone[] {at + QPointF(-8, 0), at + QPointF(8, 0), at + QPointF(0, 22)};
    painter.drawPolygon(cone, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf48fb1));
    painter.drawEllipse(at + QPointF(0, -4), 9, 8);
    painter.setBrush(QColor(0xfff3e0));
    painter.drawEllipse(at + QPointF(0, -13), 7, 6);
    painter.setBrush(QColor(0xe53935));
    painter.drawEllipse(at + QPointF(0, -20), 2.5, 2.5);
}

void HeldProps::waveHand(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The hand rocks ±20 degrees twice per loop about (80, 58).
    hand(painter, QPointF(80, 58), 12, 20 * loop.wave(2), skin);
}

void HeldProps::cheekHands(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    hand(painter, QPointF(18, 70 + 2 * loop.wave(4)), 15, 20, skin);
    // wave(4, 0.5) equals −wave(4), so the right hand moves opposite to the left.
    hand(painter, QPointF(82, 70 + 2 * loop.wave(4, 0.5)), 15, -20, skin);
}

void HeldProps::eyeHands(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // max drops the wave's negative half. For half the loop peek stays at 3; for the other half it
    // rises to 6 and falls back. The hands then sit at x 50 ∓ (16 + peek), between 31 and 28 on
    // the left.
    const double peek = 3 + 3 * std::max(0.0, loop.wave(1));
    hand(painter, QPointF(50 - 16 - peek, 46), 15, 10, skin);
    hand(painter, QPointF(50 + 16 + peek, 46), 15, -10, skin);
}

void HeldProps::popcorn(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QPointF at(74, 78);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfff8e1));
    for (int i = 0; i < 6; ++i) {
        // Lays kernels out in two rows of three; i = 4 gives column 1, row 1, an offset of (0,
        // −17).
        const int column = i % 3;
        const int row = i / 3;
        painter.drawEllipse(at + QPointF(-8 + column * 8, -12 - row * 5 + loop.wave(2, i / 6.0)), 5, 5);
    }
    // t rises linearly from 0 to 1 once per loop. The kernel moves from x 72 to 54 while sin(pi t)
    // lifts it on an arc up to y 56 at t = 0.5 and back down.
    const double t = loop.cycle(1);
    painter.drawEllipse(QPointF(72 - 18 * t, 66 - 10 * std::sin(pi * t)), 3.5, 3.5);
    painter.setPen(QPen(QColor(0xb71c1c), 1));
    painter.setBrush(white);
    // The box is drawn after the kernels, so it covers their lower parts; the three stripes follow
    // on top of it.
    const QPointF box[] {at + QPointF(-12, -10), at + QPointF(12, -10), at + QPointF(9, 16), at + QPointF(-9, 16)};
    painter.drawPolygon(box, 4);
    painter.setPen(QPen(QColor(0xe53935), 3));
    for (int i = -1; i <= 1; ++i)
        painter.drawLine(at + QPointF(i * 6, -9), at + QPointF(i * 4.5, 15));
}

void HeldProps::bamboo(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double bite = loop.wave(2);
    painter.save();
    painter.translate(64, 74);
    // The stalk tilts −30 degrees, plus ±6 twice per loop, about (64, 74). restore undoes the
    // frame.
    painter.rotate(-30 + 6 * bite);
    painter.setPen(QPen(QColor(0x33691e), 1));
    painter.setBrush(QColor(0x7cb342));
    painter.drawRoundedRect(QRectF(-3, -4, 40, 7), 3, 3);
    // Node marks at 14 and 28 along the 40-unit stalk; the light leaf sits above the second one.
    painter.drawLine(QPointF(14, -4), QPointF(14, 3));
    painter.drawLine(QPointF(28, -4), QPointF(28, 3));
    painter.setBrush(QColor(0x9ccc65));
    painter.drawEllipse(QPointF(30, -8), 6, 2.5);
    painter.restore();
}
