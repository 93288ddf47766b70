/*
 * Writes a file for another program into the attachments folder under the private temporary root.
 * The steps run in this order: check the name, ensure the folder, open with POSIX calls, write
 * everything, narrow the mode to 0600, then close. Each failure returns an AttachmentError
 * carrying the path and the system's message, and the path itself is returned only when every step
 * succeeded.
 */
#include "sharing/PrivateAttachment.h"

#include "core/FileNames.h"
#include "core/PrivateFolder.h"
#include "core/StorageFolders.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::unexpected<AttachmentError> refused(AttachmentError::Code code, QString message)
{
    return std::unexpected(AttachmentError {code, std::move(message)});
}

// Fails with noFolder when there is no temporary root or when PrivateFolder::ensure refuses the
// folder. "attachments" is appended to the root with no separator added.
std::expected<QString, AttachmentError> attachmentsFolder()
{
    const auto root = StorageFolders::tempRootFolder();
    if (!root)
        return refused(AttachmentError::Code::noFolder,
            QCoreApplication::translate("PrivateAttachment", "no private temporary folder: %1")
                .arg(root.error().message));
    const QString folder = *root + u"attachments";
    if (const auto made = PrivateFolder::ensure(folder); !made)
        return refused(AttachmentError::Code::noFolder, made.error().message);
    return folder;
}

// 0, or the error number.
int writeAll(int fd, const QByteArray& data)
{
    qsizetype written = 0;
    // Loops because write may accept fewer bytes than asked. A call interrupted by a signal is
    // retried, and any other failure stops with its errno, leaving the file partly written. Empty
    // data writes nothing and returns 0.
    while (written < data.size()) {
        const ssize_t step = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return errno;
        written += step;
    }
    return 0;
}

} // namespace

std::expected<QString, AttachmentError> PrivateAttachment::write(const QString& fileName, const QByteArray& data)
{
    using enum AttachmentError::Code;
    if (!FileNames::isPlainComponent(fileName))
        return refused(badName, u"not a plain file name: "_qs + fileName);
    const auto folder = attachmentsFolder();
    if (!folder)
        return std::unexpected(folder.error());
    const QString path = *folder + u'/' + fileName;
    // O_NOFOLLOW makes the open fail when the name is a symbolic link, so a planted link is never
    // followed. O_TRUNC empties an earlier file of the same name, and the 0600 mode given here
    // applies only to a newly created file.
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return refused(writeFailed, path + u": " + QString::fromLocal8Bit(std::strerror(errno)));
    int error = writeAll(fd, data);
    // A file left from before keeps its mode on O_TRUNC: narrow it through the open file.
    if (error == 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        error = errno;
    ::close(fd);
    // The errno from writing or from fchmod is saved before close, so the message reports that
    // failure rather than anything close might set.
    if (error != 0)
        return refused(writeFailed, path + u": " + QString::fromLocal8Bit(std::strerror(error)));
    return path;
}
