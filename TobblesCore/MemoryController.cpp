#include "core/MemoryController.h"

#include "core/Logger.h"
#include "core/PrivateFolder.h"
#include "core/StorageFolders.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace {

std::atomic<CacheCleanupPolicy>& policy()
{
    static std::atomic<CacheCleanupPolicy> current {MemoryController::defaultCacheCleanupPolicy};
    return current;
}

bool removeEntry(const QFileInfo& entry)
{
    // A link is removed itself; what it points to is not ours to delete.
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return QFile::remove(entry.filePath());
}

} // namespace

CacheCleanupPolicy MemoryController::cacheCleanupPolicy()
{
    return policy().load();
}

void MemoryController::setCacheCleanupPolicy(CacheCleanupPolicy value)
{
    policy().store(value);
}

void MemoryController::followReduceInstallSize(bool reduceInstallSize)
{
    setCacheCleanupPolicy(reduceInstallSize ? defaultCacheCleanupPolicy : CacheCleanupPolicy::none);
}

void MemoryController::cleanInstallFolder()
{
    const QString path = StorageFolders::documentsFolder() + QLatin1StringView(StorageFolders::installFolderName);
    // A link there is refused: only what we wrote is deleted, never what it points to.
    if (const auto folder = PrivateFolder::ensure(path); !folder) {
        log().error([&]() -> QString { return u"cleanInstallFolder: " % folder.error().message; });
        return;
    }
    const QFileInfoList entries
        = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!removeEntry(entry)) {
            log().error([&]() -> QString { return u"cleanInstallFolder: cannot delete " % entry.filePath(); });
            return;
        }
    }
}

void MemoryController::purgeCaches()
{
    const CacheCleanupPolicy current = cacheCleanupPolicy();
    if (current == CacheCleanupPolicy::installFolderAndImageCache)
        Platform::imageLoader().clearDiskCache();
    if (current != CacheCleanupPolicy::none)
        cleanInstallFolder();
    Platform::imageLoader().clearMemoryCache();
}
