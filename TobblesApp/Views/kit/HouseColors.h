#pragma once

#include <QColor>

// The colours the screens share, in one place.
namespace HouseColors {
// The dark warm grey of the bars and of text on light ground (the status bar's "393435").
inline constexpr QColor chrome {0x39, 0x34, 0x35};
} // namespace HouseColors
