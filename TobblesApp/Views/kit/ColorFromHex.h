#pragma once

#include <QColor>
#include <QStringView>

// An opaque colour from RRGGBB hex text. Hex digits are read from the start up to the first
// character that is not one (nothing read gives black); the lowest 24 bits are the colour.
QColor colorFromHex(QStringView hex);
