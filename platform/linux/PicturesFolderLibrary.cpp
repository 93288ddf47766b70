#include "linux/PicturesFolderLibrary.h"

#include "core/FileNames.h"
#include "core/WholeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A relative XDG_PICTURES_DIR is invalid by the XDG rules (it would save into the working directory).
QString defaultRoot()
{
    const QString overridden = qEnvironmentVariable("XDG_PICTURES_DIR");
    return QDir::isAbsolutePath(overridden) ? overridden
                                            : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::unexpected<PhotoLibraryError> refused(PhotoLibraryError::Code code, QString message)
{
    return std::unexpected(PhotoLibraryError {code, std::move(message)});
}

// What a failed save at a free name means to the caller.
PhotoLibraryError::Code codeOf(int error)
{
    return error == EACCES || error == EROFS ? PhotoLibraryError::Code::accessDenied
                                             : PhotoLibraryError::Code::writeFailed;
}

bool isRealFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool hardLinksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// The whole file under a name nobody holds yet (never through a link, never over a file), synced;
// 0, EEXIST when the name is taken, or the error. A failed copy leaves nothing behind.
int copyExclusively(const QByteArray& bytes, const QString& target)
{
    const QByteArray native = QFile::encodeName(target);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int error = 0;
    for (qsizetype written = 0; error == 0 && written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (step > 0)
            written += step;
        else if (step == 0 || errno != EINTR)
            error = step == 0 ? EIO : errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    if (error != 0)
        ::unlink(native.constData());
    return error;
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

PicturesFolderLibrary::PicturesFolderLibrary(const QString& root)
    : m_root(QDir::cleanPath(root))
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

std::expected<void, PhotoLibraryError> PicturesFolderLibrary::checkAccess()
{
    using enum PhotoLibraryError::Code;
    if (m_root.isEmpty())
        return refused(noLibrary,
            QCoreApplication::translate("PicturesFolderLibrary",
                "no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)"));
    const QFileInfo root(m_root);
    if (root.isDir() && !root.isWritable())
        return refused(accessDenied,
            QCoreApplication::translate("PicturesFolderLibrary", "the pictures folder %1 is not writable").arg(m_root));
    if (root.isDir())
        return {};
    if (root.exists())
        return refused(notAFolder,
            QCoreApplication::translate("PicturesFolderLibrary", "the pictures folder %1 is a file, not a folder")
                .arg(m_root));
    // The nearest thing that exists above it is what stops the folder from being made.
    QFileInfo above(root.absolutePath());
    while (!above.exists() && !above.isRoot())
        above.setFile(above.absolutePath());
    if (!above.isDir())
        return refused(notAFolder,
            QCoreApplication::translate(
                "PicturesFolderLibrary", "the pictures folder %1 cannot be made: %2 is a file, not a folder")
                .arg(m_root, above.filePath()));
    if (!above.isWritable())
        return refused(accessDenied,
            QCoreApplication::translate(
                "PicturesFolderLibrary", "the pictures folder %1 cannot be made: %2 is not writable")
                .arg(m_root, above.filePath()));
    return {};
}

std::expected<PhotoAsset, PhotoLibraryError> PicturesFolderLibrary::saveFile(
    const QString& path, const std::optional<PhotoAlbum>& album)
{
    using enum PhotoLibraryError::Code;
    const QDir folder(album ? QDir(m_root).filePath(album->localIdentifier) : m_root);
    if (album && !isRealFolder(folder.path()))
        return refused(albumMissing,
            QCoreApplication::translate("PicturesFolderLibrary", "refusing the album %1: it is a link or not a folder")
                .arg(folder.path()));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return refused(sourceUnreadable,
            QCoreApplication::translate("PicturesFolderLibrary", "cannot read %1: %2").arg(path, source.errorString()));
    const QByteArray bytes = source.readAll();
    const QFileInfo info(path);
    // The copy is made whole under a temporary name, then linked to a free name: link() never
    // replaces an existing file, so a user's file is never overwritten, even by a racing save.
    QTemporaryFile copy(folder.filePath(u".zibbit-save-XXXXXX"_qs));
    if (!copy.open())
        return refused(accessDenied,
            QCoreApplication::translate("PicturesFolderLibrary", "cannot write to %1: %2")
                .arg(folder.path(), copy.errorString()));
    if (const auto written = WholeWrite::write(copy, bytes); !written)
        return refused(writeFailed,
            QCoreApplication::translate("PicturesFolderLibrary", "%1 while saving %2 to %3")
                .arg(written.error().message, info.fileName(), folder.path()));
    ::fsync(copy.handle());
    // A temporary file is private; a saved picture reads like any other in the folder. Changed
    // through the open file, never by a name that could have become a link.
    ::fchmod(copy.handle(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    bool linksWork = true;
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QString target = candidate(folder, info, attempt);
        int error = linksWork ? hardLink(QFile::encodeName(copy.fileName()), QFile::encodeName(target)) : 0;
        if (linksWork && hardLinksUnsupported(error))
            linksWork = false;
        // Without hard links: an exclusive create at the free name, the bytes copied and synced.
        if (!linksWork)
            error = copyExclusively(bytes, target);
        if (error == 0)
            return PhotoAsset {QDir(m_root).relativeFilePath(target), target};
        if (error != EEXIST)
            return refused(codeOf(error),
                QCoreApplication::translate("PicturesFolderLibrary", "cannot save %1: %2")
                    .arg(target, systemError(error)));
    }
    return refused(
        noFreeName, QCoreApplication::translate("PicturesFolderLibrary", "no free name for %1").arg(info.fileName()));
}

std::optional<PhotoAlbum> PicturesFolderLibrary::findAlbum(const QString& title)
{
    if (!FileNames::isPlainComponent(title) || !isRealFolder(QDir(m_root).filePath(title)))
        return std::nullopt;
    return PhotoAlbum {title, title};
}

std::expected<PhotoAlbum, PhotoLibraryError> PicturesFolderLibrary::createAlbum(const QString& title)
{
    using enum PhotoLibraryError::Code;
    if (!FileNames::isPlainComponent(title))
        return refused(
            badAlbumName, QCoreApplication::translate("PicturesFolderLibrary", "not an album name: %1").arg(title));
    const QString path = QDir(m_root).filePath(title);
    QDir().mkpath(m_root);
    QDir(m_root).mkdir(title);
    if (!isRealFolder(path))
        return refused(albumNotMade,
            QCoreApplication::translate(
                "PicturesFolderLibrary", "cannot create the album %1: it cannot be made, or is a link or a file")
                .arg(path));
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

int PicturesFolderLibrary::hardLink(const QByteArray& from, const QByteArray& to)
{
    return ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
}
