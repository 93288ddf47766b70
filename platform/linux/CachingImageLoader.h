#pragma once

#include "linux/ImageDiskCache.h"
#include "linux/ImageMemoryCache.h"
#include "platform/ImageLoader.h"

#include <QHash>
#include <QPointer>
#include <QThreadPool>

class HttpClient;
class HttpTask;

// The image loader: memory cache, then disk cache, then the network. Requests for an address
// already on its way wait for that one transfer, which stops when the last of them lets go. Lives
// on the main thread, where every answer is delivered; the disk cache is read and written on the
// loader's own pool, which its destructor waits for.
class CachingImageLoader : public QObject, public ImageLoader
{
    Q_OBJECT
public:
    struct Limits
    {
        qsizetype memoryBytes = qsizetype(32) * 1024 * 1024;
        qint64 diskBytes = qint64(200) * 1024 * 1024;
    };

    CachingImageLoader(HttpClient& client, QString diskFolder, Limits limits);

    void addCoder(std::shared_ptr<ImageCoder> coder) override;
    std::vector<std::shared_ptr<ImageCoder>> coders() const override;
    void loadData(
        const QUrl& url, QObject* context, std::function<void(const std::optional<QByteArray>&)> done) override;
    void cancelLoad(QObject* context) override;
    void clearMemoryCache() override;
    void clearDiskCache() override;

    ImageMemoryCache& memoryCache() { return m_memory; }
    ImageDiskCache& diskCache() { return m_disk; }

private:
    struct Waiter
    {
        QObject* context = nullptr;
        std::function<void(const std::optional<QByteArray>&)> done;
    };
    // The waiters for one address, and its transfer once there is one.
    struct Load
    {
        quint64 id = 0;
        QList<Waiter> waiters;
        std::shared_ptr<HttpTask> transfer;
    };
    struct Waiting
    {
        QString key;
        QMetaObject::Connection destroyed;
    };

    void wait(QObject* context, const QString& key);
    bool isCurrent(const QString& key, quint64 id) const;
    void fetch(const QUrl& url, quint64 id);
    void finish(const QString& key, const std::optional<QByteArray>& data);

    HttpClient& m_client;
    ImageMemoryCache m_memory;
    ImageDiskCache m_disk;
    std::vector<std::shared_ptr<ImageCoder>> m_coders;
    QHash<QString, Load> m_loads;
    QHash<QObject*, Waiting> m_waiting;
    quint64 m_lastId = 0;
    QThreadPool m_diskWork; // last: ends, and waits for its tasks, before the caches go
};
