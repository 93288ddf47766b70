#pragma once

#include <string>

namespace AppInfo {
// One line naming the application, its version and build, and the system it runs on.
std::string details();
} // namespace AppInfo
