/*
 * Stores a widget's styling on a child object and turns it into drawing. The background, corner
 * and border setters repaint the view, and paintBackground draws them for the views that call it.
 * The shadow setters rebuild a drop-shadow graphics effect on the view.
 */
#include "views/kit/Layer.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

Layer& Layer::of(QWidget& view)
{
    // Only direct children are searched, so each view has at most one layer and a child widget's
    // layer is never returned.
    if (auto* layer = view.findChild<Layer*>(QString(), Qt::FindDirectChildrenOnly))
        return *layer;
    // The layer is parented to the view, which deletes it along with itself.
    return *new Layer(view);
}

Layer::Layer(QWidget& view)
    : QObject(&view)
    , m_view(view)
{
}

void Layer::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    m_view.update();
}

void Layer::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    m_view.update();
}

void Layer::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    m_view.update();
}

void Layer::setBorderColor(std::optional<QColor> color)
{
    m_borderColor = color;
    m_view.update();
}

void Layer::setShadowRadius(qreal radius)
{
    m_shadowRadius = radius;
    applyShadow();
}

void Layer::setShadowOpacity(float opacity)
{
    m_shadowOpacity = opacity;
    applyShadow();
}

void Layer::setShadowOffset(QSizeF offset)
{
    m_shadowOffset = offset;
    applyShadow();
}

void Layer::setShadowColor(std::optional<QColor> color)
{
    m_shadowColor = color;
    applyShadow();
}

void Layer::applyShadow()
{
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(m_view.graphicsEffect());
    if (m_shadowOpacity <= 0 || !m_shadowColor) {
        if (effect) // an invisible shadow costs an offscreen render of the view on every paint
            m_view.setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsDropShadowEffect;
        m_view.setGraphicsEffect(effect);
    }
    QColor color = *m_shadowColor;
    // The colour's own alpha is scaled by the opacity, clamped to 0 to 1: alpha 1 and opacity 0.5
    // give 0.5.
    color.setAlphaF(color.alphaF() * qBound(0.0F, m_shadowOpacity, 1.0F));
    effect->setColor(color);
    effect->setBlurRadius(m_shadowRadius * 2);
    effect->setOffset(m_shadowOffset.width(), m_shadowOffset.height());
}

void Layer::paintBackground(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half the border width keeps the stroke, which is centred on the path, inside
    // the view: a border of 2 insets by 1.
    const qreal inset = m_borderWidth / 2;
    const QRectF rect = QRectF(m_view.rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(rect, m_cornerRadius, m_cornerRadius);
    painter.fillPath(path, m_backgroundColor);
    if (m_borderWidth > 0 && m_borderColor)
        painter.strokePath(path, QPen(*m_borderColor, m_borderWidth));
    painter.restore();
}
