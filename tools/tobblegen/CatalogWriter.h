#pragma once

#include "TobbleDesign.h"

#include <QList>

namespace CatalogWriter {
// The catalog as an XML property list: "tobble-set-1" (the favorites list) to "tobble-set-N",
// each a dictionary of item dictionaries in row order. Returns an error text, empty on success.
QString write(const QList<TobbleDesign>& designs, int setCount, const QString& path);
} // namespace CatalogWriter
