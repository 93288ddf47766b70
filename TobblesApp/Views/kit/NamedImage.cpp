/*
 * Looks up an interface image in the bundle by name, SVG before PNG, and draws it fitted and
 * centred into a size at a device pixel ratio. pixmap keeps each drawing in QPixmapCache by name,
 * size and ratio; icon hands the name to NamedIconEngine, which draws through pixmap.
 */
#include "views/kit/NamedImage.h"

#include "core/Bundle.h"
#include "views/kit/NamedIconEngine.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {
QString pathOf(const QString& name)
{
    // An empty name or one with a slash has no path, so a name is one file name under images/.
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    const QString svg = Bundle::path(QStringLiteral("images/") + name, QStringLiteral("svg"));
    return svg.isEmpty() ? Bundle::path(QStringLiteral("images/") + name, QStringLiteral("png")) : svg;
}

QPixmap draw(const QString& path, QSize size, qreal devicePixelRatio)
{
    // Device pixels in the store, logical units in the painter: 16x16 at ratio 2 is a 32x32 pixmap
    // painted as 16x16.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto centred = [size](QSizeF natural) {
        // For example, 100x50 into 40x40 fits as 40x20 at (0, 10).
        const QSizeF fitted = natural.scaled(size, Qt::KeepAspectRatio);
        return QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    };
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        renderer.render(&painter, centred(renderer.defaultSize()));
    } else {
        const QImage image(path);
        painter.drawImage(centred(image.size()), image);
    }
    return pixmap;
}
} // namespace

namespace NamedImage {
bool exists(const QString& name)
{
    return !pathOf(name).isEmpty();
}

QIcon icon(const QString& name)
{
    return exists(name) ? QIcon(new NamedIconEngine(name)) : QIcon();
}

// Every screen shows the title logo: it is drawn once per size.
QPixmap pixmap(const QString& name, QSize size, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    const QString key
        = QStringLiteral("named:%1:%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) // icons ask on every paint
        return pixmap;
    // A missing image is not cached, so each request for it looks up the bundle again.
    const QString path = pathOf(name);
    if (path.isEmpty())
        return {};
    pixmap = draw(path, size, devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
} // namespace NamedImage
