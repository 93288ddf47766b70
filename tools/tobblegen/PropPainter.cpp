#include "PropPainter.h"

#include "ParticlePainter.h"
#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

namespace {

using namespace Shapes;

} // namespace

PropPainter::PropPainter(QPainter& painter, const TobbleDesign& design, const QColor& skin, double phase)
    : m_painter(painter)
    , m_design(design)
    , m_skin(skin)
    , m_loop {phase}
{
}

void PropPainter::behind()
{
    switch (m_design.prop) {
    case Prop::bigHeart: {
        const double beat = 1 + 0.15 * std::exp(-std::pow((m_loop.phase - 0.1) / 0.06, 2))
            + 0.1 * std::exp(-std::pow((m_loop.phase - 0.32) / 0.06, 2));
        heart(m_painter, {50, 56}, 100 * beat, faded(heartRed, 0.85));
        break;
    }
    case Prop::halo:
        m_painter.setPen(QPen(gold, 4));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(QPointF(50, 8 + 2 * m_loop.wave(1)), 22, 6);
        break;
    case Prop::sunRays:
        m_painter.save();
        m_painter.translate(50, 54);
        m_painter.rotate(30 * m_loop.phase);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0xffa726));
        for (int i = 0; i < 12; ++i) {
            m_painter.rotate(30);
            const QPointF ray[] {{-6, -36}, {6, -36}, {0, -50 - 3 * m_loop.wave(2, i / 12.0)}};
            m_painter.drawPolygon(ray, 3);
        }
        m_painter.restore();
        break;
    case Prop::rainbow: {
        const QColor bands[] {
            QColor(0xef5350), QColor(0xffa726), QColor(0xffee58), QColor(0x66bb6a), QColor(0x42a5f5), QColor(0xab47bc)};
        const double grow = 0.9 + 0.1 * m_loop.wave(1);
        m_painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 6; ++i) {
            m_painter.setPen(QPen(bands[i], 4.2));
            const double r = (48 - i * 4) * grow;
            m_painter.drawArc(QRectF(50 - r, 60 - r, 2 * r, 2 * r), 0, 180 * 16);
        }
        break;
    }
    case Prop::stormCloud: {
        puff(m_painter, {50 + 3 * m_loop.wave(1), 10}, 16, QColor(0x616161));
        if (m_loop.cycle(2) < 0.35) {
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(gold);
            const QPointF bolt[] {{52, 18}, {44, 32}, {50, 32}, {45, 44}, {58, 27}, {52, 27}, {57, 18}};
            m_painter.drawPolygon(bolt, 7);
        }
        break;
    }
    case Prop::fire:
        for (int i = 0; i < 5; ++i) {
            const double flicker = m_loop.wave(3, i / 5.0);
            const double x = 26 + i * 12;
            const double top = 2 - 6 * flicker - (i == 2 ? 8 : 0);
            QPainterPath flame;
            flame.moveTo(x - 9, 28);
            flame.quadTo(x - 8, 14, x + 2 * flicker, top);
            flame.quadTo(x + 8, 14, x + 9, 28);
            flame.closeSubpath();
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(QColor(0xff7043));
            m_painter.drawPath(flame);
            m_painter.setBrush(QColor(0xffca28));
            m_painter.drawPath(QTransform().translate(x, 28).scale(0.55, 0.55).translate(-x, -28).map(flame));
        }
        break;
    case Prop::explosion: {
        const double burst = m_loop.cycle(1);
        puff(m_painter, {50, 20}, 20 + 4 * m_loop.wave(2), QColor(0x9e9e9e));
        puff(m_painter, {50, 18}, 13 + 4 * m_loop.wave(2, 0.3), QColor(0xffb74d));
        for (int i = 0; i < 8; ++i) {
            const double angle = -pi + pi * i / 7.0;
            const QPointF at = QPointF(50, 22) + QPointF(std::cos(angle), std::sin(angle)) * (10 + 34 * burst);
            star(m_painter, at, 4, faded(QColor(0xff7043), 1 - burst));
        }
        break;
    }
    case Prop::grumbleCloud: {
        const QPointF at(50 + 2 * m_loop.wave(1), 10);
        puff(m_painter, at, 14, QColor(0x546e7a));
        m_painter.setPen(Shapes::line(QColor(0xeceff1), 1.6));
        m_painter.setBrush(Qt::NoBrush);
        QPainterPath scrawl;
        scrawl.moveTo(at + QPointF(-9, 2));
        for (int i = 1; i <= 8; ++i)
            scrawl.lineTo(at + QPointF(-9 + i * 2.3, 2 + ((i % 2) ? -4 : 3) + m_loop.wave(6, i / 8.0)));
        m_painter.drawPath(scrawl);
        break;
    }
    case Prop::ghost: {
        const QPointF at(80 + 4 * m_loop.wave(1), 22 + 5 * m_loop.wave(1, 0.25));
        QPainterPath body;
        body.moveTo(at + QPointF(-11, 14));
        body.lineTo(at + QPointF(-11, 0));
        body.arcTo(QRectF(at + QPointF(-11, -11), at + QPointF(11, 11)), 180, -180);
        body.lineTo(at + QPointF(11, 14));
        for (int i = 0; i < 4; ++i)
            body.lineTo(at + QPointF(11 - (i + 0.5) * 5.5, 14 + (i % 2 ? 4 : -3) + 2 * m_loop.wave(4)));
        body.closeSubpath();
        m_painter.setPen(QPen(QColor(0x90a4ae), 1.2));
        m_painter.setBrush(faded(white, 0.95));
        m_painter.drawPath(body);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ink);
        m_painter.drawEllipse(at + QPointF(-4, -1), 2, 3);
        m_painter.drawEllipse(at + QPointF(4, -1), 2, 3);
        m_painter.drawEllipse(at + QPointF(0, 6), 2.5, 3 + m_loop.wave(3));
        break;
    }
    default:
        break;
    }
}

