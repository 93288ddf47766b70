#include "FacePainter.h"

#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

namespace {

using Shapes::ink;
using Shapes::tau;
using Shapes::white;
const QColor throat(0x7a1f2b);
const QColor tongue(0xff7a8a);

struct Layout
{
    double eyeY;
    double spread;
    double mouthY;
};

Layout layoutFor(Face face)
{
    switch (face) {
    case Face::poo:
        return {50, 12, 66};
    case Face::frog:
        return {30, 19, 62};
    case Face::dog:
    case Face::bear:
    case Face::lion:
    case Face::tiger:
        return {45, 14, 72};
    case Face::pig:
        return {45, 14, 76};
    case Face::monkey:
        return {48, 10, 71};
    case Face::owl:
        return {46, 14, 74};
    case Face::penguin:
    case Face::chick:
        return {48, 13, 74};
    case Face::cow:
        return {48, 14, 79};
    default:
        return {46, 14, 69};
    }
}

} // namespace

FacePainter::FacePainter(QPainter& painter, const TobbleDesign& design, const QColor& skin, double phase)
    : m_painter(painter)
    , m_design(design)
    , m_skin(skin)
    , m_loop {phase}
{
    const Layout layout = layoutFor(design.face);
    m_eyeY = layout.eyeY;
    m_spread = layout.spread;
    m_mouthY = layout.mouthY;
}

void FacePainter::paint()
{
    eyes();
    brows();
    mouth();
}

void FacePainter::eye(const QPointF& centre, double size, const QPointF& look, double open)
{
    m_painter.setPen(QPen(ink, 1.2));
    m_painter.setBrush(white);
    m_painter.drawEllipse(centre, size, size * 1.15 * open);
    if (open < 0.3)
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ink);
    const double pupil = size * 0.52;
    m_painter.drawEllipse(centre + look, pupil, pupil * open);
    m_painter.setBrush(white);
    m_painter.drawEllipse(centre + look + QPointF(pupil * 0.35, -pupil * 0.35), pupil * 0.3, pupil * 0.3);
}

// A heavy upper lid in the skin's colour, slanting down towards the nose when slant > 0.
void FacePainter::lid(const QPointF& centre, double size, double slant)
{
    const double side = centre.x() < 50 ? 1 : -1; // towards the nose
    QPainterPath path;
    path.moveTo(centre + QPointF(-size * 1.4, -size * 1.5));
    path.lineTo(centre + QPointF(size * 1.4, -size * 1.5));
    path.lineTo(centre + QPointF(size * 1.4, -size * 0.2 + side * slant * size));
    path.lineTo(centre + QPointF(-size * 1.4, -size * 0.2 - side * slant * size));
    path.closeSubpath();
    m_painter.save();
    QPainterPath eyeShape;
    eyeShape.addEllipse(centre, size + 0.8, size * 1.15 + 0.8);
    m_painter.setClipPath(eyeShape);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_skin.darker(112));
    m_painter.drawPath(path);
    m_painter.restore();
    m_painter.setPen(Shapes::line(ink, 2));
    m_painter.drawLine(centre + QPointF(-size * 1.1, -size * 0.2 - side * slant * size * 0.8),
        centre + QPointF(size * 1.1, -size * 0.2 + side * slant * size * 0.8));
}

