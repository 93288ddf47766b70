#pragma once

#include <QString>

// Why a help page or the demo player could not be made.
struct MediaScreensError
{
    enum class Code {
        notInstalled, // no module file where the app looks for it
        cannotLoad, // a module file that the loader refused: the message says why
    };

    Code code;
    QString message;
};
