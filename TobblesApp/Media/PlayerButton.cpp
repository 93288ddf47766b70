/*
 * Paints a player button by hand: a translucent white disc inset from the widget, the glyph chosen
 * by m_glyph, then the base class's focus ring. setGlyph repaints it.
 */
#include "media/PlayerButton.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int side = 44;
constexpr qreal glyphRadius = 9;
} // namespace

PlayerButton::PlayerButton(Glyph glyph, QWidget* parent)
    : OverlayButton(parent)
    , m_glyph(glyph)
{
    setMinimumSize(side, side);
}

void PlayerButton::setGlyph(Glyph glyph)
{
    m_glyph = glyph;
    update();
}

void PlayerButton::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 4-pixel inset on each side, so at the 44-pixel minimum the disc is 36 pixels across.
    const QRectF disc = QRectF(rect()).adjusted(4, 4, -4, -4);
    painter.setPen(Qt::NoPen);
    // Pressing brightens the disc and dims the glyph.
    painter.setBrush(QColor(255, 255, 255, isDown() ? 70 : 40));
    painter.drawEllipse(disc);
    painter.setBrush(QColor(255, 255, 255, isDown() ? 160 : 255));
    // The stroke takes the fill's colour, so the outlined play and close glyphs match the filled
    // pause bars.
    painter.setPen(QPen(painter.brush().color(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paintGlyph(painter, disc.center());
    painter.end();
    OverlayButton::paintEvent(event); // the focus ring
}

void PlayerButton::paintGlyph(QPainter& painter, QPointF c) const
{
    const qreal r = glyphRadius;
    switch (m_glyph) {
    case Glyph::play: {
        QPainterPath triangle;
        // With r = 9, the triangle spans from 5.4 left to 9 right of centre, and 9 up and down.
        triangle.moveTo(c + QPointF(-r * 0.6, -r));
        triangle.lineTo(c + QPointF(r, 0));
        triangle.lineTo(c + QPointF(-r * 0.6, r));
        triangle.closeSubpath();
        painter.drawPath(triangle);
        return;
    }
    case Glyph::pause:
        // No pen, so the 3-pixel stroke does not widen the 4.5-by-18 bars.
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(c.x() - r * 0.75, c.y() - r, r * 0.5, 2 * r));
        painter.drawRect(QRectF(c.x() + r * 0.25, c.y() - r, r * 0.5, 2 * r));
        return;
    case Glyph::close:
        painter.drawLine(c + QPointF(-r * 0.7, -r * 0.7), c + QPointF(r * 0.7, r * 0.7));
        painter.drawLine(c + QPointF(-r * 0.7, r * 0.7), c + QPointF(r * 0.7, -r * 0.7));
        return;
    }
}
