/*
 * Stores each entry as a file named by the hex SHA-256 of its key, in one folder. Every public
 * method takes the one mutex, which serialises this object's readers and writers. insert writes
 * through QSaveFile and then evicts by modification time, the same time that find refreshes on
 * each read, so the least recently touched files go first until the total fits the capacity.
 */
#include "linux/ImageDiskCache.h"

#include "core/PrivateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

ImageDiskCache::ImageDiskCache(QString folder, qint64 capacityBytes)
    : m_folder(std::move(folder))
    , m_capacity(capacityBytes)
{
}

QString ImageDiskCache::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("zibbit/images"));
}

QString ImageDiskCache::pathFor(const QString& key) const
{
    // Any key, however long or whatever characters it holds, becomes exactly 64 hex characters, so
    // it always names a file directly inside the folder.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(hash));
}

// Opened without waiting and without following a link: a FIFO or device at a key's path must not
// hold a pool thread, and only a regular file is read.
std::optional<QByteArray> ImageDiskCache::find(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    const QByteArray path = QFile::encodeName(pathFor(key));
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {
    };
    QFile file;
    // fstat and the regular-file test run before QFile is given the descriptor; on success QFile
    // closes it itself (AutoCloseHandle) when it goes out of scope.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // Reading counts as use: the file moves to the young end of the eviction order.
    ::futimens(fd, nullptr);
    return file.readAll();
}

bool ImageDiskCache::insert(const QString& key, const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    // The folder is made on first insert, not in the constructor, so find on a missing folder
    // simply misses.
    if (!PrivateFolder::ensure(m_folder))
        return false;
    QSaveFile file(pathFor(key));
    // Permissions are set on the temporary file before any byte is written. commit renames it over
    // any older entry, so a failed write leaves the previous file untouched.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(data) != data.size() || !file.commit())
        return false;
    // Eviction follows the write, so an entry larger than the whole capacity ends with every file
    // removed, itself last.
    evict();
    return true;
}

void ImageDiskCache::evict()
{
    // Hidden files are not listed here, unlike in clear, so they neither count against the
    // capacity nor get evicted.
    QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    qint64 total = 0;
    for (const QFileInfo& file : files)
        total += file.size();
    if (total <= m_capacity)
        return;
    // Ascending by modification time: the file least recently read or written comes first.
    std::ranges::sort(files, {}, [](const QFileInfo& file) { return file.lastModified(); });
    for (const QFileInfo& file : files) {
        if (total <= m_capacity)
            break;
        // Only a file actually removed lowers the total. Example with capacity 100 and files of 60
        // (oldest), 50 and 30: the total is 140, removing the 60 gives 80, and the loop stops.
        if (QFile::remove(file.filePath()))
            total -= file.size();
    }
}

void ImageDiskCache::clear()
{
    std::lock_guard lock(m_mutex);
    for (const QFileInfo& file : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        QFile::remove(file.filePath());
}

qint64 ImageDiskCache::sizeBytes() const
{
    std::lock_guard lock(m_mutex);
    qint64 total = 0;
    for (const QFileInfo& file : QDir(m_folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        total += file.size();
    return total;
}
