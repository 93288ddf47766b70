#pragma once

#include "views/main/TabBarIcon.h"
#include "views/main/TabColor.h"

#include <QString>

#include <array>
#include <utility>

// What each tab (set) shows, by index.
inline constexpr std::array tabBarIcons {TabBarIcon::clock, TabBarIcon::love, TabBarIcon::angry, TabBarIcon::happy,
    TabBarIcon::whoa, TabBarIcon::animals, TabBarIcon::poo};
inline constexpr std::array tabBarColors {TabColor::red, TabColor::orange, TabColor::green, TabColor::blue,
    TabColor::lavender, TabColor::purple, TabColor::shit, TabColor::darkPurple, TabColor::darkPurple,
    TabColor::darkPurple, TabColor::darkPurple};

// The images (active, inactive) of a tab; the fallback pair when the tab has no icon or its images
// are missing.
std::pair<QString, QString> iconNames(qsizetype tab);
// The pair a tab shows when its own images are missing.
std::pair<QString, QString> fallbackIconNames();
// The colour of a tab; the last one for tabs beyond the table.
QColor tabColor(qsizetype tab);
// What a screen reader calls the tab: its set's name.
QString tabTitle(qsizetype tab);
