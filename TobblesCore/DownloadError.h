#pragma once

#include <QString>

// Why a download brought no file.
struct DownloadError
{
    enum class Code {
        noDestination, // no install folder for the asset, or a name that cannot be a file in it: nothing was asked
        refused, // the network, the server or the checks of its answer: the message is the HTTP client's
        noFile, // the client answered without the file it was to write
    };

    Code code;
    QString message;
};
