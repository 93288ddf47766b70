/*
 * Paints props worn on the head or face. Each is a free function that draws in design units with
 * the canvas's painter, its tinted skin and its loop phase. Animated parts take their movement
 * from loop.wave(n). Functions that translate, scale or rotate wrap that in save/restore, so the
 * head's transform is unchanged for the next layer. Pen and brush are left as each function set
 * them.
 */
#include "WornProps.h"

#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

using namespace Shapes;

void WornProps::blush(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QColor pink = faded(QColor(0xff4f7b), 0.55 + 0.3 * loop.wave(1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(pink);
    painter.drawEllipse(QPointF(28, 61), 9, 6);
    painter.drawEllipse(QPointF(72, 61), 9, 6);
    painter.setPen(Shapes::line(QColor(0xd81b60), 1.4));
    // Draws three slanted strokes per cheek, mirrored by side. On the right they run from x 70, 74
    // and 78 to x 72, 76 and 80; on the left from 30, 26 and 22 to 28, 24 and 20; all from y 58 to
    // 63.
    for (int side : {-1, 1})
        for (int i = -1; i <= 1; ++i)
            painter.drawLine(QPointF(50 + side * (24 + i * 4), 58), QPointF(50 + side * (26 + i * 4), 63));
}

void WornProps::vein(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // Taking the absolute value keeps the scale at 1 or above, so the mark only swells and never
    // shrinks.
    const double throb = 1 + 0.25 * std::abs(loop.wave(2));
    painter.setPen(Shapes::line(QColor(0xb71c1c), 2.4));
    const QPointF at(72, 28);
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.translate(at);
        painter.scale(throb, throb);
        painter.rotate(90 * i);
        // Angles are in sixteenths of a degree, so this is a quarter arc from 90° to 180° of a
        // small circle beside the origin. The four rotations place four such arcs around (72, 28).
        painter.drawArc(QRectF(1, 1, 6, 6), 90 * 16, 90 * 16);
        painter.restore();
    }
}

void WornProps::fuse(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(QColor(0x5d4037), 2.4));
    painter.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(50, 20);
    cord.quadTo(54, 8, 64, 6);
    painter.drawPath(cord);
    const double fizz = 1 + 0.4 * std::abs(loop.wave(5));
    star(painter, QPointF(64, 6), 6 * fizz, QColor(0xffab00));
    sparkle(painter, QPointF(70, 0), 3 * fizz, QColor(0xff7043));
}

void WornProps::puffCheeks(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double puffed = 1 + 0.18 * (0.5 + 0.5 * loop.wave(1));
    // The outline is a shade darker and the fill a shade lighter than the tinted skin, so the
    // puffs follow tints such as rage.
    painter.setPen(QPen(skin.darker(140), 1.2));
    painter.setBrush(skin.lighter(108));
    painter.drawEllipse(QPointF(31, 66), 10 * puffed, 9 * puffed);
    painter.drawEllipse(QPointF(69, 66), 10 * puffed, 9 * puffed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(QColor(0xff6f91), 0.5));
    painter.drawEllipse(QPointF(31, 66), 6, 4);
    painter.drawEllipse(QPointF(69, 66), 6, 4);
}

void WornProps::horns(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(QColor(0x7f0000), 1.2));
    painter.setBrush(QColor(0xd32f2f));
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(50 + side * 14, 24);
        horn.quadTo(50 + side * 30, 18, 50 + side * (32 + loop.wave(2)), 2);
        horn.quadTo(50 + side * 30, 22, 50 + side * 26, 30);
        horn.closeSubpath();
        painter.drawPath(horn);
    }
}

void WornProps::crown(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QPointF points[] {{32, 24}, {32, 6}, {41, 15}, {50, 2}, {59, 15}, {68, 6}, {68, 24}};
    painter.setPen(QPen(QColor(0xc79100), 1.2));
    painter.setBrush(gold);
    painter.drawPolygon(points, 7);
    painter.setPen(Qt::NoPen);
    const QColor gems[] {QColor(0xe53935), QColor(0x1e88e5), QColor(0x43a047)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(gems[i]);
        painter.drawEllipse(QPointF(38 + i * 12, 19), 2.5, 2.5);
    }
    // std::max keeps the glint at size 2 or more; it grows only while wave(1) is positive.
    sparkle(painter, QPointF(50, 2), 2 + 4 * std::max(0.0, loop.wave(1)), white);
}

