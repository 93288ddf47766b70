/*
 * Draws the particle props of a head as free functions of a Canvas, the same motions as
 * ParticlePainter but with the painter and loop read from the canvas; PropPainter's table points
 * at these. Each function unpacks the canvas, takes its moment from the loop and draws straight
 * onto the canvas's painter. A file-local rising helper spaces particles over the loop and passes
 * each position and fade to a callback, and notes, risingHearts and lipMark use it. Most functions
 * set the pen and brush and leave them set.
 */
#include "Particles.h"

#include "Shapes.h"

#include <QPainterPath>

#include <cmath>
#include <functional>

using namespace Shapes;

namespace {

// Draws count things rising from fromY by height, staggered over the loop, each fading in and out.
void rising(const LoopPhase& loop, int count, double fromY, double height,
    const std::function<void(QPointF at, double alpha)>& draw)
{
    // count particles, with offsets i / count, so 3 particles sit at 0, 1/3 and 2/3 of the loop.
    for (int i = 0; i < count; ++i) {
        const double t = loop.cycle(1, static_cast<double>(i) / count);
        // Odd i sit at 86 and even i at 20, since (6 * i) % 12 is 6 for odd i and 0 for even, plus
        // a sway of up to 3.
        const double x = 50 + (i % 2 ? 1 : -1) * (30 + (6 * i) % 12) + 3 * std::sin(tau * t);
        // The callback gets the position and alpha sin(pi * t), which is 0 at both ends of the
        // rise and 1 halfway.
        draw(QPointF(x, fromY - height * t), std::sin(pi * t));
    }
}

} // namespace

void Particles::confetti(const Canvas& canvas)
{
    // canvas is const, yet painter can still draw because the Canvas member is a reference to the
    // caller's painter, the same one orbitHearts takes as QPainter&.
    const auto& [painter, skin, loop] = canvas;
    const QColor colours[] {QColor(0xef5350), QColor(0x42a5f5), QColor(0x66bb6a), QColor(0xffca28), QColor(0xab47bc)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // Offsets i * 0.37 spread the fourteen falls over the loop.
        const double t = loop.cycle(1, i * 0.37);
        // Columns run from 6 to 94 by fmod: i = 4 gives 6 + fmod(92, 88) = 10.
        const double x = 6 + std::fmod(i * 23.0, 88) + 3 * std::sin(tau * (t + i * 0.1));
        // Each piece's transform is undone by restore before the next piece.
        painter.save();
        painter.translate(x, -4 + 100 * t);
        // Odd and even pieces spin opposite ways, one full turn per unit of t.
        painter.rotate(360 * t * (i % 2 ? 1 : -1) + i * 40);
        painter.setBrush(colours[i % 5]);
        painter.drawRect(QRectF(-2, -1.2, 4, 2.4));
        painter.restore();
    }
}

void Particles::notes(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // Three notes from y = 36, rising 34; each is nudged 4 units further from x = 50.
    rising(loop, 3, 36, 34, [&painter](QPointF at, double alpha) {
        text(painter, at + QPointF(at.x() < 50 ? -4 : 4, 0), 14, QStringLiteral("♪"), faded(QColor(0x3949ab), alpha));
    });
}

void Particles::kissHeart(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double t = loop.cycle(1);
    // Alpha sin(pi * t) * 1.4 is clamped to 1 by faded, so the heart is fully opaque from about t
    // = 0.25 to 0.75.
    heart(painter, QPointF(58 + 34 * t, 68 - 30 * t), 6 + 10 * t, faded(heartRed, std::sin(pi * t) * 1.4));
}

void Particles::risingHearts(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    // Four hearts rise 40 units from y = 40, size 10.
    rising(loop, 4, 40, 40, [&painter](QPointF at, double alpha) { heart(painter, at, 10, faded(heartRed, alpha)); });
}

void Particles::orbitHearts(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    for (int i = 0; i < 4; ++i) {
        // Four hearts a quarter turn apart; one full turn per unit of phase.
        const double angle = tau * (loop.phase + i / 4.0);
        heart(painter, QPointF(50 + 40 * std::cos(angle), 20 + 10 * std::sin(angle)), 11, heartRed);
    }
}

void Particles::sparkles(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    for (int i = 0; i < 5; ++i) {
        const double angle = tau * i / 5 + 0.4;
        // Negative parts of the wave are clamped to 0, so a sparkle rests at size 3 for that part.
        const double twinkle = std::max(0.0, loop.wave(2, i / 5.0));
        sparkle(
            painter, QPointF(50 + 44 * std::cos(angle), 50 + 42 * std::sin(angle)), 3 + 5 * twinkle, QColor(0xffd54f));
    }
}

