#include "linux/CachingImageLoader.h"

#include "platform/HttpClient.h"

#include <QPointer>

CachingImageLoader::CachingImageLoader(HttpClient& client, QString diskFolder, Limits limits)
    : m_client(client)
    , m_memory(limits.memoryBytes)
    , m_disk(std::move(diskFolder), limits.diskBytes)
{
}

void CachingImageLoader::addCoder(std::shared_ptr<ImageCoder> coder)
{
    m_coders.push_back(std::move(coder));
}

std::vector<std::shared_ptr<ImageCoder>> CachingImageLoader::coders() const
{
    return m_coders;
}

void CachingImageLoader::loadData(
    const QUrl& url, QObject* context, std::function<void(const std::optional<QByteArray>&)> done)
{
    const QString key = url.toString(QUrl::FullyEncoded);
    if (context != nullptr)
        wait(context, key);
    Load& load = m_loads[key];
    load.waiters.append({context, std::move(done)});
    if (load.waiters.size() > 1)
        return; // that transfer is already on its way
    load.id = ++m_lastId;
    if (const auto cached = m_memory.find(key)) {
        // Answered from the event loop, like every other path, so callers see one behaviour.
        QMetaObject::invokeMethod(
            this,
            [this, key, id = load.id, data = *cached] {
                if (isCurrent(key, id))
                    finish(key, data);
            },
            Qt::QueuedConnection);
        return;
    }
    // The pool is waited for before the caches go, so this task may use them; the answer is queued
    // to the loader and dropped with it if it is gone by then.
    m_diskWork.start([this, url, key, id = load.id] {
        const auto stored = m_disk.find(key);
        QMetaObject::invokeMethod(
            this,
            [this, url, key, id, stored] {
                if (stored)
                    m_memory.insert(key, *stored);
                if (!isCurrent(key, id))
                    return; // everyone let go meanwhile
                if (stored)
                    finish(key, stored);
                else
                    fetch(url, id);
            },
            Qt::QueuedConnection);
    });
}

// A context waits for one address at a time, and no longer than it lives.
void CachingImageLoader::wait(QObject* context, const QString& key)
{
    cancelLoad(context);
    const auto destroyed = connect(context, &QObject::destroyed, this, [this, context] { cancelLoad(context); });
    m_waiting.insert(context, {key, destroyed});
}

void CachingImageLoader::cancelLoad(QObject* context)
{
    const Waiting waiting = m_waiting.take(context);
    disconnect(waiting.destroyed);
    const auto load = m_loads.find(waiting.key);
    if (load == m_loads.end())
        return;
    load->waiters.removeIf([context](const Waiter& waiter) { return waiter.context == context; });
    if (!load->waiters.isEmpty())
        return;
    if (load->transfer)
        load->transfer->cancel(); // what arrived so far is dropped, never cached
    m_loads.erase(load);
}

bool CachingImageLoader::isCurrent(const QString& key, quint64 id) const
{
    const auto load = m_loads.constFind(key);
    return load != m_loads.cend() && load->id == id;
}

void CachingImageLoader::fetch(const QUrl& url, quint64 id)
{
    const QString key = url.toString(QUrl::FullyEncoded);
    QPointer<CachingImageLoader> self(this);
    m_loads[key].transfer
        = m_client.request(url, HttpClient::Method::get, {}, [self, key, id](const HttpResult& result) {
              if (!self || !self->isCurrent(key, id))
                  return; // cancelled: nobody waits for it any more
              if (!result) {
                  self->finish(key, std::nullopt);
                  return;
              }
              const QByteArray data = result->body;
              self->m_memory.insert(key, data);
              self->m_diskWork.start([disk = &self->m_disk, key, data] { disk->insert(key, data); });
              self->finish(key, data);
          });
}

void CachingImageLoader::finish(const QString& key, const std::optional<QByteArray>& data)
{
    const Load load = m_loads.take(key);
    for (const Waiter& waiter : load.waiters) {
        if (waiter.context != nullptr)
            disconnect(m_waiting.take(waiter.context).destroyed);
    }
    for (const Waiter& waiter : load.waiters)
        waiter.done(data);
}

void CachingImageLoader::clearMemoryCache()
{
    m_memory.clear();
}

void CachingImageLoader::clearDiskCache()
{
    m_diskWork.start([this] { m_disk.clear(); });
}
