#pragma once

#include <QString>

// Why a folder of our own was not made, or is refused.
struct FolderError
{
    enum class Code {
        missing, // there is no such folder
        notMade, // the folder, or one above it, could not be made
        notAFolder, // a link or a file stands where the folder is
        unreachable, // the folder cannot be opened or examined
        otherOwner, // it belongs to another user
        openToOthers, // other users may write to it, or it could not be narrowed to the user alone
    };

    Code code;
    QString message;
};
