#pragma once

#include "platform/ImageLoader.h"

#include <QList>

// Hands out bytes from memory at once, as a warm memory cache does: "mem:/N" gets sample N, any
// other address a sample picked by its file name, the same one each time.
class MemoryImageLoader : public ImageLoader
{
public:
    explicit MemoryImageLoader(QList<QByteArray> files);

    // The WebP files of a folder, or one synthetic 200 × 200 loop when it has none.
    static QList<QByteArray> samples(const QString& folder);

    void addCoder(std::shared_ptr<ImageCoder>) override { }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return {m_coder}; }
    void loadData(const QUrl& url, QObject*, std::function<void(const std::optional<QByteArray>&)> done) override;
    void cancelLoad(QObject*) override { }
    void clearMemoryCache() override { }
    void clearDiskCache() override { }

private:
    QList<QByteArray> m_files;
    std::shared_ptr<ImageCoder> m_coder;
};
