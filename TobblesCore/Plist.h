#pragma once

#include <QString>

#include <plist/plist.h>

#include <functional>
#include <memory>
#include <optional>

// Small owning and reading helpers over libplist (XML and binary property lists).
namespace Plist {

struct Free
{
    void operator()(plist_t node) const { plist_free(node); }
};
using Owned = std::unique_ptr<void, Free>;

// The parsed file, or null when it cannot be read or parsed.
Owned readFile(const QString& path);

bool isDictionary(plist_t node);
// Calls visit for every entry of a dictionary in the file's order until it returns false;
// returns false when a visit did.
bool forEachEntry(plist_t dictionary, const std::function<bool(const QString& key, plist_t value)>& visit);

std::optional<QString> string(plist_t dictionary, const char* key);
std::optional<qint64> integer(plist_t dictionary, const char* key);
std::optional<bool> boolean(plist_t dictionary, const char* key);

} // namespace Plist
