/*
 * Finds the resource folder by the first of three rules that applies, and resolves resource files
 * inside that folder.
 */
#include "core/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString Bundle::root()
{
    const QString overridden = qEnvironmentVariable("ZIBBIT_BUNDLE_DIR");
    if (!overridden.isEmpty())
        return QDir(overridden).absolutePath();
    const QDir executableDir(QCoreApplication::applicationDirPath());
    const QString buildTree = executableDir.filePath(QStringLiteral("bundle"));
    if (QFileInfo(buildTree).isDir())
        return buildTree;
    // cleanPath folds away the "..", so an executable in prefix/bin gives prefix/share/zibbit.
    return QDir::cleanPath(executableDir.filePath(QStringLiteral("../share/zibbit")));
}

QString Bundle::path(const QString& name, const QString& extension)
{
    const QString candidate = QDir(root()).filePath(name + u'.' + extension);
    // A folder with that name is treated as missing.
    return QFileInfo(candidate).isFile() ? candidate : QString();
}
