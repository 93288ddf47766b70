#pragma once

#include "platform/ImageLoader.h"

#include <QHash>

// The image loader of the demo clip: it answers the grid animations' addresses (the small matted
// WebP loops) with loops drawn beforehand by the content generator's art, so the recording needs no
// network and no asset tree. Only the pages the clip shows are drawn (every page loads when the main
// screen is made); other loads fail, and their cells, never filmed, keep their stills.
class DrawnImageLoader : public ImageLoader
{
public:
    // Draws these tobbles' loops; empty on success, else which one could not be drawn.
    QString prepare(const QStringList& names);

    void addCoder(std::shared_ptr<ImageCoder> coder) override { m_coders.push_back(std::move(coder)); }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return m_coders; }
    // Answers from the event loop, as a warm cache does.
    void loadData(
        const QUrl& url, QObject* context, std::function<void(const std::optional<QByteArray>&)> done) override;
    void cancelLoad(QObject*) override { } // nothing is ever under way
    void clearMemoryCache() override { }
    void clearDiskCache() override { }

private:
    QHash<QString, QByteArray> m_loops;
    std::vector<std::shared_ptr<ImageCoder>> m_coders;
};
