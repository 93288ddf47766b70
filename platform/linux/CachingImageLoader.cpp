#include "linux/CachingImageLoader.h"

#include "platform/HttpClient.h"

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
    auto& waiters = m_waiting[key];
    waiters.append({context, context != nullptr, std::move(done)});
    if (waiters.size() > 1)
        return; // that transfer is already on its way
    if (const auto cached = m_memory.find(key)) {
        // Answered from the event loop, like every other path, so callers see one behaviour.
        QMetaObject::invokeMethod(
            this, [this, key, data = *cached] { finish(key, data); }, Qt::QueuedConnection);
        return;
    }
    // The pool is waited for before the caches go, so this task may use them; the answer is queued
    // to the loader and dropped with it if it is gone by then.
    m_diskWork.start([this, url, key] {
        const auto stored = m_disk.find(key);
        QMetaObject::invokeMethod(
            this,
            [this, url, key, stored] {
                if (stored) {
                    m_memory.insert(key, *stored);
                    finish(key, stored);
                } else {
                    fetch(url);
                }
            },
            Qt::QueuedConnection);
    });
}

void CachingImageLoader::fetch(const QUrl& url)
{
    const QString key = url.toString(QUrl::FullyEncoded);
    QPointer<CachingImageLoader> self(this);
    m_client.request(url, HttpClient::Method::get, {}, [self, key](const HttpResult& result) {
        if (!self)
            return;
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
    const QList<Waiter> waiters = m_waiting.take(key);
    for (const Waiter& waiter : waiters) {
        if (!waiter.hadContext || waiter.context)
            waiter.done(data);
    }
}

void CachingImageLoader::clearMemoryCache()
{
    m_memory.clear();
}

void CachingImageLoader::clearDiskCache()
{
    m_diskWork.start([this] { m_disk.clear(); });
}
