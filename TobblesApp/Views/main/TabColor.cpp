/*
 * Turns each tab colour into its hex text by the enum's position in the table, and that text into
 * a QColor.
 */
#include "views/main/TabColor.h"

#include "views/kit/ColorFromHex.h"

#include <array>

namespace {
constexpr std::array<const char*, 12> rawValues {"43ba6d", "e6495a", "f1891e", "42ba6d", "5c87f6", "6c6ed7", "36399a",
    "ffffff", "eaeaea", "E34D5E", "2091F8", "533e3e"};
}

QString rawValue(TabColor color)
{
    return QLatin1StringView(rawValues.at(size_t(color)));
}

QColor color(TabColor color)
{
    return colorFromHex(rawValue(color));
}
