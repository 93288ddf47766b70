#include "TobblePainter.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {
const QColor ink(0x2b2118);
const QColor white(0xffffff);
const QColor heartRed(0xe53950);
const QColor tearBlue(0x5ab4f0);
const QColor gold(0xffc83d);
constexpr double tau = 2 * std::numbers::pi;
} // namespace

TobblePainter::TobblePainter(QPainter& painter, const QRectF& square, const TobbleDesign& design, double phase)
    : m_painter(painter)
    , m_square(square)
    , m_design(design)
    , m_phase(phase)
{
}

QPointF TobblePainter::at(double x, double y) const
{
    return m_square.topLeft() + (QPointF(x, y) + m_offset) * (m_square.width() / 100.0);
}

double TobblePainter::u(double value) const
{
    return value * m_square.width() / 100.0;
}

double TobblePainter::wave(double cycles, double offset) const
{
    return std::sin(tau * (m_phase * cycles + offset));
}

void TobblePainter::paint()
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    switch (m_design.expression) {
    case Expression::laugh:
        m_offset = QPointF(0, -2.5 * std::abs(wave(2)));
        break;
    case Expression::stomp:
    case Expression::rage:
        m_offset = QPointF(1.6 * wave(8), 0);
        break;
    case Expression::pant:
        m_offset = QPointF(0, 1.2 * wave(4));
        break;
    default:
        // The head holds still; the features carry the expression, and the files stay small.
        break;
    }
    ears();
    head();
    blush(m_design.expression == Expression::blush ? 0.55 + 0.3 * wave(1) : 0.18);
    eyes();
    mouth();
    extras();
    m_painter.restore();
}

void TobblePainter::head()
{
    QColor skin = m_design.skin;
    if (m_design.expression == Expression::rage) {
        // The face floods red and ebbs again.
        const double flush = 0.45 + 0.35 * wave();
        skin = QColor::fromRgbF(skin.redF() * (1 - flush) + 0.9 * flush, skin.greenF() * (1 - flush) + 0.15 * flush,
            skin.blueF() * (1 - flush) + 0.12 * flush);
    }
    m_painter.setPen(QPen(skin.darker(135), u(1.6)));
    m_painter.setBrush(skin);
    if (m_design.face == Face::poo) {
        const double tiers[][3] = {{50, 72, 36}, {50, 52, 27}, {50, 36, 18}};
        for (const auto& tier : tiers)
            m_painter.drawEllipse(at(tier[0], tier[1]), u(tier[2]), u(tier[2] * 0.62));
        QPainterPath tip;
        tip.moveTo(at(42, 28));
        tip.quadTo(at(52, 10 + 2 * wave()), at(58, 22));
        tip.quadTo(at(56, 30), at(42, 28));
        m_painter.drawPath(tip);
        return;
    }
    const double width = m_design.face == Face::frog ? 40 : 36;
    const double height = m_design.face == Face::frog ? 30 : 37;
    m_painter.drawEllipse(at(50, 54), u(width), u(height));
    if (m_design.face == Face::monkey) {
        m_painter.setBrush(QColor(0xf1c9a5));
        m_painter.setPen(Qt::NoPen);
        m_painter.drawEllipse(at(50, 62), u(26), u(22));
    }
    if (m_design.face == Face::pig || m_design.face == Face::dog || m_design.face == Face::bear) {
        m_painter.setBrush(m_design.face == Face::pig ? m_design.skin.darker(115) : m_design.skin.lighter(125));
        m_painter.setPen(Qt::NoPen);
        m_painter.drawEllipse(at(50, 64), u(13), u(9));
        m_painter.setBrush(ink);
        if (m_design.face == Face::pig) {
            m_painter.drawEllipse(at(45, 64), u(2.2), u(3));
            m_painter.drawEllipse(at(55, 64), u(2.2), u(3));
        } else {
            m_painter.drawEllipse(at(50, 60), u(5), u(3.5));
        }
    }
}

