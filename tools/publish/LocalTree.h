#pragma once

#include "PublishError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <expected>

// A file of the asset tree that `tobblegen --assets TREE` draws: TREE/assets/…
struct LocalFile
{
    QString path;
    QString relativePath; // "assets/{filetype}/{size}-{type}/{name}.{filetype}", the key below the prefix
    qint64 size = 0;
    QByteArray md5; // lower-case hex, as an ETag has it
    QByteArray contentType; // from the file-type table
};

namespace LocalTree {

// Every file under TREE/assets, in the order of their relative paths. A file of a type the app does
// not fetch is an error rather than an upload with a guessed type.
std::expected<QList<LocalFile>, PublishError> scan(const QString& tree);

} // namespace LocalTree
