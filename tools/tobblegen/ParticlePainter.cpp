/*
 * Draws the moving particle props of a head onto a QPainter it borrows, in the 100 × 100 design
 * square: confetti, notes, hearts, steam, tears, stars, snow and similar. A ParticlePainter keeps
 * the painter by reference and a LoopPhase built from the phase given to its constructor, so every
 * call on one object draws the same moment of the loop. paint dispatches on a Prop and reports
 * whether it knew it, while confetti and notes are called directly. Several props go through
 * rising, which spaces particles over the loop and passes each position and fade to a drawing
 * callback. Most drawing calls set the pen and brush and leave them set on the painter.
 */
#include "ParticlePainter.h"

#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

namespace {

using namespace Shapes;

} // namespace

// The painter is stored by reference, so it must outlive this object; phase fixes the loop
// position that every later drawing call reads through m_loop.
ParticlePainter::ParticlePainter(QPainter& painter, double phase)
    : m_painter(painter)
    , m_loop {phase}
{
}

void ParticlePainter::confetti()
{
    // Picked by i % 5, so pieces 0, 5 and 10 share a colour, as do 1, 6 and 11, and so on.
    const QColor colours[] {QColor(0xef5350), QColor(0x42a5f5), QColor(0x66bb6a), QColor(0xffca28), QColor(0xab47bc)};
    m_painter.setPen(Qt::NoPen);
    // Fourteen pieces, each with its own loop offset i * 0.37, so their falls are spread over the
    // loop instead of moving as one row.
    for (int i = 0; i < 14; ++i) {
        const double t = m_loop.cycle(1, i * 0.37);
        // The fmod term spreads starting columns over 6 to 94: i = 1 gives 6 + 23 = 29, i = 4
        // gives 6 + fmod(92, 88) = 10; the sine adds a sway of up to 3 units either way.
        const double x = 6 + std::fmod(i * 23.0, 88) + 3 * std::sin(tau * (t + i * 0.1));
        // save and restore fence off each piece's translate and rotate so they do not pile up onto
        // the next piece.
        m_painter.save();
        // y runs from -4 at t = 0 to 96 at t = 1, so a piece enters just above the top edge.
        m_painter.translate(x, -4 + 100 * t);
        // Odd pieces spin one way and even pieces the other, one full turn per unit of t; i * 40
        // gives each a different starting angle.
        m_painter.rotate(360 * t * (i % 2 ? 1 : -1) + i * 40);
        m_painter.setBrush(colours[i % 5]);
        // A 4 × 2.4 rectangle centred on the translated origin, so it turns about its own middle.
        m_painter.drawRect(QRectF(-2, -1.2, 4, 2.4));
        m_painter.restore();
    }
}

void ParticlePainter::notes()
{
    // Three notes rise 34 units from y = 36; each is pushed 4 units further out from the centre
    // line x = 50, and the alpha from rising fades it in and out.
    rising(3, 36, 34, [this](QPointF at, double, double alpha) {
        text(m_painter, at + QPointF(at.x() < 50 ? -4 : 4, 0), 14, QStringLiteral("♪"), faded(QColor(0x3949ab), alpha));
    });
}

void ParticlePainter::zzz()
{
    for (int i = 0; i < 3; ++i) {
        // Offsets 0, 1/3 and 2/3 space the three letters evenly over the loop.
        const double t = m_loop.cycle(1, i / 3.0);
        // As t goes from 0 to 1 a letter drifts from (70, 30) to (86, 4) and grows from size 8 to
        // 16; sin(pi * t) hides it at both ends.
        text(m_painter, QPointF(70 + 16 * t, 30 - 26 * t), 8 + 8 * t, QStringLiteral("Z"),
            faded(QColor(0x5c6bc0), std::sin(pi * t)));
    }
}