void TobblePainter::ears()
{
    m_painter.setPen(QPen(m_design.skin.darker(135), u(1.6)));
    m_painter.setBrush(m_design.skin.darker(110));
    switch (m_design.face) {
    case Face::dog: {
        const double flop = 3 * wave(4);
        for (int side : {-1, 1}) {
            QPainterPath ear;
            ear.moveTo(at(50 + side * 24, 24));
            ear.quadTo(at(50 + side * 46, 30 + flop), at(50 + side * 40, 62 + flop));
            ear.quadTo(at(50 + side * 30, 50), at(50 + side * 24, 24));
            m_painter.drawPath(ear);
        }
        break;
    }
    case Face::cat:
        for (int side : {-1, 1}) {
            const QPointF points[]
                = {at(50 + side * 14, 22), at(50 + side * 32, 6 + side * wave()), at(50 + side * 34, 34)};
            m_painter.drawPolygon(points, 3);
        }
        break;
    case Face::bear:
    case Face::monkey:
        m_painter.drawEllipse(at(22, 28), u(10), u(10));
        m_painter.drawEllipse(at(78, 28), u(10), u(10));
        if (m_design.face == Face::monkey) {
            m_painter.drawEllipse(at(13, 54), u(9), u(11));
            m_painter.drawEllipse(at(87, 54), u(9), u(11));
        }
        break;
    case Face::pig:
        for (int side : {-1, 1}) {
            const QPointF points[] = {at(50 + side * 16, 22), at(50 + side * 34, 14), at(50 + side * 30, 34)};
            m_painter.drawPolygon(points, 3);
        }
        break;
    case Face::human:
        m_painter.drawEllipse(at(14, 56), u(5), u(8));
        m_painter.drawEllipse(at(86, 56), u(5), u(8));
        break;
    default:
        break;
    }
}

void TobblePainter::blush(double alpha)
{
    if (m_design.face == Face::frog)
        return;
    QColor pink(0xff6f91);
    pink.setAlphaF(alpha);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(pink);
    m_painter.drawEllipse(at(30, 62), u(6), u(3.6));
    m_painter.drawEllipse(at(70, 62), u(6), u(3.6));
}

void TobblePainter::eyes()
{
    const double eyeY = m_design.face == Face::frog ? 26 : (m_design.face == Face::poo ? 50 : 46);
    const double spread = m_design.face == Face::frog ? 18 : 14;
    const double left = 50 - spread;
    const double right = 50 + spread;
    if (m_design.face == Face::frog) {
        m_painter.setPen(QPen(m_design.skin.darker(135), u(1.6)));
        m_painter.setBrush(m_design.skin);
        m_painter.drawEllipse(at(left, eyeY), u(11), u(11));
        m_painter.drawEllipse(at(right, eyeY), u(11), u(11));
    }
    QPen line(ink, u(2.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (m_design.expression) {
    case Expression::heartEyes:
        for (double x : {left, right})
            heart(at(x, eyeY), 14 + 3 * wave(2), heartRed);
        return;
    case Expression::laugh:
    case Expression::purr:
    case Expression::happy:
    case Expression::kiss:
        m_painter.setPen(line);
        m_painter.setBrush(Qt::NoBrush);
        for (double x : {left, right}) {
            QPainterPath arc;
            arc.moveTo(at(x - 6, eyeY + 2));
            arc.quadTo(at(x, eyeY - 6), at(x + 6, eyeY + 2));
            m_painter.drawPath(arc);
        }
        return;
    case Expression::sleepy: {
        m_painter.setPen(line);
        for (double x : {left, right})
            m_painter.drawLine(at(x - 6, eyeY + 1), at(x + 6, eyeY + 1));
        return;
    }
    case Expression::dizzy:
        m_painter.setPen(line);
        for (double x : {left, right}) {
            m_painter.drawLine(at(x - 5, eyeY - 5), at(x + 5, eyeY + 5));
            m_painter.drawLine(at(x + 5, eyeY - 5), at(x - 5, eyeY + 5));
        }
        return;
    case Expression::cool: {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0x1c1c28));
        m_painter.drawRoundedRect(QRectF(at(left - 11, eyeY - 7), at(left + 10, eyeY + 7)), u(4), u(4));
        m_painter.drawRoundedRect(QRectF(at(right - 10, eyeY - 7), at(right + 11, eyeY + 7)), u(4), u(4));
        m_painter.setPen(QPen(QColor(0x1c1c28), u(2.5)));
        m_painter.drawLine(at(left + 8, eyeY - 4), at(right - 8, eyeY - 4));
        // A glint runs across the lenses.
        QColor glint = white;
        glint.setAlphaF(0.8);
        m_painter.setPen(QPen(glint, u(2), Qt::SolidLine, Qt::RoundCap));
        const double sweep = -14 + 28 * m_phase;
        m_painter.drawLine(at(left + sweep - 2, eyeY + 4), at(left + sweep + 3, eyeY - 4));
        return;
    }
    case Expression::wink: {
        eye(left, eyeY, 0);
        m_painter.setPen(line);
        m_painter.setBrush(Qt::NoBrush);
        const double open = 0.5 + 0.5 * wave();
        QPainterPath closed;
        closed.moveTo(at(right - 6, eyeY));
        closed.quadTo(at(right, eyeY + 5 * open), at(right + 6, eyeY));
        m_painter.drawPath(closed);
        return;
    }
    default:
        break;
    }
    const double look = m_design.expression == Expression::grumble ? -1.5 : 1.5 * wave();
    eye(left, eyeY, look);
    eye(right, eyeY, look);
    if (m_design.expression == Expression::steam || m_design.expression == Expression::rage
        || m_design.expression == Expression::grumble || m_design.expression == Expression::stomp)
        brows(1);
    else if (m_design.expression == Expression::shock || m_design.expression == Expression::jawDrop
        || m_design.expression == Expression::mindBlown)
        brows(-1 - 0.5 * std::abs(wave()));
}

