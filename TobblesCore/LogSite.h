#pragma once

#include <source_location>

// Where a log call comes from. The function name defaults to the caller's own; a call may name
// the operation explicitly when the caller's C++ signature is not the name readers look for.
struct LogSite
{
    LogSite(std::source_location where = std::source_location::current())
        : where(where)
    {
    }
    LogSite(const char* function, std::source_location where = std::source_location::current())
        : function(function)
        , where(where)
    {
    }

    const char* function = nullptr;
    std::source_location where;
};
