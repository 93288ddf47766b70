#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of what is at path, the path itself if it is a link; -1 when there is nothing.
inline int fileMode(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}
