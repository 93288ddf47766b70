/*
 * Draws the props that sit behind the head in the 100-unit design square. Each function reads the
 * painter and the loop moment from the canvas. Motion comes from loop.wave and loop.cycle, called
 * with a count and an offset; bigHeart uses loop.phase directly. Several functions set a pen and
 * brush on the shared painter and leave them set. Only sunRays saves and restores the painter,
 * because it rotates the painter's transform.
 */
#include "Backdrops.h"

#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

using namespace Shapes;

void Backdrops::bigHeart(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // Two Gaussian bumps on the phase give a double beat. At phase 0.1 the scale is about 1.15,
    // since the second bump adds 0.1·e^-13.4, nearly 0. At 0.32 it is about 1.1, and elsewhere it
    // stays near 1.
    const double beat = 1 + 0.15 * std::exp(-std::pow((loop.phase - 0.1) / 0.06, 2))
        + 0.1 * std::exp(-std::pow((loop.phase - 0.32) / 0.06, 2));
    heart(painter, {50, 56}, 100 * beat, faded(heartRed, 0.85));
}

void Backdrops::halo(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(QPen(gold, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(50, 8 + 2 * loop.wave(1)), 22, 6);
}

void Backdrops::sunRays(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    painter.save();
    painter.translate(50, 54);
    // 30 degrees is also the spacing of the 12 rays, so advancing phase by a whole 1 leaves the
    // fan looking the same.
    painter.rotate(30 * loop.phase);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xffa726));
    // Each pass rotates a further 30 degrees, twelve in all, for a full circle. The offset i/12
    // gives each ray's tip its own moment in the wave.
    for (int i = 0; i < 12; ++i) {
        painter.rotate(30);
        const QPointF ray[] {{-6, -36}, {6, -36}, {0, -50 - 3 * loop.wave(2, i / 12.0)}};
        painter.drawPolygon(ray, 3);
    }
    painter.restore();
}

void Backdrops::rainbow(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QColor bands[] {
        QColor(0xef5350), QColor(0xffa726), QColor(0xffee58), QColor(0x66bb6a), QColor(0x42a5f5), QColor(0xab47bc)};
    const double grow = 0.9 + 0.1 * loop.wave(1);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        painter.setPen(QPen(bands[i], 4.2));
        // Radii step down by 4 from 48: 48, 44, 40, 36, 32 and 28 at grow 1. The 4.2 pen lets
        // neighbouring bands overlap slightly, and 180*16 is half a circle in Qt's sixteenths of a
        // degree, so each band is an upper arch.
        const double r = (48 - i * 4) * grow;
        painter.drawArc(QRectF(50 - r, 60 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
}

void Backdrops::stormCloud(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    puff(painter, {50 + 3 * loop.wave(1), 10}, 16, QColor(0x616161));
    if (loop.cycle(2) < 0.35) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        const QPointF bolt[] {{52, 18}, {44, 32}, {50, 32}, {45, 44}, {58, 27}, {52, 27}, {57, 18}};
        painter.drawPolygon(bolt, 7);
    }
}

void Backdrops::fire(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    for (int i = 0; i < 5; ++i) {
        const double flicker = loop.wave(3, i / 5.0);
        const double x = 26 + i * 12;
        // The middle flame (i == 2) reaches 8 units higher. With flicker 0 its tip sits at y −6,
        // against 2 for the others, which is above the top edge of the square.
        const double top = 2 - 6 * flicker - (i == 2 ? 8 : 0);
        QPainterPath flame;
        flame.moveTo(x - 9, 28);
        flame.quadTo(x - 8, 14, x + 2 * flicker, top);
        flame.quadTo(x + 8, 14, x + 9, 28);
        flame.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff7043));
        painter.drawPath(flame);
        painter.setBrush(QColor(0xffca28));
        // The yellow core is the same path scaled to 55% about the flame's base centre (x, 28), so
        // it stays inside the orange flame at its foot.
        painter.drawPath(QTransform().translate(x, 28).scale(0.55, 0.55).translate(-x, -28).map(flame));
    }
}

void Backdrops::explosion(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double burst = loop.cycle(1);
    puff(painter, {50, 20}, 20 + 4 * loop.wave(2), QColor(0x9e9e9e));
    puff(painter, {50, 18}, 13 + 4 * loop.wave(2, 0.3), QColor(0xffb74d));
    for (int i = 0; i < 8; ++i) {
        // Eight angles from −pi to 0 spread the sparks over the upper half-circle, since negative
        // y is up on the painter.
        const double angle = -pi + pi * i / 7.0;
        // Sparks move from radius 10 out toward 44 as burst rises, and fade by 1 − burst.
        const QPointF at = QPointF(50, 22) + QPointF(std::cos(angle), std::sin(angle)) * (10 + 34 * burst);
        star(painter, at, 4, faded(QColor(0xff7043), 1 - burst));
    }
}

void Backdrops::grumbleCloud(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QPointF at(50 + 2 * loop.wave(1), 10);
    puff(painter, at, 14, QColor(0x546e7a));
    painter.setPen(Shapes::line(QColor(0xeceff1), 1.6));
    painter.setBrush(Qt::NoBrush);
    QPainterPath scrawl;
    scrawl.moveTo(at + QPointF(-9, 2));
    for (int i = 1; i <= 8; ++i)
        scrawl.lineTo(at + QPointF(-9 + i * 2.3, 2 + ((i % 2) ? -4 : 3) + loop.wave(6, i / 8.0)));
    painter.drawPath(scrawl);
}

void Backdrops::ghost(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const QPointF at(80 + 4 * loop.wave(1), 22 + 5 * loop.wave(1, 0.25));
    QPainterPath body;
    body.moveTo(at + QPointF(-11, 14));
    body.lineTo(at + QPointF(-11, 0));
    // Starting at 180 degrees and sweeping −180 traces the top half of the head circle from left
    // to right.
    body.arcTo(QRectF(at + QPointF(-11, -11), at + QPointF(11, 11)), 180, -180);
    body.lineTo(at + QPointF(11, 14));
    // Four hem points run back leftward at x offsets 8.25, 2.75, −2.75 and −8.25, alternating 3 up
    // and 4 down. closeSubpath then returns to the lower-left corner.
    for (int i = 0; i < 4; ++i)
        body.lineTo(at + QPointF(11 - (i + 0.5) * 5.5, 14 + (i % 2 ? 4 : -3) + 2 * loop.wave(4)));
    body.closeSubpath();
    painter.setPen(QPen(QColor(0x90a4ae), 1.2));
    painter.setBrush(faded(white, 0.95));
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(at + QPointF(-4, -1), 2, 3);
    painter.drawEllipse(at + QPointF(4, -1), 2, 3);
    // The mouth's height moves with the wave, so it opens and closes.
    painter.drawEllipse(at + QPointF(0, 6), 2.5, 3 + loop.wave(3));
}
