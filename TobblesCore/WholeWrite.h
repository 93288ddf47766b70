#pragma once

#include "core/FileWriteError.h"

#include <QByteArray>

#include <expected>

class QFileDevice;

namespace WholeWrite {

// Writes all of bytes and flushes them to the file. Qt's file classes report a short write (a
// full disk) as "Unknown error" and a failed flush on commit not at all, so the system's own
// reason is kept here ("No space left on device").
std::expected<void, FileWriteError> write(QFileDevice& file, const QByteArray& bytes);

} // namespace WholeWrite
