/*
 * Writes a whole buffer to a Qt file device and flushes it, turning a short write or failed flush
 * into a FileWriteError that carries the system's reason.
 */
#include "core/WholeWrite.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace WholeWrite {

namespace {
std::unexpected<FileWriteError> refused(int error, const QFileDevice& file)
{
    const bool full = error == ENOSPC || error == EDQUOT;
    // When errno stayed 0, the device's own error string is the only reason available.
    const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
    return std::unexpected(
        FileWriteError {full ? FileWriteError::Code::noSpace : FileWriteError::Code::failed, reason});
}
} // namespace

std::expected<void, FileWriteError> write(QFileDevice& file, const QByteArray& bytes)
{
    // Cleared before each step, so a value left over from earlier calls is not blamed on this one.
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return refused(errno, file);
    errno = 0;
    if (!file.flush())
        return refused(errno, file);
    return {};
}

} // namespace WholeWrite
