#pragma once

#include <QByteArray>
#include <QString>

#include <mutex>
#include <optional>

// Image bytes in files named by a hash of their address, in a folder that outlives the process.
// Bounded in bytes: the files used least recently (by modification time, touched on every read)
// go first. Writes are atomic; a reader never sees half a file.
class ImageDiskCache
{
public:
    ImageDiskCache(QString folder, qint64 capacityBytes);

    std::optional<QByteArray> find(const QString& key) const;
    bool insert(const QString& key, const QByteArray& data);
    void clear();
    qint64 sizeBytes() const;

    // ~/.cache/zibbit/images
    static QString defaultFolder();

private:
    QString pathFor(const QString& key) const;
    void evict();

    mutable std::mutex m_mutex;
    QString m_folder;
    qint64 m_capacity;
};
