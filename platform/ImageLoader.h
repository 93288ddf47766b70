#pragma once

#include "platform/ImageCoder.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Loads and caches images for the animated views; decodes with the coders added to it.
class ImageLoader
{
public:
    virtual ~ImageLoader() = default;
    virtual void addCoder(std::shared_ptr<ImageCoder> coder) = 0;
    virtual std::vector<std::shared_ptr<ImageCoder>> coders() const = 0;
    // The bytes of an image, from the caches or the network; done runs on the main thread, unless
    // context is gone by then. A context waits for one image at a time: a new load replaces its last.
    virtual void loadData(
        const QUrl& url, QObject* context, std::function<void(const std::optional<QByteArray>& data)> done)
        = 0;
    // The context waits no more (as when it is destroyed); a transfer nobody waits for stops.
    virtual void cancelLoad(QObject* context) = 0;
    virtual void clearMemoryCache() = 0;
    // Starts clearing on the loader's own thread; returns at once.
    virtual void clearDiskCache() = 0;
};
