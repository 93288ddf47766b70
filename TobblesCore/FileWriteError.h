#pragma once

#include <QString>

// Why bytes did not reach a file whole.
struct FileWriteError
{
    enum class Code {
        noSpace, // the disk, or the user's quota, is full
        failed, // any other refusal: the message has the system's reason
    };

    Code code;
    QString message;
};
