/*
 * Serves tobbles' placeholders fitted to a pixel size. request answers at once from an in-memory
 * QCache keyed by name and size. Otherwise it queues the callback under that key, and the first
 * waiter starts a pool task that takes the fitted copy from FittedImageCache or decodes and stores
 * one. The image comes back through a queued call to decoded, which caches it when not null and
 * calls each waiter whose receiver still exists.
 */
#include "views/images/PlaceholderImages.h"

#include "core/Asset.h"
#include "views/images/FittedImageCache.h"

#include <QFile>
#include <QImageReader>
#include <QThreadPool>

namespace {
// Decoding into the thread's own scratch image spares a fresh full-size buffer (and its page
// faults) per placeholder; only the fitted copy is kept.
QImage decodeFitted(const QString& path, QSize pixels)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    thread_local QImage scratch;
    // Named, the format is not guessed by asking every image plugin to read the bytes.
    QImageReader reader(&file, rawValue(placeholderImageConfig.filetype).toLatin1());
    if (!reader.read(&scratch))
        return {};
    // Only larger images are scaled; a smaller one is copied so the result does not share the
    // scratch image that the thread's next decode overwrites.
    QImage fitted = scratch.width() > pixels.width() || scratch.height() > pixels.height()
        ? scratch.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : scratch.copy();
    fitted.convertTo(QImage::Format_ARGB32_Premultiplied);
    return fitted;
}

// Runs on the pool: the fitted copy kept on disk by an earlier launch, else one decoded now.
QImage fittedPlaceholder(const FittedImageCache& cache, const QString& tobbleName, QSize pixels, const QString& key)
{
    const auto path = Asset(tobbleName, placeholderImageConfig).localFile();
    // With no local file the result is a null image, which the waiters get as "no placeholder".
    if (!path)
        return {};
    const QFileInfo source(*path);
    if (auto kept = cache.find(key, source, pixels))
        return *kept;
    QImage fitted = decodeFitted(*path, pixels);
    cache.store(key, source, fitted);
    return fitted;
}

SharedSlot<PlaceholderImages>& slot()
{
    static SharedSlot<PlaceholderImages> images(
        [] { return std::make_unique<PlaceholderImages>(FittedImageCache::shared()); });
    return images;
}
} // namespace

QString PlaceholderImages::key(const QString& tobbleName, QSize pixels)
{
    // For example, "fox" at 120×80 gives "fox@120x80".
    return tobbleName % u'@' % QString::number(pixels.width()) % u'x' % QString::number(pixels.height());
}

PlaceholderImages& PlaceholderImages::shared()
{
    return slot().get();
}

SharedSlot<PlaceholderImages>::Scope PlaceholderImages::install(PlaceholderImages& images)
{
    return slot().install(images);
}

PlaceholderImages::PlaceholderImages(FittedImageCache& fitted, QObject* parent)
    : QObject(parent)
    , m_fitted(fitted)
{
}

void PlaceholderImages::request(
    const QString& tobbleName, QSize pixels, bool urgent, QObject* receiver, std::function<void(const QImage&)> show)
{
    const QString key = PlaceholderImages::key(tobbleName, pixels);
    if (const QImage* cached = m_cache.object(key)) {
        show(*cached);
        return;
    }
    // Checked before appending, because the append itself creates the entry.
    const bool decoding = m_pending.contains(key);
    m_pending[key].append(Waiter {receiver, std::move(show)});
    if (decoding)
        return;
    // Urgent requests get pool priority 1, so they start ahead of queued ones at 0.
    QThreadPool::globalInstance()->start(
        [this, &fitted = m_fitted, key, tobbleName, pixels] {
            QImage image = fittedPlaceholder(fitted, tobbleName, pixels, key);
            QMetaObject::invokeMethod(
                this, [this, key, image = std::move(image)] { decoded(key, image); }, Qt::QueuedConnection);
        },
        urgent ? 1 : 0);
}

void PlaceholderImages::clear()
{
    m_cache.clear();
    m_fitted.clear();
}

void PlaceholderImages::decoded(const QString& key, const QImage& image)
{
    // The cost is the image's byte size, so cacheBytes bounds the total bytes held; a null image
    // is not cached, so asking again tries again.
    if (!image.isNull())
        m_cache.insert(key, new QImage(image), image.sizeInBytes());
    // take removes the entry, so a later request for the same key starts a new decode.
    for (const Waiter& waiter : m_pending.take(key)) {
        if (waiter.receiver)
            waiter.show(image);
    }
}
