#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <list>
#include <mutex>
#include <optional>

// Compressed image bytes by address, least recently used first out, bounded in bytes.
class ImageMemoryCache
{
public:
    explicit ImageMemoryCache(qsizetype capacityBytes);

    std::optional<QByteArray> find(const QString& key);
    void insert(const QString& key, const QByteArray& data);
    void clear();
    qsizetype sizeBytes() const;

private:
    struct Entry
    {
        QByteArray data;
        std::list<QString>::iterator recency;
    };
    void evict();

    mutable std::mutex m_mutex;
    qsizetype m_capacity;
    qsizetype m_size = 0;
    QHash<QString, Entry> m_entries;
    std::list<QString> m_recency; // most recent first
};