void WornProps::monocle(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QPointF at(64, 46);
    painter.setPen(QPen(gold, 2.4));
    painter.setBrush(faded(QColor(0xe1f5fe), 0.35));
    painter.drawEllipse(at, 10 + 0.8 * loop.wave(2), 10 + 0.8 * loop.wave(2));
    painter.setPen(QPen(gold, 1));
    // The chain runs from the lens rim at (72, 52) down to near the bottom of the square.
    painter.drawLine(at + QPointF(8, 6), QPointF(80 + 2 * loop.wave(1), 86));
}

void WornProps::zipper(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double open = 0.5 + 0.5 * loop.wave(1);
    painter.setPen(QPen(QColor(0x757575), 2));
    painter.drawLine(QPointF(34, 70), QPointF(66, 70));
    for (int i = 0; i < 8; ++i)
        painter.drawLine(QPointF(36 + i * 4, 67), QPointF(36 + i * 4, 73));
    painter.setPen(QPen(QColor(0x616161), 1));
    painter.setBrush(QColor(0xbdbdbd));
    // An open of 0 puts the pull at x 34, the left end of the zip line, and an open of 1 puts it
    // at x 64.
    const QPointF pull(34 + 30 * open, 70);
    painter.drawRoundedRect(QRectF(pull + QPointF(-2.5, -2), pull + QPointF(2.5, 10)), 1.5, 1.5);
}

void WornProps::eggshell(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double tip = 6 * loop.wave(1);
    painter.save();
    painter.translate(50, 24);
    painter.rotate(tip);
    QPainterPath shell;
    shell.moveTo(-22, 2);
    // Draws a jagged rim from x −22 to 22, with odd steps up at y −4 and even steps at y 2, so
    // step 8 ends at (22, 2) where the dome begins.
    for (int i = 1; i <= 8; ++i)
        shell.lineTo(-22 + i * 5.5, (i % 2) ? -4 : 2);
    // The dome curves back to the start over control points at y −22, so the outline closes on
    // itself.
    shell.cubicTo(22, -22, -22, -22, -22, 2);
    painter.setPen(QPen(QColor(0xbcaaa4), 1.2));
    painter.setBrush(QColor(0xfffdf5));
    painter.drawPath(shell);
    painter.restore();
}

void WornProps::partyHat(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(QColor(0x6a1b9a), 1.2));
    painter.setBrush(QColor(0xab47bc));
    const QPointF hat[] {{36, 24}, {64, 24}, {56 + 2 * loop.wave(2), -4}};
    painter.drawPolygon(hat, 3);
    painter.setPen(QPen(gold, 2.5));
    painter.drawLine(QPointF(40, 16), QPointF(60, 16));
    // The star uses the same x as the hat's tip, so it stays on the tip as the tip sways.
    star(painter, QPointF(56 + 2 * loop.wave(2), -4), 4, gold);
}

void WornProps::headphones(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(QColor(0x263238), 4));
    painter.setBrush(Qt::NoBrush);
    // The band over the top of the head is 140° of arc starting at 20°, in sixteenths of a degree.
    painter.drawArc(QRectF(13, 14, 74, 74), 20 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe53935));
    painter.drawRoundedRect(QRectF(8, 40, 12, 24), 5, 5);
    painter.drawRoundedRect(QRectF(80, 40, 12, 24), 5, 5);
}

void WornProps::arrow(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // The quiver dies away over the loop: exp(−3·phase) is 1 at phase 0 and about 0.05 at phase 1.
    const double quiver = 2 * loop.wave(6) * std::exp(-3 * loop.phase);
    painter.save();
    painter.translate(50, 42);
    painter.rotate(-25 + quiver);
    painter.setPen(QPen(QColor(0x6d4c41), 4));
    // The shaft is drawn in two pieces, from −46 to −30 and from 30 to 40, leaving the middle 60
    // units empty. The heart head sits at x 44.
    painter.drawLine(QPointF(-46, 0), QPointF(-30, 0));
    painter.drawLine(QPointF(30, 0), QPointF(40, 0));
    heart(painter, QPointF(44, 0), 14, heartRed);
    painter.setPen(QPen(QColor(0xf06292), 2));
    painter.drawLine(QPointF(-46, 0), QPointF(-52, -6));
    painter.drawLine(QPointF(-46, 0), QPointF(-52, 6));
    painter.drawLine(QPointF(-40, 0), QPointF(-46, -6));
    painter.drawLine(QPointF(-40, 0), QPointF(-46, 6));
    painter.restore();
}
