/*
 * A tobble's set is the part of its name before the first '-', or the whole name when there is
 * none ("love-kiss" gives "love", "poo" gives "poo"). It is matched exactly against six sets, and
 * an unknown set gets the grid background.
 */
#include "views/main/SetMatte.h"

#include <array>
#include <utility>

namespace {
// As tools/tobblegen draws them (CatalogContent.cpp).
constexpr std::array<std::pair<QStringView, QRgb>, 6> mattes {{
    {u"love", 0xffe3ec},
    {u"angry", 0xffe1d6},
    {u"happy", 0xfff4c7},
    {u"whoa", 0xdff1ff},
    {u"animals", 0xe6f4ea},
    {u"poo", 0xf3e9dc},
}};
constexpr QRgb unknownSet = 0xf4f1ec; // the grid's own background
} // namespace

QColor SetMatte::forTobble(const QString& name)
{
    const QString set = name.section(u'-', 0, 0);
    for (const auto& [prefix, rgb] : mattes) {
        if (set == prefix)
            return {rgb};
    }
    return {unknownSet};
}
