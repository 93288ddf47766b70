/*
 * Loads tobble placeholder images scaled down to a pixel size, and caches them by name and size. A
 * cache hit calls show at once, inside request. A miss decodes on the global thread pool, with
 * urgent requests at higher priority, then hands the image back to this object's thread. There it
 * is cached and passed to show.
 */
#include "views/PlaceholderImages.h"

#include "core/Asset.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

namespace {
// Runs on the pool. Decoding into the thread's own scratch image spares a fresh full-size buffer
// (and its page faults) per placeholder; only the fitted copy is kept.
QImage decodeFitted(const QString& tobbleName, QSize pixels)
{
    const auto bytes = Asset(tobbleName, placeholderImageConfig).data();
    if (!bytes)
        return {};
    thread_local QImage scratch;
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer);
    if (!reader.read(&scratch))
        return {};
    // Only larger images are scaled: a 400x300 image asked for at 120x120 becomes 120x90, while a
    // 100x80 one is copied as it is, so the result never shares scratch's buffer.
    QImage fitted = scratch.size().width() > pixels.width() || scratch.size().height() > pixels.height()
        ? scratch.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : scratch.copy();
    fitted.convertTo(QImage::Format_ARGB32_Premultiplied);
    return fitted;
}
} // namespace

QString PlaceholderImages::key(const QString& tobbleName, QSize pixels)
{
    // For example, the name cat at 120x90 gives "cat@120x90".
    return QStringLiteral("%1@%2x%3").arg(tobbleName).arg(pixels.width()).arg(pixels.height());
}

PlaceholderImages& PlaceholderImages::shared()
{
    static PlaceholderImages* images = new PlaceholderImages; // lives to the end of the process
    return *images;
}

void PlaceholderImages::request(
    const QString& tobbleName, QSize pixels, bool urgent, QObject* receiver, std::function<void(const QImage&)> show)
{
    const QString key = PlaceholderImages::key(tobbleName, pixels);
    if (const QImage* cached = m_cache.object(key)) {
        show(*cached);
        return;
    }
    QThreadPool::globalInstance()->start(
        [this, key, tobbleName, pixels, receiver = QPointer(receiver), show = std::move(show)]() mutable {
            QImage image = decodeFitted(tobbleName, pixels);
            QMetaObject::invokeMethod(
                this,
                [this, key, image = std::move(image), receiver, show = std::move(show)] {
                    decoded(key, image, receiver, show);
                },
                Qt::QueuedConnection);
        },
        urgent ? 1 : 0);
}

void PlaceholderImages::decoded(const QString& key, const QImage& image, const QPointer<QObject>& receiver,
    const std::function<void(const QImage&)>& show)
{
    // The cache owns the copy, with its byte size as cost; a null result is not cached, so the
    // next request decodes again.
    if (!image.isNull())
        m_cache.insert(key, new QImage(image), image.sizeInBytes());
    // A receiver destroyed in the meantime gets no call, but the image is still cached.
    if (receiver)
        show(image);
}