void FacePainter::eyes()
{
    const QPointF left(50 - m_spread, m_eyeY);
    const QPointF right(50 + m_spread, m_eyeY);
    const QPen line = Shapes::line(ink, 3);
    // A quick blink late in the loop keeps open eyes alive.
    const double blink = 1 - 0.9 * std::exp(-std::pow((m_loop.phase - 0.8) / 0.03, 2));
    switch (m_design.eyes) {
    case Eyes::dots: {
        const QPointF look(2 * m_loop.wave(1), 0);
        eye(left, 6.2, look, blink);
        eye(right, 6.2, look, blink);
        return;
    }
    case Eyes::wide: {
        const QPointF look(0.6 * m_loop.wave(7), 0.6 * m_loop.wave(5));
        eye(left, 8.5, look * 0.5, 1);
        eye(right, 8.5, look * 0.5, 1);
        return;
    }
    case Eyes::arcs:
    case Eyes::closed:
        m_painter.setPen(line);
        m_painter.setBrush(Qt::NoBrush);
        for (const QPointF& c : {left, right}) {
            const double bend = m_design.eyes == Eyes::arcs ? -7 : 6;
            QPainterPath arc;
            arc.moveTo(c + QPointF(-6, 1));
            arc.quadTo(c + QPointF(0, bend), c + QPointF(6, 1));
            m_painter.drawPath(arc);
        }
        return;
    case Eyes::hearts:
        for (const QPointF& c : {left, right})
            Shapes::heart(m_painter, c, 15 + 4 * m_loop.wave(2), Shapes::heartRed);
        return;
    case Eyes::stars:
        for (const QPointF& c : {left, right})
            Shapes::star(m_painter, c, 7 + 1.5 * m_loop.wave(2), Shapes::gold);
        return;
    case Eyes::spirals:
        m_painter.setPen(Shapes::line(ink, 1.6));
        m_painter.setBrush(Qt::NoBrush);
        for (const QPointF& c : {left, right}) {
            QPainterPath spiral;
            const double turn = tau * m_loop.phase * (c.x() < 50 ? 1 : -1);
            for (int i = 0; i <= 40; ++i) {
                const double angle = i * 0.45 + turn;
                const QPointF point = c + QPointF(std::cos(angle), std::sin(angle)) * (i * 0.2);
                i == 0 ? spiral.moveTo(point) : spiral.lineTo(point);
            }
            m_painter.drawPath(spiral);
        }
        return;
    case Eyes::squeeze:
        m_painter.setPen(line);
        for (const QPointF& c : {left, right}) {
            const double side = c.x() < 50 ? 1 : -1;
            const double squint = 1 + 0.3 * m_loop.wave(4);
            m_painter.drawLine(c + QPointF(-side * 6, -5 * squint), c + QPointF(side * 5, 0));
            m_painter.drawLine(c + QPointF(side * 5, 0), c + QPointF(-side * 6, 5 * squint));
        }
        return;
    case Eyes::wink: {
        eye(left, 6.2, {0, 0});
        const double open = 0.5 + 0.5 * m_loop.wave(1);
        m_painter.setPen(line);
        m_painter.setBrush(Qt::NoBrush);
        QPainterPath closed;
        closed.moveTo(right + QPointF(-6, 0));
        closed.quadTo(right + QPointF(0, 5 * open - 4), right + QPointF(6, 0));
        m_painter.drawPath(closed);
        return;
    }
    case Eyes::shades: {
        const QColor glass(0x1c1c28);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(glass);
        m_painter.drawRoundedRect(QRectF(left + QPointF(-12, -7), left + QPointF(10, 8)), 4, 4);
        m_painter.drawRoundedRect(QRectF(right + QPointF(-10, -7), right + QPointF(12, 8)), 4, 4);
        m_painter.setPen(QPen(glass, 2.5));
        m_painter.drawLine(left + QPointF(8, -4), right + QPointF(-8, -4));
        m_painter.drawLine(left + QPointF(-12, -4), left + QPointF(-20, -6));
        m_painter.drawLine(right + QPointF(12, -4), right + QPointF(20, -6));
        // A glint runs across the lenses.
        m_painter.setPen(Shapes::line(Shapes::faded(white, 0.85), 2.2));
        const double sweep = -14 + 2 * m_spread * 1.6 * m_loop.phase;
        m_painter.drawLine(left + QPointF(sweep - 2, 5), left + QPointF(sweep + 3, -4));
        return;
    }
    case Eyes::glare:
        for (const QPointF& c : {left, right}) {
            eye(c, 6.5, {(c.x() < 50 ? 1.5 : -1.5), 1.5});
            lid(c, 6.5, 0.6 + 0.15 * m_loop.wave(3));
        }
        return;
    case Eyes::teary:
        for (const QPointF& c : {left, right}) {
            eye(c, 7.5, {0, 1.5});
            QColor water = Shapes::tearBlue;
            water.setAlphaF(0.7);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(water);
            m_painter.drawChord(QRectF(c + QPointF(-7.5, -8.6), c + QPointF(7.5, 8.6)), 200 * 16, 140 * 16);
            const double t = std::fmod(m_loop.phase * 2 + (c.x() < 50 ? 0 : 0.5), 1.0);
            Shapes::drop(m_painter, c + QPointF(0, 8 + 20 * t * t), 3, Shapes::faded(Shapes::tearBlue, 1 - t));
        }
        return;
    case Eyes::side: {
        const QPointF look(3.2 * (0.6 + 0.4 * m_loop.wave(1)), 0.5);
        for (const QPointF& c : {left, right}) {
            eye(c, 6.5, look);
            lid(c, 6.5, 0);
        }
        return;
    }
    case Eyes::sparkly:
        for (const QPointF& c : {left, right}) {
            m_painter.setPen(QPen(ink, 1.2));
            m_painter.setBrush(white);
            m_painter.drawEllipse(c, 8.5, 10);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(QColor(0x3b2a6b));
            m_painter.drawEllipse(c + QPointF(0, 1), 6.5, 8);
            m_painter.setBrush(white);
            const double twinkle = 1 + 0.35 * m_loop.wave(2, c.x() < 50 ? 0 : 0.5);
            m_painter.drawEllipse(c + QPointF(2.5, -3), 2.6 * twinkle, 2.6 * twinkle);
            m_painter.drawEllipse(c + QPointF(-2.5, 3), 1.3, 1.3);
        }
        return;
    case Eyes::lookUp: {
        const QPointF look(1.5 * m_loop.wave(1), -3);
        eye(left, 6.5, look, blink);
        eye(right, 6.5, look, blink);
        return;
    }
    case Eyes::crazy: {
        const double roll = tau * m_loop.phase;
        eye(left + QPointF(-1, -2), 9, QPointF(std::cos(roll), std::sin(roll)) * 3);
        eye(right + QPointF(1, 2), 5, QPointF(std::cos(-roll * 2), std::sin(-roll * 2)) * 1.5);
        return;
    }
    }
}

