#pragma once

#include "platform/SharedSlot.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class FittedImageCache;

// Tobbles' still placeholders, decoded on the thread pool and fitted to the size they are shown
// at, the recent ones kept in memory and every fitted one on disk, so that neither a launch nor a
// painted frame decodes or scales a full-size placeholder on the main thread.
class PlaceholderImages : public QObject
{
    Q_OBJECT
public:
    // Enough for every placeholder of a few pages at phone size.
    static constexpr qsizetype cacheBytes = qsizetype(8) * 1024 * 1024;

    static PlaceholderImages& shared();
    static SharedSlot<PlaceholderImages>::Scope install(PlaceholderImages& images);
    // The fitted copies on disk go to `fitted`, which outlives every decode this starts.
    explicit PlaceholderImages(FittedImageCache& fitted, QObject* parent = nullptr);
    // Names one tobble's placeholder at one size.
    static QString key(const QString& tobbleName, QSize pixels);

    // Calls `show` with the tobble's placeholder fitted into `pixels` (a null image when it has
    // none), on the main thread: at once when it is at hand, else once decoded, unless `receiver`
    // is gone by then. Urgent requests (what is in sight) are decoded before the others.
    void request(const QString& tobbleName, QSize pixels, bool urgent, QObject* receiver,
        std::function<void(const QImage&)> show);

    // Forgets every fitted placeholder, in memory and on disk.
    void clear();

private:
    struct Waiter
    {
        QPointer<QObject> receiver;
        std::function<void(const QImage&)> show;
    };

    void decoded(const QString& key, const QImage& image);

    FittedImageCache& m_fitted;
    QCache<QString, QImage> m_cache {cacheBytes};
    // Those waiting for each placeholder being decoded: a page reloaded while its placeholders
    // are on their way asks again, and each is decoded once.
    QHash<QString, QList<Waiter>> m_pending;
};
