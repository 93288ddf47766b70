/*
 * Keeps entries in a hash for lookup and a list of keys for recency, each entry holding an
 * iterator to its own list node, so both updates take constant time. find moves a hit's node to
 * the front. insert replaces any old entry, puts the key at the front and evicts from the back
 * until m_size, the sum of the stored sizes, fits the capacity.
 */
#include "linux/ImageMemoryCache.h"

ImageMemoryCache::ImageMemoryCache(qsizetype capacityBytes)
    : m_capacity(capacityBytes)
{
}

std::optional<QByteArray> ImageMemoryCache::find(const QString& key)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return std::nullopt;
    // splice relinks the node without copying it, so the iterator stored in the entry stays valid.
    m_recency.splice(m_recency.begin(), m_recency, found->recency);
    return found->data;
}

void ImageMemoryCache::insert(const QString& key, const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    if (data.size() > m_capacity)
        return; // would only push everything else out
    // A duplicate key is dropped first so its old size is not counted twice.
    if (const auto found = m_entries.find(key); found != m_entries.end()) {
        m_size -= found->data.size();
        m_recency.erase(found->recency);
        m_entries.erase(found);
    }
    m_recency.push_front(key);
    m_entries.insert(key, {data, m_recency.begin()});
    m_size += data.size();
    evict();
}

void ImageMemoryCache::evict()
{
    // Example: capacity 100 holding 40 (older) and 50; inserting 30 makes 120, the 40 at the back
    // goes, leaving 80.
    while (m_size > m_capacity && !m_recency.empty()) {
        const auto oldest = m_entries.find(m_recency.back());
        m_size -= oldest->data.size();
        m_entries.erase(oldest);
        m_recency.pop_back();
    }
}

void ImageMemoryCache::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_recency.clear();
    m_size = 0;
}

qsizetype ImageMemoryCache::sizeBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_size;
}