void FacePainter::brows()
{
    if (m_design.brows == Brows::none)
        return;
    m_painter.setPen(Shapes::line(ink, 2.8));
    m_painter.setBrush(Qt::NoBrush);
    const double y = m_eyeY - 12;
    const double lift = 1.5 * m_loop.wave(2);
    for (int side : {-1, 1}) {
        const double inner = 50 + side * (m_spread - 7);
        const double outer = 50 + side * (m_spread + 8);
        switch (m_design.brows) {
        case Brows::angry:
            m_painter.drawLine(QPointF(inner, y + 4 + 0.5 * lift), QPointF(outer, y - 2));
            break;
        case Brows::raised: {
            QPainterPath arc;
            arc.moveTo(inner, y - 1 - lift);
            arc.quadTo((inner + outer) / 2, y - 6 - lift, outer, y - 1 - lift);
            m_painter.drawPath(arc);
            break;
        }
        case Brows::worried:
            m_painter.drawLine(QPointF(inner, y - 3 - 0.5 * lift), QPointF(outer, y + 2));
            break;
        case Brows::skeptic:
            if (side < 0)
                m_painter.drawLine(QPointF(outer, y + 1), QPointF(inner, y + 1));
            else
                m_painter.drawLine(
                    QPointF(inner, y - 3 - 2 * std::abs(lift)), QPointF(outer, y - 6 - 2 * std::abs(lift)));
            break;
        case Brows::none:
            break;
        }
    }
}

// A D-shaped open mouth, width and depth in design units, with the tongue at the bottom.
void FacePainter::openMouth(double width, double depth, bool withTongue)
{
    const double y = m_mouthY;
    QPainterPath path;
    path.moveTo(50 - width, y - 3);
    path.quadTo(50, y - 1, 50 + width, y - 3);
    path.quadTo(50, y + depth * 1.8, 50 - width, y - 3);
    m_painter.setPen(QPen(ink, 1.6));
    m_painter.setBrush(throat);
    m_painter.drawPath(path);
    if (!withTongue)
        return;
    m_painter.save();
    m_painter.setClipPath(path);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(tongue);
    m_painter.drawEllipse(QPointF(50, y + depth * 0.85), width * 0.5, depth * 0.45);
    m_painter.restore();
}

