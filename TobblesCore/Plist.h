#pragma once

#include "core/PlistShape.h"

#include <QString>

#include <plist/plist.h>

#include <expected>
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

struct ReadError
{
    enum class Code { unreadable, outOfShape };
    Code code = Code::unreadable;
    QString message; // for outOfShape: what the file does beyond the limits
};

// The parsed file, or why not: it cannot be read or parsed, or its shape goes beyond the limits
// (checked before parsing, see PlistShape).
std::expected<Owned, ReadError> readFile(const QString& path, const PlistShape::Limits& limits);

bool isDictionary(plist_t node);
// Calls visit for every entry of a dictionary in the file's order until it returns false;
// returns false when a visit did.
bool forEachEntry(plist_t dictionary, const std::function<bool(const QString& key, plist_t value)>& visit);

std::optional<QString> string(plist_t dictionary, const char* key);
std::optional<qint64> integer(plist_t dictionary, const char* key);
std::optional<bool> boolean(plist_t dictionary, const char* key);

} // namespace Plist
