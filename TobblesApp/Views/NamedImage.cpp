/*
 * Finds bundled images by bare name and loads them as icons, or as pixmaps fitted to a size.
 * Lookup prefers an SVG and falls back to a PNG of the same name under images/.
 */
#include "views/NamedImage.h"

#include "core/Bundle.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
QString pathOf(const QString& name)
{
    // An empty name, or one containing a slash, finds nothing, so a name can only select a file
    // directly in images/.
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    const QString svg = Bundle::path(QStringLiteral("images/") + name, QStringLiteral("svg"));
    return svg.isEmpty() ? Bundle::path(QStringLiteral("images/") + name, QStringLiteral("png")) : svg;
}
} // namespace

namespace NamedImage {
bool exists(const QString& name)
{
    return !pathOf(name).isEmpty();
}

QIcon icon(const QString& name)
{
    const QString path = pathOf(name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QPixmap pixmap(const QString& name, QSize size, qreal devicePixelRatio)
{
    const QString path = pathOf(name);
    if (path.isEmpty() || size.isEmpty())
        return {};
    // The pixmap holds size times the ratio in device pixels but reports size as its logical size.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        // The fitted size keeps the image's shape and is centred: a 100x50 drawing in 40x40
        // becomes 40x20, placed at y 10.
        const QSizeF fitted = QSizeF(renderer.defaultSize()).scaled(size, Qt::KeepAspectRatio);
        renderer.render(&painter,
            QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted));
    } else {
        const QImage image(path);
        const QSizeF fitted = QSizeF(image.size()).scaled(size, Qt::KeepAspectRatio);
        painter.drawImage(
            QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted), image);
    }
    return pixmap;
}
} // namespace NamedImage
