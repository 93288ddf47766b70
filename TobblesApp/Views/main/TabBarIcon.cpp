/*
 * Maps each tab icon to its raw name by position, so the table's order must follow the enum's.
 */
#include "views/main/TabBarIcon.h"

#include <array>

namespace {
constexpr std::array<const char*, 9> rawValues {"icon-love", "icon-angry", "icon-happy", "icon-whoa", "icon-animals",
    "icon-poo", "icon-star", "icon-gear", "icon-clock"};
}

QString rawValue(TabBarIcon icon)
{
    return QLatin1StringView(rawValues.at(size_t(icon)));
}
