/*
 * Creates and vets folders that only the current user may use. make() tries one mkdir and walks
 * the path from its root only when a parent is missing. ensure() runs make() and then verify().
 * verify() and check() share examine(), which opens the folder once without following links and
 * judges its owner and mode through that descriptor. verify() narrows a folder that others may
 * only read or enter to 0700, and check() refuses such a folder and leaves it as it is. Each
 * failure returns a FolderError holding a code and a message that names the path.
 */
#include "core/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Reads errno when it is called, so it describes a failure only if nothing between the failing
// call and this one has changed errno.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

std::unexpected<FolderError> refused(FolderError::Code code, QString message)
{
    return std::unexpected(FolderError {code, std::move(message)});
}

enum class OpenToReaders { narrowed, refused };

// The checks run in order: the owner, then group or other write bits, refused in both modes. A
// folder with no group or other bits passes untouched. Only read or enter bits remain after that,
// and these are refused or reset to exactly 0700 according to openToReaders. For example, 0755 is
// narrowed by verify() and refused by check(), while 0775 is refused by both.
std::expected<void, FolderError> examine(const QString& path, OpenToReaders openToReaders)
{
    using enum FolderError::Code;
    // Opened without following a link, and checked and narrowed through that one descriptor, so
    // nothing can swap the folder between the check and the change.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // O_NOFOLLOW makes a final link fail with ELOOP, and O_DIRECTORY makes a non-folder fail
        // with ENOTDIR.
        if (errno == ELOOP || errno == ENOTDIR)
            return refused(notAFolder, path % u" is a link or not a folder");
        return refused(unreachable, u"cannot open " % path % u": " % systemError());
    }
    struct stat info
    {
    };
    // The verdict is held, not returned, so that the descriptor is closed on every branch; it
    // stays a success unless a branch sets an error.
    std::expected<void, FolderError> verdict;
    if (::fstat(fd, &info) != 0)
        verdict = refused(unreachable, u"cannot examine " % path % u": " % systemError());
    else if (info.st_uid != ::geteuid())
        verdict = refused(otherOwner, path % u" belongs to another user");
    else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        verdict = refused(openToOthers, path % u" may be written to by other users");
    else if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        verdict = {};
    else if (openToReaders == OpenToReaders::refused)
        verdict = refused(openToOthers, path % u" may be read or entered by other users");
    else if (::fchmod(fd, S_IRWXU) != 0)
        verdict = refused(openToOthers, u"cannot make " % path % u" private: " % systemError());
    ::close(fd);
    return verdict;
}

// Creates each prefix of the path in turn: "/a/b/c" gives "/a", "/a/b", "/a/b/c", and a relative
// "x/y" gives "x" then "x/y". EEXIST is ignored, so ancestors already there keep their mode.
std::expected<void, FolderError> makeWithAncestors(const QString& clean)
{
    const QString root = clean.startsWith(u'/') ? QStringLiteral("/") : QString();
    QStringList parts;
    for (const QString& part : clean.split(u'/', Qt::SkipEmptyParts)) {
        parts.append(part);
        const QString partial = root + parts.join(u'/');
        if (::mkdir(QFile::encodeName(partial).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return refused(FolderError::Code::notMade, u"cannot create " % partial % u": " % systemError());
    }
    return {};
}

} // namespace

std::expected<void, FolderError> PrivateFolder::make(const QString& path)
{
    using enum FolderError::Code;
    // Cleaning removes ".", ".." and doubled or trailing slashes, so that the prefixes built by
    // makeWithAncestors are the folders the path names.
    const QString clean = QDir::cleanPath(path);
    // Nearly always the folder or its parent is there: one call then, where walking from the root
    // would cost a call for every ancestor of every file a download writes.
    if (::mkdir(QFile::encodeName(clean).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        // Only ENOENT, a missing parent, is worth the walk from the root; any other error ends
        // here.
        if (errno != ENOENT)
            return refused(notMade, u"cannot create " % clean % u": " % systemError());
        if (auto made = makeWithAncestors(clean); !made)
            return made;
    }
    // mkdir also answers EEXIST when a file stands at the path, so the result is confirmed to be a
    // folder. Owner and mode are left to verify() and check().
    if (!QFileInfo(clean).isDir())
        return refused(notAFolder, clean % u" is not a folder");
    return {};
}

std::expected<void, FolderError> PrivateFolder::ensure(const QString& path)
{
    // The folder must exist before verify() can open it; an error from make() is returned as it
    // came.
    if (auto made = make(path); !made)
        return made;
    return verify(path);
}

std::expected<void, FolderError> PrivateFolder::verify(const QString& path)
{
    return examine(path, OpenToReaders::narrowed);
}

std::expected<void, FolderError> PrivateFolder::check(const QString& path)
{
    return examine(path, OpenToReaders::refused);
}
