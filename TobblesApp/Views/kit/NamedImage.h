#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The app's interface images, by name: "images/NAME.svg" in the bundle (or a PNG of that name),
// drawn crisp at any size and scale.
namespace NamedImage {
bool exists(const QString& name);
// Empty when there is no such image.
QIcon icon(const QString& name);
// The image fitted into size (aspect kept, centred), at the device pixel ratio; a null pixmap when
// there is no such image.
QPixmap pixmap(const QString& name, QSize size, qreal devicePixelRatio = 1.0);
} // namespace NamedImage