void PropPainter::partyHat()
{
    m_painter.setPen(QPen(QColor(0x6a1b9a), 1.2));
    m_painter.setBrush(QColor(0xab47bc));
    const QPointF hat[] {{36, 24}, {64, 24}, {56 + 2 * m_loop.wave(2), -4}};
    m_painter.drawPolygon(hat, 3);
    m_painter.setPen(QPen(gold, 2.5));
    m_painter.drawLine(QPointF(40, 16), QPointF(60, 16));
    star(m_painter, QPointF(56 + 2 * m_loop.wave(2), -4), 4, gold);
}

void PropPainter::headphones()
{
    m_painter.setPen(QPen(QColor(0x263238), 4));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawArc(QRectF(13, 14, 74, 74), 20 * 16, 140 * 16);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(0xe53935));
    m_painter.drawRoundedRect(QRectF(8, 40, 12, 24), 5, 5);
    m_painter.drawRoundedRect(QRectF(80, 40, 12, 24), 5, 5);
}

void PropPainter::front()
{
    ParticlePainter particles(m_painter, m_loop.phase);
    if (particles.paint(m_design.prop))
        return;
    switch (m_design.prop) {
    case Prop::blush: {
        const QColor pink = faded(QColor(0xff4f7b), 0.55 + 0.3 * m_loop.wave(1));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(pink);
        m_painter.drawEllipse(QPointF(28, 61), 9, 6);
        m_painter.drawEllipse(QPointF(72, 61), 9, 6);
        m_painter.setPen(Shapes::line(QColor(0xd81b60), 1.4));
        for (int side : {-1, 1})
            for (int i = -1; i <= 1; ++i)
                m_painter.drawLine(QPointF(50 + side * (24 + i * 4), 58), QPointF(50 + side * (26 + i * 4), 63));
        break;
    }
    case Prop::arrow: {
        const double quiver = 2 * m_loop.wave(6) * std::exp(-3 * m_loop.phase);
        m_painter.save();
        m_painter.translate(50, 42);
        m_painter.rotate(-25 + quiver);
        m_painter.setPen(QPen(QColor(0x6d4c41), 4));
        m_painter.drawLine(QPointF(-46, 0), QPointF(-30, 0));
        m_painter.drawLine(QPointF(30, 0), QPointF(40, 0));
        heart(m_painter, QPointF(44, 0), 14, heartRed);
        m_painter.setPen(QPen(QColor(0xf06292), 2));
        m_painter.drawLine(QPointF(-46, 0), QPointF(-52, -6));
        m_painter.drawLine(QPointF(-46, 0), QPointF(-52, 6));
        m_painter.drawLine(QPointF(-40, 0), QPointF(-46, -6));
        m_painter.drawLine(QPointF(-40, 0), QPointF(-46, 6));
        m_painter.restore();
        break;
    }
    case Prop::rose: {
        const double swing = 3 * m_loop.wave(1);
        m_painter.setPen(QPen(QColor(0x2e7d32), 2.4));
        m_painter.drawLine(QPointF(40, 70), QPointF(72 + swing, 62 - swing));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0x43a047));
        m_painter.drawEllipse(QPointF(58, 64), 4, 2);
        m_painter.setBrush(QColor(0xc62828));
        m_painter.drawEllipse(QPointF(76 + swing, 60 - swing), 7, 7);
        m_painter.setBrush(QColor(0xe53935));
        m_painter.drawEllipse(QPointF(75 + swing, 58 - swing), 4, 4);
        break;
    }
    case Prop::letter: {
        const double lift = 3 * m_loop.wave(2);
        const QRectF card(30, 72 + lift, 40, 26);
        m_painter.setPen(QPen(QColor(0xbcaaa4), 1.2));
        m_painter.setBrush(QColor(0xfff8e1));
        m_painter.drawRect(card);
        m_painter.drawLine(card.topLeft(), card.center());
        m_painter.drawLine(card.topRight(), card.center());
        heart(m_painter, card.center(), 11, heartRed);
        hand(m_painter, QPointF(28, 88 + lift), 12, -20, m_skin);
        hand(m_painter, QPointF(72, 88 + lift), 12, 20, m_skin);
        break;
    }
    case Prop::bouquet: {
        const double lift = 2 * m_loop.wave(1);
        m_painter.setPen(QPen(QColor(0x388e3c), 2));
        for (int i = -2; i <= 2; ++i)
            m_painter.drawLine(QPointF(50, 98), QPointF(50 + i * 7, 80 + lift));
        const QColor petals[] {
            QColor(0xf06292), QColor(0xffeb3b), QColor(0xba68c8), QColor(0xff8a65), QColor(0x4fc3f7)};
        for (int i = -2; i <= 2; ++i)
            flower(m_painter, QPointF(50 + i * 8, 78 + std::abs(i) * 3 + lift + m_loop.wave(2, i / 5.0)), 6,
                petals[i + 2]);
        hand(m_painter, QPointF(50, 96), 12, 0, m_skin);
        break;
    }
    case Prop::heartHands: {
        const double beat = 1 + 0.12 * m_loop.wave(2);
        heart(m_painter, QPointF(80, 62), 24 * beat, heartRed);
        hand(m_painter, QPointF(72, 84), 10, 30, m_skin);
        hand(m_painter, QPointF(88, 84), 10, -30, m_skin);
        break;
    }
    case Prop::heartBubble: {
        m_painter.setPen(QPen(QColor(0xb0bec5), 1.2));
        m_painter.setBrush(white);
        m_painter.drawEllipse(QPointF(68, 26), 3, 3);
        m_painter.drawEllipse(QPointF(73, 19), 4, 4);
        m_painter.drawEllipse(QPointF(80 + 2 * m_loop.wave(1), 8), 16, 12);
        heart(m_painter, QPointF(80 + 2 * m_loop.wave(1), 8), 14 + 3 * m_loop.wave(2), heartRed);
        break;
    }
    case Prop::brokenHeart: {
        const double split = 2 + 2 * (0.5 + 0.5 * m_loop.wave(1));
        for (int side : {-1, 1}) {
            m_painter.save();
            m_painter.setClipRect(side < 0 ? QRectF(0, 0, 80, 120) : QRectF(80, 0, 40, 120));
            m_painter.translate(side * split, 0);
            m_painter.rotate(side * split);
            heart(m_painter, QPointF(80, 80), 22, heartRed);
            m_painter.restore();
        }
        break;
    }
    case Prop::vein: {
        const double throb = 1 + 0.25 * std::abs(m_loop.wave(2));
        m_painter.setPen(Shapes::line(QColor(0xb71c1c), 2.4));
        const QPointF at(72, 28);
        for (int i = 0; i < 4; ++i) {
            m_painter.save();
            m_painter.translate(at);
            m_painter.scale(throb, throb);
            m_painter.rotate(90 * i);
            m_painter.drawArc(QRectF(1, 1, 6, 6), 90 * 16, 90 * 16);
            m_painter.restore();
        }
        break;
    }
    case Prop::fuse: {
        m_painter.setPen(QPen(QColor(0x5d4037), 2.4));
        m_painter.setBrush(Qt::NoBrush);
        QPainterPath fuse;
        fuse.moveTo(50, 20);
        fuse.quadTo(54, 8, 64, 6);
        m_painter.drawPath(fuse);
        const double fizz = 1 + 0.4 * std::abs(m_loop.wave(5));
        star(m_painter, QPointF(64, 6), 6 * fizz, QColor(0xffab00));
        sparkle(m_painter, QPointF(70, 0), 3 * fizz, QColor(0xff7043));
        break;
    }
    case Prop::puffCheeks: {
        const double puffed = 1 + 0.18 * (0.5 + 0.5 * m_loop.wave(1));
        m_painter.setPen(QPen(m_skin.darker(140), 1.2));
        m_painter.setBrush(m_skin.lighter(108));
        m_painter.drawEllipse(QPointF(31, 66), 10 * puffed, 9 * puffed);
        m_painter.drawEllipse(QPointF(69, 66), 10 * puffed, 9 * puffed);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(faded(QColor(0xff6f91), 0.5));
        m_painter.drawEllipse(QPointF(31, 66), 6, 4);
        m_painter.drawEllipse(QPointF(69, 66), 6, 4);
        break;
    }
    case Prop::palm:
        hand(m_painter, QPointF(38, 44 + 2 * m_loop.wave(2)), 22, 10, m_skin);
        break;
    case Prop::grawlix: {
        m_painter.setPen(QPen(ink, 1.4));
        m_painter.setBrush(white);
        const QPointF at(76, 8);
        m_painter.drawRoundedRect(QRectF(at - QPointF(22, 9), at + QPointF(22, 9)), 8, 8);
        const QString symbols[] {QStringLiteral("#@$!"), QStringLiteral("%&*!"), QStringLiteral("!#@%")};
        text(m_painter, at, 13, symbols[static_cast<int>(m_loop.cycle(3) * 3) % 3], QColor(0xd32f2f));
        break;
    }
    case Prop::horns:
        m_painter.setPen(QPen(QColor(0x7f0000), 1.2));
        m_painter.setBrush(QColor(0xd32f2f));
        for (int side : {-1, 1}) {
            QPainterPath horn;
            horn.moveTo(50 + side * 14, 24);
            horn.quadTo(50 + side * 30, 18, 50 + side * (32 + m_loop.wave(2)), 2);
            horn.quadTo(50 + side * 30, 22, 50 + side * 26, 30);
            horn.closeSubpath();
            m_painter.drawPath(horn);
        }
        break;
    case Prop::thumbDown:
    case Prop::thumbUp: {
        const bool up = m_design.prop == Prop::thumbUp;
        const double pump = 3 * m_loop.wave(2);
        m_painter.save();
        m_painter.translate(82, 76 + pump);
        if (!up)
            m_painter.rotate(180);
        m_painter.setPen(QPen(m_skin.darker(140), 1.2));
        m_painter.setBrush(m_skin);
        m_painter.drawRoundedRect(QRectF(-5, -20, 9, 20), 4, 4);
        m_painter.drawRoundedRect(QRectF(-10, -4, 22, 20), 6, 6);
        for (int i = 1; i < 4; ++i)
            m_painter.drawLine(QPointF(-2, -4 + i * 5), QPointF(12, -4 + i * 5));
        m_painter.restore();
        break;
    }
    case Prop::scribble: {
        m_painter.setPen(Shapes::line(ink, 1.6));
        m_painter.setBrush(Qt::NoBrush);
        QPainterPath scribble;
        for (int i = 0; i <= 36; ++i) {
            const double angle = i * 0.9 + tau * m_loop.phase;
            const QPointF point(50 + 16 * std::cos(angle) + 6 * std::cos(angle * 3.3), 12 + 5 * std::sin(angle * 1.7));
            i == 0 ? scribble.moveTo(point) : scribble.lineTo(point);
        }
        m_painter.drawPath(scribble);
        break;
    }
    case Prop::party:
        particles.confetti();
        partyHat();
        break;
    case Prop::music:
        headphones();
        particles.notes();
        break;
    case Prop::crown: {
        const QPointF points[] {{32, 24}, {32, 6}, {41, 15}, {50, 2}, {59, 15}, {68, 6}, {68, 24}};
        m_painter.setPen(QPen(QColor(0xc79100), 1.2));
        m_painter.setBrush(gold);
        m_painter.drawPolygon(points, 7);
        m_painter.setPen(Qt::NoPen);
        const QColor gems[] {QColor(0xe53935), QColor(0x1e88e5), QColor(0x43a047)};
        for (int i = 0; i < 3; ++i) {
            m_painter.setBrush(gems[i]);
            m_painter.drawEllipse(QPointF(38 + i * 12, 19), 2.5, 2.5);
        }
        sparkle(m_painter, QPointF(50, 2), 2 + 4 * std::max(0.0, m_loop.wave(1)), white);
        break;
    }
    case Prop::iceCream: {
        const QPointF at(80, 72 + 2 * m_loop.wave(1));
        m_painter.setPen(QPen(QColor(0xa1887f), 1));
        m_painter.setBrush(QColor(0xffcc80));
        const QPointF cone[] {at + QPointF(-8, 0), at + QPointF(8, 0), at + QPointF(0, 22)};
        m_painter.drawPolygon(cone, 3);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0xf48fb1));
        m_painter.drawEllipse(at + QPointF(0, -4), 9, 8);
        m_painter.setBrush(QColor(0xfff3e0));
        m_painter.drawEllipse(at + QPointF(0, -13), 7, 6);
        m_painter.setBrush(QColor(0xe53935));
        m_painter.drawEllipse(at + QPointF(0, -20), 2.5, 2.5);
        break;
    }
    case Prop::waveHand:
        hand(m_painter, QPointF(80, 58), 12, 20 * m_loop.wave(2), m_skin);
        break;
    case Prop::cheekHands:
        hand(m_painter, QPointF(18, 70 + 2 * m_loop.wave(4)), 15, 20, m_skin);
        hand(m_painter, QPointF(82, 70 + 2 * m_loop.wave(4, 0.5)), 15, -20, m_skin);
        break;
    case Prop::ellipsis: {
        m_painter.setPen(QPen(QColor(0xb0bec5), 1.2));
        m_painter.setBrush(white);
        m_painter.drawRoundedRect(QRectF(58, -4, 36, 20), 9, 9);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ink);
        const int shown = 1 + static_cast<int>(m_loop.cycle(1) * 3);
        for (int i = 0; i < shown; ++i)
            m_painter.drawEllipse(QPointF(66 + i * 10, 6), 2.6, 2.6);
        break;
    }
    case Prop::eyeHands: {
        const double peek = 3 + 3 * std::max(0.0, m_loop.wave(1));
        hand(m_painter, QPointF(50 - 16 - peek, 46), 15, 10, m_skin);
        hand(m_painter, QPointF(50 + 16 + peek, 46), 15, -10, m_skin);
        break;
    }
    case Prop::monocle: {
        const QPointF at(64, 46);
        m_painter.setPen(QPen(gold, 2.4));
        m_painter.setBrush(faded(QColor(0xe1f5fe), 0.35));
        m_painter.drawEllipse(at, 10 + 0.8 * m_loop.wave(2), 10 + 0.8 * m_loop.wave(2));
        m_painter.setPen(QPen(gold, 1));
        m_painter.drawLine(at + QPointF(8, 6), QPointF(80 + 2 * m_loop.wave(1), 86));
        break;
    }
    case Prop::zipper: {
        const double open = 0.5 + 0.5 * m_loop.wave(1);
        m_painter.setPen(QPen(QColor(0x757575), 2));
        m_painter.drawLine(QPointF(34, 70), QPointF(66, 70));
        for (int i = 0; i < 8; ++i)
            m_painter.drawLine(QPointF(36 + i * 4, 67), QPointF(36 + i * 4, 73));
        m_painter.setPen(QPen(QColor(0x616161), 1));
        m_painter.setBrush(QColor(0xbdbdbd));
        const QPointF pull(34 + 30 * open, 70);
        m_painter.drawRoundedRect(QRectF(pull + QPointF(-2.5, -2), pull + QPointF(2.5, 10)), 1.5, 1.5);
        break;
    }
    case Prop::popcorn: {
        const QPointF at(74, 78);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0xfff8e1));
        for (int i = 0; i < 6; ++i)
            m_painter.drawEllipse(at + QPointF(-8 + (i % 3) * 8, -12 - (i / 3) * 5 + m_loop.wave(2, i / 6.0)), 5, 5);
        const double t = m_loop.cycle(1);
        m_painter.drawEllipse(QPointF(72 - 18 * t, 66 - 10 * std::sin(pi * t)), 3.5, 3.5);
        m_painter.setPen(QPen(QColor(0xb71c1c), 1));
        m_painter.setBrush(white);
        const QPointF box[] {at + QPointF(-12, -10), at + QPointF(12, -10), at + QPointF(9, 16), at + QPointF(-9, 16)};
        m_painter.drawPolygon(box, 4);
        m_painter.setPen(QPen(QColor(0xe53935), 3));
        for (int i = -1; i <= 1; ++i)
            m_painter.drawLine(at + QPointF(i * 6, -9), at + QPointF(i * 4.5, 15));
        break;
    }
    case Prop::bamboo: {
        const double bite = m_loop.wave(2);
        m_painter.save();
        m_painter.translate(64, 74);
        m_painter.rotate(-30 + 6 * bite);
        m_painter.setPen(QPen(QColor(0x33691e), 1));
        m_painter.setBrush(QColor(0x7cb342));
        m_painter.drawRoundedRect(QRectF(-3, -4, 40, 7), 3, 3);
        m_painter.drawLine(QPointF(14, -4), QPointF(14, 3));
        m_painter.drawLine(QPointF(28, -4), QPointF(28, 3));
        m_painter.setBrush(QColor(0x9ccc65));
        m_painter.drawEllipse(QPointF(30, -8), 6, 2.5);
        m_painter.restore();
        break;
    }
    case Prop::eggshell: {
        const double tip = 6 * m_loop.wave(1);
        m_painter.save();
        m_painter.translate(50, 24);
        m_painter.rotate(tip);
        QPainterPath shell;
        shell.moveTo(-22, 2);
        for (int i = 1; i <= 8; ++i)
            shell.lineTo(-22 + i * 5.5, (i % 2) ? -4 : 2);
        shell.cubicTo(22, -22, -22, -22, -22, 2);
        m_painter.setPen(QPen(QColor(0xbcaaa4), 1.2));
        m_painter.setBrush(QColor(0xfffdf5));
        m_painter.drawPath(shell);
        m_painter.restore();
        break;
    }
    default:
        break;
    }
}
