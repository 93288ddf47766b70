#pragma once

#include <QtGlobal>

// How much the background purge removes.
enum class CacheCleanupPolicy : quint8 {
    none = 0, // only the image loader's memory cache
    installFolderOnly = 1, // also the downloaded assets
    installFolderAndImageCache = 2, // also the image loader's disk cache
};

// Keeps local storage in check: empties the install folder and the image caches as the policy says.
namespace MemoryController {

inline constexpr CacheCleanupPolicy defaultCacheCleanupPolicy = CacheCleanupPolicy::none;

CacheCleanupPolicy cacheCleanupPolicy();
void setCacheCleanupPolicy(CacheCleanupPolicy value);
// The "Minimize Install Size" choice: on keeps the default policy, off purges nothing stored.
void followReduceInstallSize(bool reduceInstallSize);

// Deletes everything in the install folder, hidden files too; the folder stays.
void cleanInstallFolder();
// What entering the background runs.
void purgeCaches();

} // namespace MemoryController
