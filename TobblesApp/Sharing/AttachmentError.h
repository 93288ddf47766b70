#pragma once

#include <QString>

// Why a file for another program was not written.
struct AttachmentError
{
    enum class Code {
        unreadable, // the picture to attach cannot be read or is no image
        badName, // not one plain file name
        noFolder, // no private temporary folder, or the attachments folder is refused
        writeFailed, // the file could not be made, written whole or narrowed to the user
    };

    Code code;
    QString message;
};
