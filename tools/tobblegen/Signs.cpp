/*
 * Draws the sign props of a head: a thought bubble with a heart, a split heart, a box of symbols,
 * a scribble and a typing ellipsis. Each function takes a Canvas, reads its painter and loop, and
 * draws at fixed places, mostly above the head's right side, with small motions over the loop.
 * They set the pen and brush and leave them set.
 */
#include "Signs.h"

#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

using namespace Shapes;

void Signs::heartBubble(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(QColor(0xb0bec5), 1.2));
    painter.setBrush(white);
    // Two small circles lead up to the bubble; the bubble and its heart use the same wave(1)
    // shift, so they sway together.
    painter.drawEllipse(QPointF(68, 26), 3, 3);
    painter.drawEllipse(QPointF(73, 19), 4, 4);
    painter.drawEllipse(QPointF(80 + 2 * loop.wave(1), 8), 16, 12);
    heart(painter, QPointF(80 + 2 * loop.wave(1), 8), 14 + 3 * loop.wave(2), heartRed);
}

void Signs::brokenHeart(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // split = 2 + 2 × (0.5 + 0.5 × wave): a wave of -1 gives 2, a wave of 1 gives 4.
    const double split = 2 + 2 * (0.5 + 0.5 * loop.wave(1));
    for (int side : {-1, 1}) {
        painter.save();
        // The same heart is drawn twice, each clipped to one side of x = 80, its centre line, then
        // moved and tilted apart by split.
        painter.setClipRect(side < 0 ? QRectF(0, 0, 80, 120) : QRectF(80, 0, 40, 120));
        painter.translate(side * split, 0);
        painter.rotate(side * split);
        heart(painter, QPointF(80, 80), 22, heartRed);
        painter.restore();
    }
}

void Signs::grawlix(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(ink, 1.4));
    painter.setBrush(white);
    const QPointF at(76, 8);
    painter.drawRoundedRect(QRectF(at - QPointF(22, 9), at + QPointF(22, 9)), 8, 8);
    const QString symbols[] {QStringLiteral("#@$!"), QStringLiteral("%&*!"), QStringLiteral("!#@%")};
    // cycle(3) * 3 is truncated to a symbol index; t = 0.5 gives 1.5 and so the second string, and
    // % 3 keeps the index in the array.
    text(painter, at, 13, symbols[static_cast<int>(loop.cycle(3) * 3) % 3], QColor(0xd32f2f));
}

void Signs::scribble(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    painter.setPen(Shapes::line(ink, 1.6));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    // 37 points 0.9 radians apart, mixing the frequencies 1, 3.3 and 1.7 into a tangle that slides
    // as phase grows.
    for (int i = 0; i <= 36; ++i) {
        const double angle = i * 0.9 + tau * loop.phase;
        const QPointF point(50 + 16 * std::cos(angle) + 6 * std::cos(angle * 3.3), 12 + 5 * std::sin(angle * 1.7));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    painter.drawPath(path);
}

void Signs::ellipsis(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(QColor(0xb0bec5), 1.2));
    painter.setBrush(white);
    painter.drawRoundedRect(QRectF(58, -4, 36, 20), 9, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // One to three dots by thirds of the cycle: t = 0.5 gives 1 + 1 = 2 dots.
    const int shown = 1 + static_cast<int>(loop.cycle(1) * 3);
    for (int i = 0; i < shown; ++i)
        painter.drawEllipse(QPointF(66 + i * 10, 6), 2.6, 2.6);
}
