#pragma once

#include "TobbleDesign.h"

#include <QList>

namespace ContactSheet {
// Every tobble's placeholder in a grid with its name, one picture of the whole catalog.
QString write(const QList<TobbleDesign>& designs, const QString& path);
} // namespace ContactSheet
