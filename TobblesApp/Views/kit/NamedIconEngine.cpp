/*
 * Draws icons through NamedImage by name: paint and pixmap both end in scaledPixmap, so every size
 * comes from NamedImage's shared cache.
 */
#include "views/kit/NamedIconEngine.h"

#include "views/kit/NamedImage.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

NamedIconEngine::NamedIconEngine(QString name)
    : m_name(std::move(name))
{
}

void NamedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // Without a device the ratio is 1; the rect is logical, so a 16x16 rect at ratio 2 asks for
    // 32x32 device pixels.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect.topLeft(), scaledPixmap(rect.size() * scale, mode, state, scale));
}

QPixmap NamedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// Size is in device pixels. A disabled icon is greyed as the style greys any other.
QPixmap NamedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    // Back to logical size for NamedImage's key and drawing: 32x32 at scale 2 becomes 16x16 at
    // ratio 2.
    const QPixmap drawn = NamedImage::pixmap(m_name, (QSizeF(size) / scale).toSize(), scale);
    if (mode != QIcon::Disabled || drawn.isNull())
        return drawn;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(QIcon::Disabled, drawn, &option);
}

QIconEngine* NamedIconEngine::clone() const
{
    return new NamedIconEngine(m_name);
}

QString NamedIconEngine::key() const
{
    return QStringLiteral("NamedIconEngine");
}
