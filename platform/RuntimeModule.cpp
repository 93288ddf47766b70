/*
 * Finds one of our modules on disk and resolves an entry point in it, binding every symbol at load
 * so that a mismatched module fails here.
 */
#include "platform/RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
constexpr auto installedFolder = QLatin1StringView("../lib/zibbit");
} // namespace

QStringList RuntimeModule::candidates(const QString& fileName)
{
    // For a binary in /opt/a/bin, the first candidate sits beside it; the second is the installed
    // folder, cleaned so that ".." is resolved against bin.
    const QDir executableDir(QCoreApplication::applicationDirPath());
    return {
        executableDir.filePath(fileName), QDir::cleanPath(executableDir.filePath(installedFolder + u'/' + fileName))};
}

std::expected<QFunctionPointer, RuntimeModule::Error> RuntimeModule::resolve(
    const QString& fileName, const char* entryPoint)
{
    const QStringList paths = candidates(fileName);
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary library(path);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // The first file that exists decides: if it fails to load or lacks the entry point, later
        // candidates are not tried. The QLibrary going out of scope does not unload the module, so
        // the address stays usable.
        if (const QFunctionPointer entry = library.resolve(entryPoint))
            return entry;
        return std::unexpected(Error {Error::Code::cannotLoad, library.errorString()});
    }
    return std::unexpected(Error {Error::Code::notInstalled,
        fileName + u" is not in " + QDir::toNativeSeparators(QFileInfo(paths.constLast()).path())});
}
