#pragma once

#include "core/CatalogError.h"
#include "core/Tobble.h"

#include <plist/plist.h>

#include <expected>

namespace CatalogItem {
// A tobble from one item dictionary of the catalog file, or why the item is not one.
std::expected<Tobble, CatalogError> read(plist_t item);
} // namespace CatalogItem
