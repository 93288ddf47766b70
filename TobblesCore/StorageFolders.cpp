#include "core/StorageFolders.h"

#include "core/Bundle.h"
#include "core/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString withSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

std::optional<QString> makeFolder(const QString& path)
{
    if (QDir().mkpath(path))
        return withSlash(path);
    log().error([&]() -> QString { return u"cannot create folder " % path; });
    return std::nullopt;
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
    const QString path = QDir(QDir::tempPath()).filePath(u"zibbit-" % QString::number(::getuid()));
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        log().error([&]() -> QString { return u"cannot create the temporary folder " % path; });
        return std::nullopt;
    }
    struct stat info
    {
    };
    // lstat: a link planted in the shared temporary folder must not redirect our files.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        log().error([&]() -> QString { return u"refusing the temporary folder " % path % u": not our own folder"; });
        return std::nullopt;
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(native.constData(), S_IRWXU);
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
