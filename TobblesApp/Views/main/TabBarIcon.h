#pragma once

#include <QString>

// The icons a tab can show; each names its images "large-{raw value}-on" and "-off".
enum class TabBarIcon { love, angry, happy, whoa, animals, poo, star, gear, clock };

QString rawValue(TabBarIcon icon);