void Particles::steam(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            // Three puffs per side, a third of a cycle apart.
            const double t = loop.cycle(2, i / 3.0);
            const QPointF at(50 + side * (34 + 10 * t), 36 - 30 * t);
            const double size = 5 + 7 * t;
            const double alpha = std::sin(pi * t);
            // The grey puff is drawn first, 0.8 lower and larger, so it shows only as a rim under
            // the white one.
            puff(painter, at + QPointF(0, 0.8), size + 0.8, faded(QColor(0x9e9e9e), alpha));
            puff(painter, at, size, faded(white, alpha));
        }
}

void Particles::shakeLines(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(Shapes::line(ink, 2));
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            // No offset per line, so all three lines on a side move together, never inward of 42.
            const double x = 50 + side * (42 + 3 * std::abs(loop.wave(10)));
            painter.drawLine(QPointF(x, 40 + i * 10), QPointF(x + side * 6, 38 + i * 10));
        }
    // drop sets its own pen and brush.
    drop(painter, QPointF(80, 24 + 10 * loop.cycle(2)), 3.5, tearBlue);
}

void Particles::shout(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    for (int i = 0; i < 3; ++i) {
        // Three rings a third of a cycle apart.
        const double t = loop.cycle(2, i / 3.0);
        const double r = 20 + 30 * t;
        painter.setPen(Shapes::line(faded(QColor(0xe53935), 1 - t), 2.6));
        // Angles are in sixteenths of a degree: -40° to 40° on the right, then 140° to 220° on the
        // left, both centred at (50, 74), the radius growing from 20 to 50.
        painter.drawArc(QRectF(50 - r, 74 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        painter.drawArc(QRectF(50 - r, 74 - r, 2 * r, 2 * r), 140 * 16, 80 * 16);
    }
}

void Particles::stompDust(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    for (int side : {-1, 1})
        for (int i = 0; i < 2; ++i) {
            // Each side's two puffs are half a loop apart, from offset 0.38.
            const double t = loop.cycle(1, 0.38 + i * 0.5);
            puff(painter, QPointF(50 + side * (26 + 20 * t), 92 - 6 * t), 5 + 6 * t, faded(QColor(0x8d6e63), 1 - t));
        }
}

void Particles::tears(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    for (int side : {-1, 1}) {
        // One t for both sides, so the tears mirror each other.
        const double t = loop.cycle(2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(tearBlue, 0.9));
        // t = 0.5 gives y = 46 - 8 + 5 = 43 and t = 1 gives 66: the drop lifts a little, then
        // falls.
        painter.drawEllipse(QPointF(50 + side * (20 + 22 * t), 46 - 8 * std::sin(pi * t) + 20 * t * t), 3.5, 4.5);
        painter.drawEllipse(QPointF(50 + side * (18 + 14 * t), 48 + 10 * t), 2.5, 3);
    }
}

void Particles::sweat(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double t = loop.cycle(1);
    // Slides from y = 18 to 38, fading to half.
    drop(painter, QPointF(76, 18 + 20 * t), 5, faded(tearBlue, 1 - 0.5 * t));
    // The small drop runs half a loop behind the big one.
    drop(painter, QPointF(24, 30 + 14 * loop.cycle(1, 0.5)), 3, faded(tearBlue, 0.8));
}

void Particles::starsOrbit(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    for (int i = 0; i < 5; ++i) {
        const double angle = tau * (loop.phase + i / 5.0);
        // Each star's size is 5 plus its own wave, offset by a fifth of a loop.
        star(painter, QPointF(50 + 32 * std::cos(angle), 14 + 8 * std::sin(angle)), 5 + loop.wave(2, i / 5.0), gold);
    }
}

void Particles::exclaim(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    for (int side : {-1, 1}) {
        // One pop for both marks, so they swell together.
        const double pop = 1 + 0.3 * std::abs(loop.wave(2));
        text(painter, QPointF(50 + side * 38, 14), 20 * pop, QStringLiteral("!"), QColor(0xe53935));
    }
}

void Particles::question(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    for (int i = 0; i < 3; ++i) {
        // The marks bob a third of a loop apart; the middle one sits higher and larger.
        const double bob = 3 * loop.wave(2, i / 3.0);
        text(painter, QPointF(26 + i * 24, 8 + (i == 1 ? -4 : 2) + bob), 18 + (i == 1 ? 6 : 0), QStringLiteral("?"),
            QColor(0x7e57c2));
    }
}

void Particles::snowflakes(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(Shapes::line(QColor(0x81d4fa), 1.6));
    for (int i = 0; i < 6; ++i) {
        // Six flakes, x = 8 to 93, falling from y = -4 to 96.
        const double t = loop.cycle(1, i / 6.0);
        const QPointF at(8 + i * 17, -4 + 100 * t);
        for (int arm = 0; arm < 3; ++arm) {
            // Three lines pi / 3 apart make six arms; the flake turns once per unit of t.
            const double angle = pi * arm / 3 + tau * t;
            const QPointF d(3.5 * std::cos(angle), 3.5 * std::sin(angle));
            painter.drawLine(at - d, at + d);
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(QColor(0xe1f5fe), 0.9));
    for (int i = 0; i < 5; ++i) {
        // Odd icicles end 4 units lower than even ones.
        const QPointF icicle[] {{26.0 + i * 12, 25}, {34.0 + i * 12, 25}, {30.0 + i * 12, 33.0 + (i % 2) * 4}};
        painter.drawPolygon(icicle, 3);
    }
}

void Particles::heatWaves(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    painter.setPen(Shapes::line(faded(QColor(0xff7043), 0.8), 2));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const double x = 30 + i * 20;
        // Shared by all three waves; + i in the sine puts them out of phase.
        const double shift = tau * loop.phase * 2;
        wave.moveTo(x, 16);
        for (int j = 1; j <= 8; ++j)
            wave.lineTo(x + 3 * std::sin(j * 0.9 + shift + i), 16 - j * 2.2);
        painter.drawPath(wave);
    }
    drop(painter, QPointF(78, 30 + 12 * loop.cycle(2)), 3.5, tearBlue);
}

void Particles::zzz(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const LoopPhase& loop = canvas.loop;
    for (int i = 0; i < 3; ++i) {
        const double t = loop.cycle(1, i / 3.0);
        // Letters drift from (70, 30) to (86, 4) while growing from 8 to 16.
        text(painter, QPointF(70 + 16 * t, 30 - 26 * t), 8 + 8 * t, QStringLiteral("Z"),
            faded(QColor(0x5c6bc0), std::sin(pi * t)));
    }
}

void Particles::moo(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double t = loop.cycle(1);
    // Alpha 0.3 + 0.7 sin(pi t) keeps the word at least 0.3 opaque even at the ends.
    text(painter, QPointF(64 + 6 * t, 14 - 6 * t), 11 + 4 * std::sin(pi * t), QStringLiteral("MOO"),
        faded(QColor(0x6d4c41), 0.3 + 0.7 * std::sin(pi * t)));
}

void Particles::lipMark(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    const double glow = 0.75 + 0.25 * loop.wave(1);
    painter.save();
    // The tilt is undone by restore before the hearts, which rise upright.
    painter.translate(70, 60);
    painter.rotate(-20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(QColor(0xe91e63), glow));
    painter.drawEllipse(QPointF(0, -2.5), 8, 3.5);
    painter.drawEllipse(QPointF(0, 2.5), 7, 3.5);
    painter.restore();
    rising(loop, 2, 40, 30, [&painter](QPointF at, double alpha) { heart(painter, at, 8, faded(heartRed, alpha)); });
}

void Particles::flies(const Canvas& canvas)
{
    const auto& [painter, skin, loop] = canvas;
    for (int i = 0; i < 3; ++i) {
        // Odd flies circle opposite to even ones, starting a third of a turn apart.
        const double angle = tau * (loop.phase * (i % 2 ? 1 : -1) + i / 3.0);
        // Doubling the angle for y gives a figure-eight path.
        const QPointF at(50 + 34 * std::cos(angle), 22 + 12 * std::sin(angle * 2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(white, 0.8));
        // Wings first, so the body drawn after covers their inner ends.
        painter.drawEllipse(at + QPointF(-2, -2.5), 2.2, 1.5);
        painter.drawEllipse(at + QPointF(2, -2.5), 2.2, 1.5);
        painter.setBrush(ink);
        painter.drawEllipse(at, 2, 1.6);
        painter.setPen(QPen(faded(ink, 0.5), 0.6));
        painter.setBrush(Qt::NoBrush);
        // A 300° open arc from 30° leaves its gap facing the fly.
        painter.drawArc(QRectF(at + QPointF(-8, -4), at + QPointF(-2, 4)), 30 * 16, 300 * 16);
    }
}
