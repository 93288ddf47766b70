#include "core/StorageFolders.h"

#include "core/Bundle.h"
#include "core/Logger.h"
#include "core/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

QString withSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

std::optional<QString> makeFolder(const QString& path)
{
    if (const auto made = PrivateFolder::make(path); !made) {
        log().error([&] { return made.error().message; });
        return std::nullopt;
    }
    return withSlash(path);
}

// The system's temporary folder, never a relative path: QDir::tempPath() is empty when TMPDIR names
// a folder that does not exist, and a relative TMPDIR would put our files in the working directory.
QString systemTemporaryFolder()
{
    const QString temp = QDir::tempPath();
    const bool usable = QDir::isAbsolutePath(temp) && QDir::isAbsolutePath(qEnvironmentVariable("TMPDIR", u"/"_qs));
    return usable ? temp : QStringLiteral("/tmp");
}

} // namespace

QString StorageFolders::documentsFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::optional<QString> StorageFolders::installFolder()
{
    static std::optional<QString> made;
    if (!made)
        made = makeFolder(documentsFolder() + QLatin1StringView(installFolderName));
    return made;
}

std::optional<QString> StorageFolders::bundleAssetsFolder()
{
    const QString path = QDir(Bundle::root()).filePath(QLatin1StringView(installFolderName));
    return QFileInfo(path).isDir() ? std::optional(withSlash(path)) : std::nullopt;
}

std::optional<QString> StorageFolders::tempRootFolder()
{
    const QString path = QDir(systemTemporaryFolder()).filePath(u"zibbit-" % QString::number(::getuid()));
    // A link or someone else's folder planted in the shared temporary folder must not take our files.
    if (const auto verified = PrivateFolder::ensure(path); !verified) {
        log().error([&]() -> QString { return u"refusing the temporary folder: " % verified.error().message; });
        return std::nullopt;
    }
    return withSlash(path);
}

std::optional<QString> StorageFolders::existingSubfolder(const QString& parent, const QString& name)
{
    const QString path = parent + name;
    if (QFileInfo(path).isDir())
        return withSlash(path);
    log().error([&]() -> QString { return u"no folder " % path; });
    return std::nullopt;
}

std::optional<QString> StorageFolders::createdSubfolder(const QString& parent, const QString& name)
{
    return makeFolder(parent + name);
}
