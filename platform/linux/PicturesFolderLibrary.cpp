#include "linux/PicturesFolderLibrary.h"

#include "core/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString defaultRoot()
{
    const QString overridden = qEnvironmentVariable("XDG_PICTURES_DIR");
    return overridden.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : overridden;
}

// "name.gif", then "name 2.gif", "name 3.gif", …: the first that is free.
QString candidate(const QDir& folder, const QFileInfo& source, int attempt)
{
    const QString suffix = source.suffix().isEmpty() ? QString() : u'.' + source.suffix();
    const QString base = source.completeBaseName();
    const QString name
        = attempt == 1 ? QString(base + suffix) : QString(base + u' ' + QString::number(attempt) + suffix);
    return folder.filePath(name);
}

} // namespace

PicturesFolderLibrary::PicturesFolderLibrary()
    : PicturesFolderLibrary(defaultRoot())
{
}

PicturesFolderLibrary::PicturesFolderLibrary(QString root)
    : m_root(QDir::cleanPath(std::move(root)))
{
}

PhotoAuthorizationStatus PicturesFolderLibrary::authorizationStatus(PhotoAccessLevel)
{
    const QFileInfo folder(m_root);
    return folder.isDir() && folder.isWritable() ? PhotoAuthorizationStatus::authorized
                                                 : PhotoAuthorizationStatus::notDetermined;
}

PhotoAuthorizationStatus PicturesFolderLibrary::requestAuthorization(PhotoAccessLevel level)
{
    // Asking means making the folder, as xdg-user-dirs would; a folder we cannot make or write to
    // is a refusal.
    if (m_root.isEmpty() || !QDir().mkpath(m_root))
        return PhotoAuthorizationStatus::denied;
    const PhotoAuthorizationStatus status = authorizationStatus(level);
    return status == PhotoAuthorizationStatus::authorized ? status : PhotoAuthorizationStatus::denied;
}

std::optional<QString> PicturesFolderLibrary::accessProblem()
{
    if (m_root.isEmpty())
        return QStringLiteral("no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)");
    const QString folder = u"the pictures folder " % m_root;
    const QFileInfo root(m_root);
    if (root.isDir() && !root.isWritable())
        return folder % u" is not writable";
    if (root.isDir())
        return std::nullopt;
    if (root.exists())
        return folder % u" is a file, not a folder";
    // The nearest thing that exists above it is what stops the folder from being made.
    QFileInfo above(root.absolutePath());
    while (!above.exists() && !above.isRoot())
        above.setFile(above.absolutePath());
    if (!above.isDir())
        return folder % u" cannot be made: " % above.filePath() % u" is a file, not a folder";
    if (!above.isWritable())
        return folder % u" cannot be made: " % above.filePath() % u" is not writable";
    return std::nullopt;
}

std::expected<PhotoAsset, QString> PicturesFolderLibrary::saveFile(
    const QString& path, const std::optional<PhotoAlbum>& album)
{
    const QDir folder(album ? QDir(m_root).filePath(album->localIdentifier) : m_root);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return std::unexpected(u"cannot read " % path % u": " % source.errorString());
    // The copy is made whole under a temporary name, then linked to a free name: link() never
    // replaces an existing file, so a user's file is never overwritten, even by a racing save.
    QTemporaryFile copy(folder.filePath(u".zibbit-save-XXXXXX"_qs));
    if (!copy.open() || copy.write(source.readAll()) != source.size() || !copy.flush())
        return std::unexpected(u"cannot write to " % folder.path() % u": " % copy.errorString());
    ::fsync(copy.handle());
    // A temporary file is private; a saved picture reads like any other in the folder.
    copy.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QFileInfo info(path);
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QString target = candidate(folder, info, attempt);
        if (::link(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) == 0)
            return PhotoAsset {QDir(m_root).relativeFilePath(target), target};
        if (errno != EEXIST)
            return std::unexpected(u"cannot save " % target % u": " % QString::fromLocal8Bit(strerror(errno)));
    }
    return std::unexpected(u"no free name for " % info.fileName());
}

std::optional<PhotoAlbum> PicturesFolderLibrary::findAlbum(const QString& title)
{
    if (!FileNames::isPlainComponent(title) || !QFileInfo(QDir(m_root).filePath(title)).isDir())
        return std::nullopt;
    return PhotoAlbum {title, title};
}

std::expected<PhotoAlbum, QString> PicturesFolderLibrary::createAlbum(const QString& title)
{
    if (!FileNames::isPlainComponent(title))
        return std::unexpected(u"not an album name: " % title);
    if (!QDir(m_root).mkpath(title))
        return std::unexpected(u"cannot create the album " % QDir(m_root).filePath(title));
    return PhotoAlbum {title, title};
}

std::optional<PhotoAsset> PicturesFolderLibrary::asset(const QString& localIdentifier)
{
    const QString path = QDir::cleanPath(QDir(m_root).filePath(localIdentifier));
    // An identifier names a file inside the library, never one outside it.
    if (!path.startsWith(m_root + u'/') || !QFileInfo(path).isFile())
        return std::nullopt;
    return PhotoAsset {localIdentifier, path};
}
