#include "sharing/PrivateAttachment.h"

#include "core/FileNames.h"
#include "core/PrivateFolder.h"
#include "core/StorageFolders.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::expected<QString, QString> attachmentsFolder()
{
    const auto root = StorageFolders::tempRootFolder();
    if (!root)
        return std::unexpected(QStringLiteral("no private temporary folder"));
    const QString folder = *root + u"attachments";
    if (const auto made = PrivateFolder::ensure(folder); !made)
        return std::unexpected(made.error());
    return folder;
}

std::expected<void, QString> writeAll(int fd, const QByteArray& data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t step = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
        written += step;
    }
    return {};
}

} // namespace

std::expected<QString, QString> PrivateAttachment::write(const QString& fileName, const QByteArray& data)
{
    if (!FileNames::isPlainComponent(fileName))
        return std::unexpected(u"not a plain file name: "_qs + fileName);
    const auto folder = attachmentsFolder();
    if (!folder)
        return std::unexpected(folder.error());
    const QString path = *folder + u'/' + fileName;
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return std::unexpected(path + u": " + QString::fromLocal8Bit(std::strerror(errno)));
    auto written = writeAll(fd, data);
    // A file left from before keeps its mode on O_TRUNC: narrow it through the open file.
    if (written && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        written = std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    if (!written)
        return std::unexpected(path + u": " + written.error());
    return path;
}