// count things rising from fromY by height, staggered over the loop, fading in and out.
void ParticlePainter::rising(
    int count, double fromY, double height, const std::function<void(QPointF, double, double)>& draw)
{
    for (int i = 0; i < count; ++i) {
        // Offset i / count spaces the particles evenly; count 4 gives 0, 0.25, 0.5 and 0.75.
        const double t = m_loop.cycle(1, static_cast<double>(i) / count);
        // Odd i sit right of x = 50 and even i left; (6 * i) % 12 is 6 for odd i and 0 for even,
        // so odd ones sit at 86 and even ones at 20, before the 3-unit sway.
        const double x = 50 + (i % 2 ? 1 : -1) * (30 + (6 * i) % 12) + 3 * std::sin(tau * t);
        // The callback gets the position, t, and sin(pi * t) as alpha, which is 0 at t = 0 and t =
        // 1 and 1 at t = 0.5.
        draw(QPointF(x, fromY - height * t), t, std::sin(pi * t));
    }
}

// Draws a prop it knows and returns true; any other prop falls to default and returns false
// without touching the painter.
bool ParticlePainter::paint(Prop prop)
{
    switch (prop) {
    case Prop::kissHeart: {
        const double t = m_loop.cycle(1);
        // The heart flies from (58, 68) to (92, 38) and grows from 6 to 16; its alpha sin(pi * t)
        // * 1.4 is clamped to 1 by faded, so it is fully opaque from about t = 0.25 to 0.75.
        heart(m_painter, QPointF(58 + 34 * t, 68 - 30 * t), 6 + 10 * t, faded(heartRed, std::sin(pi * t) * 1.4));
        return true;
    }
    case Prop::risingHearts:
        rising(
            4, 40, 40, [this](QPointF at, double, double alpha) { heart(m_painter, at, 10, faded(heartRed, alpha)); });
        return true;
    case Prop::orbitHearts:
        for (int i = 0; i < 4; ++i) {
            // Four hearts a quarter turn apart on an ellipse about (50, 20), 40 across and 10
            // high; they make one full turn as phase grows by 1.
            const double angle = tau * (m_loop.phase + i / 4.0);
            heart(m_painter, QPointF(50 + 40 * std::cos(angle), 20 + 10 * std::sin(angle)), 11, heartRed);
        }
        return true;
    case Prop::sparkles:
        for (int i = 0; i < 5; ++i) {
            // Five fixed places a fifth of a turn apart, turned by 0.4 radians; only their size
            // moves.
            const double angle = tau * i / 5 + 0.4;
            // Negative parts of the wave are clamped to 0, so each sparkle rests at its smallest
            // size, 3, during that part of its cycle.
            const double twinkle = std::max(0.0, m_loop.wave(2, i / 5.0));
            sparkle(m_painter, QPointF(50 + 44 * std::cos(angle), 50 + 42 * std::sin(angle)), 3 + 5 * twinkle,
                QColor(0xffd54f));
        }
        return true;
    case Prop::steam:
        // For each side, three puffs go out of step by a third of the cycle.
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                const double t = m_loop.cycle(2, i / 3.0);
                // A puff drifts 10 units outward and 30 up from y = 36 while it grows from 5 to
                // 12.
                const QPointF at(50 + side * (34 + 10 * t), 36 - 30 * t);
                const double size = 5 + 7 * t;
                const double alpha = std::sin(pi * t);
                // The grey puff sits 0.8 lower and larger and is drawn before the white one, so
                // only a thin grey rim shows under it; swapping the two calls would hide the
                // white.
                puff(m_painter, at + QPointF(0, 0.8), size + 0.8, faded(QColor(0x9e9e9e), alpha));
                puff(m_painter, at, size, faded(white, alpha));
            }
        return true;
    case Prop::shakeLines:
        m_painter.setPen(Shapes::line(ink, 2));
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                // wave(10) has no offset per line, so all three lines on a side share one x; abs
                // keeps the jitter on the outward side of 42.
                const double x = 50 + side * (42 + 3 * std::abs(m_loop.wave(10)));
                // Each stroke is 6 units long and rises 2 as it goes outward.
                m_painter.drawLine(QPointF(x, 40 + i * 10), QPointF(x + side * 6, 38 + i * 10));
            }
        // drop sets its own pen and brush, so the line pen above does not reach it.
        drop(m_painter, QPointF(80, 24 + 10 * m_loop.cycle(2)), 3.5, tearBlue);
        return true;
    case Prop::shout:
        m_painter.setPen(Shapes::line(QColor(0xe53935), 2.6));
        for (int i = 0; i < 3; ++i) {
            const double t = m_loop.cycle(2, i / 3.0);
            // The radius grows from 20 to 50 while alpha 1 - t fades the arc out.
            const double r = 20 + 30 * t;
            m_painter.setPen(Shapes::line(faded(QColor(0xe53935), 1 - t), 2.6));
            // Qt arc angles are in sixteenths of a degree: this arc spans -40° to 40° on the
            // right, the next 140° to 220° on the left, both about (50, 74).
            m_painter.drawArc(QRectF(50 - r, 74 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
            m_painter.drawArc(QRectF(50 - r, 74 - r, 2 * r, 2 * r), 140 * 16, 80 * 16);
        }
        return true;
    case Prop::stompDust:
        for (int side : {-1, 1})
            for (int i = 0; i < 2; ++i) {
                // On each side the two puffs are half a loop apart, starting at offset 0.38.
                const double t = m_loop.cycle(1, 0.38 + i * 0.5);
                // A puff spreads outward from 26 to 46 and rises 6 while it grows from 5 to 11 and
                // fades with 1 - t.
                puff(m_painter, QPointF(50 + side * (26 + 20 * t), 92 - 6 * t), 5 + 6 * t,
                    faded(QColor(0x8d6e63), 1 - t));
            }
        return true;
    case Prop::tears:
        for (int side : {-1, 1}) {
            // Both sides use the same t, so the two tears are mirror images.
            const double t = m_loop.cycle(2);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(faded(tearBlue, 0.9));
            // y = 46 - 8 sin(pi t) + 20 t²: t = 0 gives 46, t = 0.5 gives 43, t = 1 gives 66, so
            // the drop arcs up a little and then falls.
            m_painter.drawEllipse(QPointF(50 + side * (20 + 22 * t), 46 - 8 * std::sin(pi * t) + 20 * t * t), 3.5, 4.5);
            // A smaller drop trails further in, from 18 to 32 outward and 48 to 58 down.
            m_painter.drawEllipse(QPointF(50 + side * (18 + 14 * t), 48 + 10 * t), 2.5, 3);
        }
        return true;
    case Prop::sweat: {
        const double t = m_loop.cycle(1);
        // The big drop slides from y = 18 to 38 and fades to half its alpha.
        drop(m_painter, QPointF(76, 18 + 20 * t), 5, faded(tearBlue, 1 - 0.5 * t));
        // The small drop on the other side runs half a loop behind at a fixed alpha of 0.8.
        drop(m_painter, QPointF(24, 30 + 14 * m_loop.cycle(1, 0.5)), 3, faded(tearBlue, 0.8));
        return true;
    }
    case Prop::starsOrbit:
        for (int i = 0; i < 5; ++i) {
            // Five stars a fifth of a turn apart on an ellipse about (50, 14); each size is 5 plus
            // its own wave.
            const double angle = tau * (m_loop.phase + i / 5.0);
            star(m_painter, QPointF(50 + 32 * std::cos(angle), 14 + 8 * std::sin(angle)), 5 + m_loop.wave(2, i / 5.0),
                gold);
        }
        return true;
    case Prop::exclaim:
        for (int side : {-1, 1}) {
            // Both marks share one pop, so they swell together by 0.3 times the wave's size.
            const double pop = 1 + 0.3 * std::abs(m_loop.wave(2));
            text(m_painter, QPointF(50 + side * 38, 14), 20 * pop, QStringLiteral("!"), QColor(0xe53935));
        }
        return true;
    case Prop::question:
        for (int i = 0; i < 3; ++i) {
            // Offsets i / 3 make the marks bob out of step; the middle one sits 6 higher and is
            // drawn 6 larger.
            const double bob = 3 * m_loop.wave(2, i / 3.0);
            text(m_painter, QPointF(26 + i * 24, 8 + (i == 1 ? -4 : 2) + bob), 18 + (i == 1 ? 6 : 0),
                QStringLiteral("?"), QColor(0x7e57c2));
        }
        return true;
    case Prop::snowflakes: {
        m_painter.setPen(Shapes::line(QColor(0x81d4fa), 1.6));
        for (int i = 0; i < 6; ++i) {
            // Six flakes in columns 17 apart from x = 8, each falling from y = -4 to 96 with its
            // own offset.
            const double t = m_loop.cycle(1, i / 6.0);
            const QPointF at(8 + i * 17, -4 + 100 * t);
            for (int arm = 0; arm < 3; ++arm) {
                // Three lines through the centre, pi / 3 apart, make six arms; the whole flake
                // turns once per unit of t.
                const double angle = pi * arm / 3 + tau * t;
                const QPointF d(3.5 * std::cos(angle), 3.5 * std::sin(angle));
                m_painter.drawLine(at - d, at + d);
            }
        }
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(faded(QColor(0xe1f5fe), 0.9));
        // Five still icicles hang from y = 25, each 8 wide; odd ones reach y = 37 and even ones y
        // = 33.
        for (int i = 0; i < 5; ++i) {
            const QPointF icicle[] {{26.0 + i * 12, 25}, {34.0 + i * 12, 25}, {30.0 + i * 12, 33.0 + (i % 2) * 4}};
            m_painter.drawPolygon(icicle, 3);
        }
        return true;
    }
    case Prop::heatWaves:
        m_painter.setPen(Shapes::line(faded(QColor(0xff7043), 0.8), 2));
        m_painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            QPainterPath wave;
            const double x = 30 + i * 20;
            // The shift is the same for all three waves; the + i inside the sine sets them out of
            // phase with one another.
            const double shift = tau * m_loop.phase * 2;
            wave.moveTo(x, 16);
            // Eight segments climb 2.2 each, from y = 16 to -1.6, wobbling up to 3 units either
            // side.
            for (int j = 1; j <= 8; ++j)
                wave.lineTo(x + 3 * std::sin(j * 0.9 + shift + i), 16 - j * 2.2);
            m_painter.drawPath(wave);
        }
        drop(m_painter, QPointF(78, 30 + 12 * m_loop.cycle(2)), 3.5, tearBlue);
        return true;
    case Prop::zzz:
        zzz();
        return true;
    case Prop::moo: {
        const double t = m_loop.cycle(1);
        text(m_painter, QPointF(64 + 6 * t, 14 - 6 * t), 11 + 4 * std::sin(pi * t), QStringLiteral("MOO"),
            faded(QColor(0x6d4c41), 0.3 + 0.7 * std::sin(pi * t)));
        return true;
    }
    case Prop::lipMark: {
        // The glow is 0.75 plus a quarter of the wave, so the mark pulses without going out.
        const double glow = 0.75 + 0.25 * m_loop.wave(1);
        m_painter.save();
        // The translate and rotate tilt both ellipses by -20° about (70, 60); restore comes before
        // rising so the hearts are drawn upright.
        m_painter.translate(70, 60);
        m_painter.rotate(-20);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(faded(QColor(0xe91e63), glow));
        m_painter.drawEllipse(QPointF(0, -2.5), 8, 3.5);
        m_painter.drawEllipse(QPointF(0, 2.5), 7, 3.5);
        m_painter.restore();
        rising(
            2, 40, 30, [this](QPointF at, double, double alpha) { heart(m_painter, at, 8, faded(heartRed, alpha)); });
        return true;
    }
    case Prop::flies:
        for (int i = 0; i < 3; ++i) {
            // Odd flies circle one way and even ones the other; i / 3 spreads their starting
            // angles.
            const double angle = tau * (m_loop.phase * (i % 2 ? 1 : -1) + i / 3.0);
            // y uses twice the angle of x, so each fly traces a figure eight about (50, 22).
            const QPointF at(50 + 34 * std::cos(angle), 22 + 12 * std::sin(angle * 2));
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(faded(white, 0.8));
            // Wings go first so the ink body drawn after covers their inner ends.
            m_painter.drawEllipse(at + QPointF(-2, -2.5), 2.2, 1.5);
            m_painter.drawEllipse(at + QPointF(2, -2.5), 2.2, 1.5);
            m_painter.setBrush(ink);
            m_painter.drawEllipse(at, 2, 1.6);
            m_painter.setPen(QPen(faded(ink, 0.5), 0.6));
            m_painter.setBrush(Qt::NoBrush);
            // The open arc spans 300° from 30°, leaving its gap toward the fly, a small trail
            // behind its left side.
            m_painter.drawArc(QRectF(at + QPointF(-8, -4), at + QPointF(-2, 4)), 30 * 16, 300 * 16);
        }
        return true;
    default:
        return false;
    }
}
