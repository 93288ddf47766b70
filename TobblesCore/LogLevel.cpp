#include "core/LogLevel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

LogDecoration logDecoration(LogLevel level)
{
    switch (level) {
    case LogLevel::verbose:
        return {"🗯", " 🗯"};
    case LogLevel::debug:
        return {"🔹", " 🔹"};
    case LogLevel::info:
        return {"ℹ️", " ℹ️"};
    case LogLevel::warning:
        return {"⚠️", " ⚠️"};
    case LogLevel::error:
        return {"‼️", " ‼️"};
    case LogLevel::severe:
        break;
    }
    return {"💣", " 💣"};
}

std::optional<LogLevel> logLevelFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, LogLevel>, 6> names {{
        {"verbose", LogLevel::verbose},
        {"debug", LogLevel::debug},
        {"info", LogLevel::info},
        {"warning", LogLevel::warning},
        {"error", LogLevel::error},
        {"severe", LogLevel::severe},
    }};
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [text, level] : names) {
        if (text == lower)
            return level;
    }
    return std::nullopt;
}
