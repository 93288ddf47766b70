#pragma once

#include <QColor>
#include <QString>

// The tabs' colours. The case names are historical and do not say the colour: the values do.
enum class TabColor {
    red,
    orange,
    green,
    blue,
    lavender,
    purple,
    darkPurple,
    white,
    grey,
    optionsRed,
    optionsBlue,
    shit
};

// The RRGGBB hex text of the colour.
QString rawValue(TabColor color);
QColor color(TabColor color);
