/*
 * Keeps each fitted image as one file: a fixed header (mark, source byte size, source modification
 * time, width, height), then the rows as raw premultiplied ARGB pixels. find checks the header
 * against the source file and the requested size before reading any rows. store writes through a
 * save file, so a half-written entry is not committed.
 */
#include "views/images/FittedImageCache.h"

#include "core/FileNames.h"
#include "core/Logger.h"
#include "core/PrivateFolder.h"

#include <QDataStream>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr quint32 magic = 0x5a504831; // "ZPH1"
// The header is 4 bytes for the mark, 8 each for source size and time, and 4 each for width and
// height, in the same order that find and store stream them.
constexpr qint64 headerBytes = 4 + 8 + 8 + 4 + 4;
constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;

struct Header
{
    qint64 sourceSize = 0;
    qint64 sourceTime = 0;
    qint32 width = 0;
    qint32 height = 0;
};

Header headerFor(const QFileInfo& source, QSize size)
{
    return {source.size(), source.lastModified().toMSecsSinceEpoch(), size.width(), size.height()};
}

SharedSlot<FittedImageCache>& slot()
{
    static SharedSlot<FittedImageCache> cache(
        [] { return std::make_unique<FittedImageCache>(FittedImageCache::defaultFolder()); });
    return cache;
}
} // namespace

FittedImageCache& FittedImageCache::shared()
{
    return slot().get();
}

SharedSlot<FittedImageCache>::Scope FittedImageCache::install(FittedImageCache& cache)
{
    return slot().install(cache);
}

QString FittedImageCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/placeholders");
}

FittedImageCache::FittedImageCache(const QString& folder)
{
    if (const auto usable = PrivateFolder::ensure(folder); !usable) {
        log().warning([&]() -> QString { return u"no placeholder cache: " % usable.error().message; });
        return;
    }
    // The trailing slash lets pathFor append a name directly. When setup fails, m_folder stays
    // empty, so find misses and store and clear do nothing.
    m_folder = QDir::cleanPath(folder) + u'/';
}

QString FittedImageCache::pathFor(const QString& key) const
{
    const QString name = key + QStringLiteral(".pixels");
    // A name that FileNames::isPlainComponent rejects gives an empty path, which find and store
    // treat as a miss.
    return m_folder.isEmpty() || !FileNames::isPlainComponent(name) ? QString() : m_folder + name;
}

std::optional<QImage> FittedImageCache::find(const QString& key, const QFileInfo& source, QSize pixels) const
{
    const QString path = pathFor(key);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    quint32 mark = 0;
    Header header;
    in >> mark >> header.sourceSize >> header.sourceTime >> header.width >> header.height;
    // expected takes its width and height from the header itself, so only the source's size and
    // time are really compared against the stored ones.
    const Header expected = headerFor(source, {header.width, header.height});
    const bool fits
        = header.width > 0 && header.height > 0 && header.width <= pixels.width() && header.height <= pixels.height();
    if (in.status() != QDataStream::Ok || mark != magic || !fits || header.sourceSize != expected.sourceSize
        || header.sourceTime != expected.sourceTime
        || file.size() != headerBytes + qint64(header.width) * header.height * 4)
        return std::nullopt;
    QImage image(header.width, header.height, format);
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    for (int row = 0; row < header.height; ++row) {
        if (in.readRawData(reinterpret_cast<char*>(image.scanLine(row)), int(rowBytes)) != rowBytes)
            return std::nullopt;
    }
    return image;
}

void FittedImageCache::store(const QString& key, const QFileInfo& source, const QImage& image) const
{
    const QString path = pathFor(key);
    if (path.isEmpty() || image.isNull())
        return;
    // Converting to the fixed format makes every row exactly width*4 bytes, which is what find
    // expects to read back.
    const QImage pixels = image.convertToFormat(format);
    const Header header = headerFor(source, pixels.size());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << magic << header.sourceSize << header.sourceTime << header.width << header.height;
    for (int row = 0; row < pixels.height(); ++row)
        out.writeRawData(reinterpret_cast<const char*>(pixels.constScanLine(row)), pixels.width() * 4);
    if (out.status() != QDataStream::Ok || !file.commit())
        log().debug([&]() -> QString { return u"placeholder not cached: " % file.errorString(); });
}

void FittedImageCache::clear() const
{
    if (m_folder.isEmpty())
        return;
    for (const QFileInfo& entry : QDir(m_folder).entryInfoList({QStringLiteral("*.pixels")}, QDir::Files))
        QFile::remove(entry.filePath());
}
