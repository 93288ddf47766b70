/*
 * Walks TREE/assets recursively and, for each file, records its absolute and relative paths, size,
 * MD5 and a content type looked up from its suffix. The first file with an unknown suffix or one
 * that cannot be read stops the whole scan.
 */
#include "LocalTree.h"

#include "core/AssetConfig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace LocalTree {

namespace {

std::unexpected<PublishError> treeError(const QString& message)
{
    return std::unexpected(PublishError {PublishError::Code::tree, message});
}

} // namespace

std::expected<QList<LocalFile>, PublishError> scan(const QString& tree)
{
    QDir root(tree);
    root.makeAbsolute(); // for paths relative to it
    const QString assets = root.filePath(QStringLiteral("assets"));
    if (!QFileInfo(assets).isDir())
        return treeError(tree % u" holds no assets/ folder: give the folder that tobblegen --assets wrote");
    QList<LocalFile> files;
    // Hidden files are included, so they too must carry a suffix the table knows.
    QDirIterator it(assets, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relativePath = root.relativeFilePath(path);
        const auto filetype = filetypeFromRawValue(it.fileInfo().suffix());
        if (!filetype)
            return treeError(relativePath % u": not a file type the app fetches (gif, png, mp4, webp)");
        QFile file(path);
        QCryptographicHash md5(QCryptographicHash::Md5);
        // addData streams the whole file through the hash; a failure to open or read it stops the
        // scan.
        if (!file.open(QIODevice::ReadOnly) || !md5.addData(&file))
            return treeError(relativePath % u": " % file.errorString());
        // The MD5 is kept as lower-case hex so it compares directly with the listing's ETags.
        files.append({path, relativePath, file.size(), md5.result().toHex(), mimeType(*filetype)});
    }
    // Sorting gives the same order whatever order the directory iterator yields.
    std::ranges::sort(files, {}, &LocalFile::relativePath);
    return files;
}

} // namespace LocalTree
