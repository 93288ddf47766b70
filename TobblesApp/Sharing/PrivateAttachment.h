#pragma once

#include "sharing/AttachmentError.h"

#include <QByteArray>
#include <QString>

#include <expected>

// Files we hand to another program (a mail attachment, the share sheet's preview icon): written
// into "attachments" in our private temporary folder, readable by the user only (0600), under a
// name that must be one plain file name. A file of that name from an earlier share is replaced;
// a link planted in its place is refused.
namespace PrivateAttachment {
// The file's absolute path, or why it could not be written.
std::expected<QString, AttachmentError> write(const QString& fileName, const QByteArray& data);
} // namespace PrivateAttachment