void TobblePainter::eye(double x, double y, double look)
{
    const bool wide = m_design.expression == Expression::shock || m_design.expression == Expression::jawDrop
        || m_design.expression == Expression::mindBlown;
    const double size = wide ? 8 : 6.2;
    m_painter.setPen(QPen(ink, u(1.2)));
    m_painter.setBrush(white);
    m_painter.drawEllipse(at(x, y), u(size), u(size * 1.15));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ink);
    const double pupil = wide ? 2.6 : 3.4;
    m_painter.drawEllipse(at(x + look, y + 0.5), u(pupil), u(pupil));
    m_painter.setBrush(white);
    m_painter.drawEllipse(at(x + look + 1.2, y - 1), u(1), u(1));
}

void TobblePainter::brows(double tilt)
{
    m_painter.setPen(QPen(ink, u(3), Qt::SolidLine, Qt::RoundCap));
    const double y = 36;
    const double lift = tilt < 0 ? tilt * 3 : 0;
    for (int side : {-1, 1}) {
        const double inner = 50 + side * 6;
        const double outer = 50 + side * 22;
        m_painter.drawLine(at(inner, y + (tilt > 0 ? 4 : 0) + lift), at(outer, y - (tilt > 0 ? 2 : 0) + lift));
    }
}

void TobblePainter::mouth()
{
    const double y = m_design.face == Face::poo ? 66 : (m_design.face == Face::frog ? 60 : 70);
    QPen line(ink, u(2.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (m_design.expression) {
    case Expression::laugh:
    case Expression::grin:
    case Expression::pant: {
        const double open = m_design.expression == Expression::laugh ? 9 + 3 * std::abs(wave(2))
            : m_design.expression == Expression::pant                ? 8 + 2 * wave(4)
                                                                     : 7;
        QPainterPath mouth;
        mouth.moveTo(at(34, y - 3));
        mouth.quadTo(at(50, y - 1), at(66, y - 3));
        mouth.quadTo(at(50, y + open * 1.8), at(34, y - 3));
        m_painter.setPen(QPen(ink, u(1.6)));
        m_painter.setBrush(QColor(0x7a1f2b));
        m_painter.drawPath(mouth);
        if (m_design.expression == Expression::grin) {
            m_painter.setBrush(white);
            m_painter.drawRect(QRectF(at(38, y - 2.5), at(62, y + 2.5)));
        } else {
            // The tongue; a panting dog's bobs out of the mouth.
            const double tongue = m_design.expression == Expression::pant ? 8 + 4 * wave(4) : 3;
            m_painter.setBrush(QColor(0xff7a8a));
            m_painter.drawEllipse(at(50, y + open * 0.9 + tongue * 0.5), u(7), u(3 + tongue * 0.6));
        }
        return;
    }
    case Expression::kiss:
    case Expression::jawDrop:
    case Expression::shock:
    case Expression::mindBlown: {
        const double height = m_design.expression == Expression::jawDrop ? 8 + 6 * (0.5 + 0.5 * wave())
            : m_design.expression == Expression::kiss                    ? 3 + 0.8 * wave(2)
                                                                         : 6;
        const double width = m_design.expression == Expression::kiss ? 4 : 7;
        m_painter.setPen(QPen(ink, u(1.6)));
        m_painter.setBrush(m_design.expression == Expression::kiss ? QColor(0xd6456b) : QColor(0x7a1f2b));
        m_painter.drawEllipse(at(50, y + height * 0.5), u(width), u(height));
        return;
    }
    case Expression::steam:
    case Expression::rage:
    case Expression::grumble:
    case Expression::stomp: {
        m_painter.setPen(line);
        m_painter.setBrush(Qt::NoBrush);
        QPainterPath frown;
        frown.moveTo(at(38, y + 4));
        const double mutter = m_design.expression == Expression::grumble ? 2 * wave(6) : 0;
        frown.quadTo(at(50, y - 5 + mutter), at(62, y + 4));
        m_painter.drawPath(frown);
        return;
    }
    default: {
        m_painter.setPen(line);
        m_painter.setBrush(Qt::NoBrush);
        QPainterPath smile;
        smile.moveTo(at(36, y - 2));
        smile.quadTo(at(50, y + 9 + wave()), at(64, y - 2));
        m_painter.drawPath(smile);
        return;
    }
    }
}

void TobblePainter::extras()
{
    switch (m_design.expression) {
    case Expression::lovestruck:
    case Expression::kiss:
        // Hearts rise and fade, staggered so one is always on its way.
        for (int i = 0; i < 3; ++i) {
            const double t = std::fmod(m_phase + i / 3.0, 1.0);
            QColor colour = heartRed;
            colour.setAlphaF(std::sin(std::numbers::pi * t));
            const double x = m_design.expression == Expression::kiss ? 74 + 10 * t : 20 + 30 * i;
            heart(at(x + 3 * std::sin(tau * t), 30 - 26 * t), 7, colour);
        }
        break;
    case Expression::steam:
        for (int side : {-1, 1}) {
            for (int i = 0; i < 3; ++i) {
                const double t = std::fmod(m_phase * 2 + i / 3.0, 1.0);
                QColor puff(0xf0f0f0);
                puff.setAlphaF(0.9 * std::sin(std::numbers::pi * t));
                m_painter.setPen(Qt::NoPen);
                m_painter.setBrush(puff);
                m_painter.drawEllipse(at(50 + side * (36 + 8 * t), 22 - 14 * t), u(3 + 4 * t), u(3 + 4 * t));
            }
        }
        break;
    case Expression::laugh:
        for (int side : {-1, 1}) {
            const double t = std::fmod(m_phase * 2, 1.0);
            QColor tear = tearBlue;
            tear.setAlphaF(1 - t);
            drop(at(50 + side * (24 + 16 * t), 50 + 10 * t * t), 4, tear);
        }
        break;
    case Expression::mindBlown:
    case Expression::dizzy:
    case Expression::sparkle:
        for (int i = 0; i < 4; ++i) {
            const double angle = tau * (m_phase + i / 4.0);
            const double radius = m_design.expression == Expression::sparkle ? 42 : 30;
            const double y = m_design.expression == Expression::sparkle ? 50 : 16;
            star(at(50 + radius * std::cos(angle), y + 8 * std::sin(angle)), 5 + wave(2, i / 4.0), gold);
        }
        break;
    case Expression::stomp:
    case Expression::shock:
        drop(at(80, 30 + 6 * std::fmod(m_phase * 2, 1.0)), 4, tearBlue);
        break;
    case Expression::sleepy: {
        m_painter.setPen(QPen(ink, u(2)));
        QFont font = m_painter.font();
        font.setPixelSize(std::max(1, static_cast<int>(u(10))));
        font.setBold(true);
        m_painter.setFont(font);
        for (int i = 0; i < 2; ++i) {
            const double t = std::fmod(m_phase + i / 2.0, 1.0);
            QColor z = ink;
            z.setAlphaF(std::sin(std::numbers::pi * t));
            m_painter.setPen(z);
            m_painter.drawText(at(72 + 12 * t, 28 - 20 * t), QStringLiteral("z"));
        }
        break;
    }
    default:
        break;
    }
}

void TobblePainter::heart(const QPointF& centre, double size, const QColor& colour)
{
    const double s = u(size) / 2;
    QPainterPath path;
    path.moveTo(centre + QPointF(0, s * 0.9));
    path.cubicTo(
        centre + QPointF(-s * 1.6, -s * 0.2), centre + QPointF(-s * 0.6, -s * 1.3), centre + QPointF(0, -s * 0.45));
    path.cubicTo(
        centre + QPointF(s * 0.6, -s * 1.3), centre + QPointF(s * 1.6, -s * 0.2), centre + QPointF(0, s * 0.9));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    m_painter.drawPath(path);
}

void TobblePainter::star(const QPointF& centre, double size, const QColor& colour)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = u(i % 2 == 0 ? size : size * 0.45);
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    m_painter.setPen(QPen(colour.darker(130), u(0.8)));
    m_painter.setBrush(colour);
    m_painter.drawPath(path);
}

void TobblePainter::drop(const QPointF& tip, double size, const QColor& colour)
{
    const double s = u(size);
    QPainterPath path;
    path.moveTo(tip);
    path.cubicTo(tip + QPointF(s, s * 1.4), tip + QPointF(s * 0.9, s * 2.4), tip + QPointF(0, s * 2.4));
    path.cubicTo(tip + QPointF(-s * 0.9, s * 2.4), tip + QPointF(-s, s * 1.4), tip);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    m_painter.drawPath(path);
}
