#pragma once

#include "core/LogSite.h"

#include <QString>

#include <optional>

// The app's demo video, the bundle resource "walkthroughpiece23" of type "mp4".
namespace DemoVideo {
inline constexpr auto name = "walkthroughpiece23";
inline constexpr auto type = "mp4";

// The clip's path; when it is missing, none: the screens that play it expect nothing else, and the
// line "walkthroughpiece23.mp4 not found" is logged at error level for the caller's site.
std::optional<QString> file(LogSite site);
} // namespace DemoVideo
