/*
 * Draws one tobble frame. It maps the square to design units, applies the head's motion, then
 * paints the prop behind, the head, the cheeks, the face and the prop in front, each over the ones
 * before. The skin tint is worked out once per frame from the phase, and every layer gets it
 * through one Canvas.
 */
#include "TobblePainter.h"

#include "FacePainter.h"
#include "HeadMotion.h"
#include "HeadPainter.h"
#include "PropPainter.h"

#include <cmath>
#include <numbers>

namespace {

// Mixes each RGB channel linearly: amount 0 gives from, 1 gives to, and 0.5 the midpoint. The
// result is opaque whatever alpha the inputs have.
QColor blend(const QColor& from, const QColor& to, double amount)
{
    const auto mix = [amount](float a, float b) { return static_cast<float>(a * (1 - amount) + b * amount); };
    return QColor::fromRgbF(
        mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()));
}

} // namespace

TobblePainter::TobblePainter(QPainter& painter, const QRectF& square, const TobbleDesign& design, double phase)
    : m_painter(painter)
    , m_square(square)
    , m_design(design)
    , m_phase(phase)
{
}

QColor TobblePainter::tintedSkin() const
{
    // Gives one sine period per loop, so phases 0 and 1 give the same tint; phase 0.25 gives a
    // wave of 1.
    const double wave = std::sin(2 * std::numbers::pi * m_phase);
    switch (m_design.tint) {
    case Tint::rage: // floods red and ebbs again
        // The mix amount swings from 0.10 to 0.80 over the loop.
        return blend(m_design.skin, QColor(0xe52620), 0.45 + 0.35 * wave);
    case Tint::hot:
        return blend(m_design.skin, QColor(0xf25a33), 0.35 + 0.1 * wave);
    case Tint::icy:
        return blend(m_design.skin, QColor(0xa6d8ff), 0.45);
    case Tint::queasy:
        return blend(m_design.skin, QColor(0x8ccc59), 0.45 + 0.1 * wave);
    case Tint::none:
        break;
    }
    return m_design.skin;
}

void TobblePainter::cheeks()
{
    // Only human heads get these default cheeks. They are skipped when the blush or puffed-cheeks
    // prop paints its own there.
    if (m_design.face != Face::human || m_design.prop == Prop::blush || m_design.prop == Prop::puffCheeks)
        return;
    QColor pink(0xff6f91);
    pink.setAlphaF(0.18);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(pink);
    m_painter.drawEllipse(QPointF(28, 62), 6, 3.6);
    m_painter.drawEllipse(QPointF(72, 62), 6, 3.6);
}

void TobblePainter::paint()
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    // Design units from here on: the square is 100 × 100, and the head's pose moves all of it.
    m_painter.translate(m_square.topLeft());
    m_painter.scale(m_square.width() / 100, m_square.height() / 100);
    // The motion is combined with the design-unit mapping rather than replacing it, so it is
    // expressed in design units too.
    m_painter.setTransform(HeadMotion::at(m_design.motion, m_phase).transform(), true);
    const Canvas canvas {m_painter, tintedSkin(), LoopPhase {m_phase}};
    PropPainter::behind(canvas, m_design.prop);
    HeadPainter::paint(canvas, m_design.face);
    cheeks();
    FacePainter::paint(canvas, m_design);
    PropPainter::front(canvas, m_design.prop);
    m_painter.restore();
}
