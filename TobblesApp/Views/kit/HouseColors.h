#pragma once

#include <QColor>

// The colours of one scheme, by what they paint.
struct SchemeColors
{
    QColor chrome; // the navigation and tab bars, under white symbols and the tabs' own colours
    QColor screen; // plain screens and sheets
    QColor grouped; // behind grouped rows (the options)
    QColor card; // rows and panels on that ground
    QColor grid; // behind the stickers
    QColor text; // titles and names
    QColor rowText; // the options' rows
    QColor secondaryText;
};

// The colours the screens share, in one place: one table per colour scheme.
namespace HouseColors {
// The bars' dark warm grey is the status bar's "393435".
inline constexpr SchemeColors light {
    .chrome {0x39, 0x34, 0x35},
    .screen {0xff, 0xff, 0xff},
    .grouped {0xf2, 0xf2, 0xf7},
    .card {0xff, 0xff, 0xff},
    .grid {0xf4, 0xf1, 0xec},
    .text {0x39, 0x34, 0x35},
    .rowText {0x1c, 0x1c, 0x1e},
    .secondaryText {0x8a, 0x84, 0x85},
};
// Warm greys too; the bars stay darker than the ground, so the tabs' colours read as in the light.
inline constexpr SchemeColors dark {
    .chrome {0x24, 0x21, 0x22},
    .screen {0x1c, 0x1b, 0x1d},
    .grouped {0x12, 0x12, 0x14},
    .card {0x2a, 0x28, 0x2b},
    .grid {0x2e, 0x2b, 0x2a},
    .text {0xee, 0xea, 0xe6},
    .rowText {0xee, 0xea, 0xe6},
    .secondaryText {0x9e, 0x98, 0x99},
};
} // namespace HouseColors
