#pragma once

#include "TobbleDesign.h"

#include <QList>

namespace ContactSheet {
// Every design once, in its first tone, at the size of a grid cell with its name below: a PNG of
// the placeholders, or with a path ending in ".webp" the grid playing, every loop at once.
QString write(const QList<TobbleDesign>& designs, const QString& path);
} // namespace ContactSheet
