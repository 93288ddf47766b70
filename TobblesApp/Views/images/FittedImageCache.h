#pragma once

#include "platform/SharedSlot.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

#include <optional>

// Images fitted to the size they are shown at, kept on disk as raw pixels: reading one back costs
// a small part of decoding its compressed source again. An entry records the size and time of the
// file it was made from and is used only while that file is unchanged. Safe to use from any thread.
class FittedImageCache
{
public:
    static FittedImageCache& shared();
    static SharedSlot<FittedImageCache>::Scope install(FittedImageCache& cache);
    // Under the user's cache folder.
    static QString defaultFolder();
    // Nothing is kept when the folder cannot be made private.
    explicit FittedImageCache(const QString& folder);

    // The entry for key, made from source and fitting within pixels; none when absent or stale.
    std::optional<QImage> find(const QString& key, const QFileInfo& source, QSize pixels) const;
    void store(const QString& key, const QFileInfo& source, const QImage& image) const;
    void clear() const;

private:
    QString pathFor(const QString& key) const;

    QString m_folder; // empty when unusable
};
