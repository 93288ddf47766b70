/*
 * Serves WebP samples from memory and offers one WebPCoder as its only coder.
 */
#include "support/MemoryImageLoader.h"

#include "linux/WebPCoder.h"
#include "support/WebPFixtures.h"

#include <QDir>
#include <QFile>
#include <QUrl>

MemoryImageLoader::MemoryImageLoader(QList<QByteArray> files)
    : m_files(std::move(files))
    , m_coder(std::make_shared<WebPCoder>())
{
}

QList<QByteArray> MemoryImageLoader::samples(const QString& folder)
{
    QList<QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList({u"*.webp"_qs}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
    }
    // The fallback has 30 frames of 50 ms each.
    if (files.isEmpty())
        files.append(animatedWebP(200, 200, QList<int>(30, 50), true));
    return files;
}

void MemoryImageLoader::loadData(const QUrl& url, QObject*, std::function<void(const std::optional<QByteArray>&)> done)
{
    // With five samples "mem:/7" picks sample 2, and a path that is not a number reads as 0; other
    // addresses hash their file name, so one name always gets one sample, handed to done before
    // loadData returns.
    const qsizetype index
        = url.scheme() == u"mem" ? url.path().mid(1).toInt() : qsizetype(qHash(url.fileName()) % m_files.size());
    done(m_files[index % m_files.size()]);
}
