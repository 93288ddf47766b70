#pragma once

#include "platform/PhotoLibrary.h"
#include "platform/UrlOpener.h"

#include <functional>

namespace PhotoAssetExtensions {

// Opens the application behind prefix + the asset's local identifier; calls failing when no
// application takes that address. Returns whether one did.
bool shareUsingURL(
    UrlOpener& opener, const PhotoAsset& asset, const QString& prefix, const std::function<void()>& failing);

} // namespace PhotoAssetExtensions
