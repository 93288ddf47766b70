#pragma once

#include "linux/ImageDiskCache.h"
#include "linux/ImageMemoryCache.h"
#include "platform/ImageLoader.h"

#include <QHash>
#include <QPointer>
#include <QThreadPool>

class HttpClient;

// The image loader: memory cache, then disk cache, then the network. Requests for an address
// already on its way wait for that one transfer. Lives on the main thread, where every answer is
// delivered; the disk cache is read and written on the loader's own pool, which its destructor
// waits for.
class CachingImageLoader : public QObject, public ImageLoader
{
    Q_OBJECT
public:
    struct Limits
    {
        qsizetype memoryBytes = 32 * 1024 * 1024;
        qint64 diskBytes = 200 * 1024 * 1024;
    };

    CachingImageLoader(HttpClient& client, QString diskFolder, Limits limits);

    void addCoder(std::shared_ptr<ImageCoder> coder) override;
    std::vector<std::shared_ptr<ImageCoder>> coders() const override;
    void loadData(
        const QUrl& url, QObject* context, std::function<void(const std::optional<QByteArray>&)> done) override;
    void clearMemoryCache() override;
    void clearDiskCache() override;

    ImageMemoryCache& memoryCache() { return m_memory; }
    ImageDiskCache& diskCache() { return m_disk; }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        bool hadContext = false;
        std::function<void(const std::optional<QByteArray>&)> done;
    };
    void fetch(const QUrl& url);
    void finish(const QString& key, const std::optional<QByteArray>& data);

    HttpClient& m_client;
    ImageMemoryCache m_memory;
    ImageDiskCache m_disk;
    std::vector<std::shared_ptr<ImageCoder>> m_coders;
    QHash<QString, QList<Waiter>> m_waiting;
    QThreadPool m_diskWork; // last: ends, and waits for its tasks, before the caches go
};
