#pragma once

#include <QString>
#include <QStringList>

#include <expected>

// A module of ours that the executable loads the first time it is needed instead of linking it,
// for what it would cost every start: beside the executable in the build tree, else in the folder
// it is installed to. The module takes our classes from the executable.
class RuntimeModule
{
public:
    struct Error
    {
        enum class Code { notInstalled, cannotLoad };
        Code code = Code::notInstalled;
        QString message; // the loader's reason, or where the module was looked for
    };

    // The entry point's address. Every symbol of the module is bound now, so a module from another
    // build fails here rather than in the middle of its work.
    static std::expected<QFunctionPointer, Error> resolve(const QString& fileName, const char* entryPoint);
    // Where the module is looked for, in order; the last is where it is installed.
    static QStringList candidates(const QString& fileName);
};
