#pragma once

#include "core/LogSite.h"

#include <QString>

#include <optional>

// The app's demo video, the bundle resource "walkthroughpiece23" of type "mp4".
namespace DemoVideo {
inline constexpr auto name = "walkthroughpiece23";
inline constexpr auto type = "mp4";

// The clip's path; when it is missing, logs "walkthroughpiece23.mp4 not found" at error level
// for the caller's site.
std::optional<QString> file(LogSite site);
} // namespace DemoVideo