void FacePainter::mouth()
{
    const double y = m_mouthY;
    const QPen line = Shapes::line(ink, 2.6);
    m_painter.setBrush(Qt::NoBrush);
    switch (m_design.mouth) {
    case Mouth::smile: {
        m_painter.setPen(line);
        QPainterPath smile;
        smile.moveTo(38, y - 2);
        smile.quadTo(50, y + 8 + m_loop.wave(1), 62, y - 2);
        m_painter.drawPath(smile);
        return;
    }
    case Mouth::grin: {
        openMouth(15, 7, false);
        QPainterPath teeth;
        teeth.moveTo(36, y - 2.6);
        teeth.quadTo(50, y - 0.6, 64, y - 2.6);
        teeth.lineTo(62, y + 3);
        teeth.quadTo(50, y + 4.5, 38, y + 3);
        teeth.closeSubpath();
        m_painter.setPen(QPen(ink, 1));
        m_painter.setBrush(white);
        m_painter.drawPath(teeth);
        return;
    }
    case Mouth::open:
        openMouth(15, 8 + 3 * std::abs(m_loop.wave(2)), true);
        return;
    case Mouth::frown: {
        m_painter.setPen(line);
        QPainterPath frown;
        frown.moveTo(39, y + 4);
        frown.quadTo(50, y - 5 - m_loop.wave(1), 61, y + 4);
        m_painter.drawPath(frown);
        return;
    }
    case Mouth::pucker: {
        const double push = 1 + 0.15 * m_loop.wave(2);
        m_painter.setPen(QPen(ink, 1.4));
        m_painter.setBrush(QColor(0xd6456b));
        m_painter.drawEllipse(QPointF(52, y), 4.5 * push, 3.5 * push);
        m_painter.setPen(Shapes::line(ink, 1.6));
        m_painter.drawLine(QPointF(52 - 2 * push, y), QPointF(52 + 2 * push, y));
        return;
    }
    case Mouth::o: {
        const double size = 1 + 0.2 * m_loop.wave(2);
        m_painter.setPen(QPen(ink, 1.6));
        m_painter.setBrush(throat);
        m_painter.drawEllipse(QPointF(50, y + 2), 5 * size, 6 * size);
        return;
    }
    case Mouth::gape: {
        const double drop = 0.5 + 0.5 * m_loop.wave(1, -0.25);
        m_painter.setPen(QPen(ink, 1.6));
        m_painter.setBrush(throat);
        m_painter.drawEllipse(QPointF(50, y + 4 + 4 * drop), 8, 8 + 7 * drop);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(tongue);
        m_painter.drawEllipse(QPointF(50, y + 11 + 9 * drop), 5, 3);
        return;
    }
    case Mouth::tongue: {
        m_painter.setPen(line);
        m_painter.drawLine(QPointF(38, y), QPointF(62, y));
        const double wag = 3 * m_loop.wave(2);
        m_painter.setPen(QPen(ink, 1.4));
        m_painter.setBrush(tongue);
        QPainterPath path;
        path.moveTo(43, y);
        path.cubicTo(43 + wag, y + 16, 57 + wag, y + 16, 57, y);
        m_painter.drawPath(path);
        m_painter.drawLine(QPointF(50 + wag * 0.6, y + 2), QPointF(50 + wag * 0.8, y + 8));
        return;
    }
    case Mouth::wavy: {
        m_painter.setPen(Shapes::line(ink, 2.4));
        QPainterPath path;
        path.moveTo(37, y);
        for (int i = 1; i <= 6; ++i)
            path.lineTo(37 + i * 4.3, y + ((i % 2) ? -3 : 3) * (1 + 0.4 * m_loop.wave(4, i / 6.0)));
        m_painter.drawPath(path);
        return;
    }
    case Mouth::flat:
        m_painter.setPen(line);
        m_painter.drawLine(QPointF(41, y + 1), QPointF(59, y + 1 + 0.8 * m_loop.wave(1)));
        return;
    case Mouth::clench: {
        const double width = 13 + 1.2 * m_loop.wave(6);
        m_painter.setPen(QPen(ink, 1.6));
        m_painter.setBrush(white);
        m_painter.drawRoundedRect(QRectF(50 - width, y - 4, width * 2, 9), 3, 3);
        m_painter.setPen(QPen(ink, 1));
        m_painter.drawLine(QPointF(50 - width, y + 0.5), QPointF(50 + width, y + 0.5));
        for (int i = -2; i <= 2; ++i)
            m_painter.drawLine(QPointF(50 + i * width / 3, y - 4), QPointF(50 + i * width / 3, y + 5));
        return;
    }
    case Mouth::pant: {
        openMouth(13, 7 + 2 * m_loop.wave(4), false);
        const double tongueLength = 9 + 4 * m_loop.wave(4);
        m_painter.setPen(QPen(ink, 1.2));
        m_painter.setBrush(tongue);
        m_painter.drawRoundedRect(QRectF(44, y + 2, 12, tongueLength + 6), 6, 6);
        return;
    }
    case Mouth::smirk: {
        m_painter.setPen(line);
        QPainterPath smirk;
        smirk.moveTo(40, y + 2);
        smirk.quadTo(52, y + 5, 61, y - 3 - 1.2 * m_loop.wave(1));
        m_painter.drawPath(smirk);
        return;
    }
    case Mouth::wail: {
        const double open = 1 + 0.2 * m_loop.wave(3);
        QPainterPath path;
        path.moveTo(36, y + 10 * open);
        path.quadTo(50, y - 8 * open, 64, y + 10 * open);
        path.quadTo(50, y + 14 * open, 36, y + 10 * open);
        m_painter.setPen(QPen(ink, 1.6));
        m_painter.setBrush(throat);
        m_painter.drawPath(path);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(tongue);
        m_painter.drawEllipse(QPointF(50, y + 9 * open), 6, 2.5);
        return;
    }
    case Mouth::chew: {
        const double chomp = m_loop.wave(4);
        m_painter.setPen(QPen(ink, 1.6));
        m_painter.setBrush(throat);
        m_painter.drawEllipse(QPointF(50, y + 1), 6 + 2 * chomp, 3.5 - 2 * chomp);
        return;
    }
    }
}
