#pragma once

#include <optional>
#include <string_view>

enum class LogLevel { verbose, debug, info, warning, error, severe };

// The text that wraps every message of a level: prefix + message + suffix.
struct LogDecoration
{
    std::string_view prefix;
    std::string_view suffix;
};

LogDecoration logDecoration(LogLevel level);
std::optional<LogLevel> logLevelFromName(std::string_view name);
