#include "core/StorageFolders.h"

#include "core/Bundle.h"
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

std::expected<QString, FolderError> makeFolder(const QString& path)
{
    if (auto made = PrivateFolder::make(path); !made)
        return std::unexpected(std::move(made.error()));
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

std::expected<QString, FolderError> StorageFolders::installFolder()
{
    static std::optional<QString> made; // a failure is tried again on the next use
    if (made)
        return *made;
    auto folder = makeFolder(documentsFolder() + QLatin1StringView(installFolderName));
    if (folder)
        made = *folder;
    return folder;
}

std::optional<QString> StorageFolders::bundleAssetsFolder()
{
    const QString path = QDir(Bundle::root()).filePath(QLatin1StringView(installFolderName));
    return QFileInfo(path).isDir() ? std::optional(withSlash(path)) : std::nullopt;
}

std::expected<QString, FolderError> StorageFolders::tempRootFolder()
{
    const QString path = QDir(systemTemporaryFolder()).filePath(u"zibbit-" % QString::number(::getuid()));
    // A link or someone else's folder planted in the shared temporary folder must not take our files.
    if (auto verified = PrivateFolder::ensure(path); !verified) {
        verified.error().message = u"refusing the temporary folder: " % verified.error().message;
        return std::unexpected(std::move(verified.error()));
    }
    return withSlash(path);
}

std::expected<QString, FolderError> StorageFolders::existingSubfolder(const QString& parent, const QString& name)
{
    const QString path = parent + name;
    if (QFileInfo(path).isDir())
        return withSlash(path);
    return std::unexpected(FolderError {FolderError::Code::missing, u"no folder " % path});
}

std::expected<QString, FolderError> StorageFolders::createdSubfolder(const QString& parent, const QString& name)
{
    return makeFolder(parent + name);
}
