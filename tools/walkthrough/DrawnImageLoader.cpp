/*
 * Serves loops drawn in advance from memory in place of downloads. prepare encodes each named
 * design once as WebP, and loadData answers only grid-animation addresses whose base name was
 * prepared, replying with nullopt otherwise. Replies are posted through the event loop rather than
 * called inline.
 */
#include "DrawnImageLoader.h"

#include "core/Asset.h"
#include "tobbleart/CatalogContent.h"
#include "tobbleart/MediaWriter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
constexpr QSize gridLoopSize {200, 200}; // the asset tree's small size
} // namespace

QString DrawnImageLoader::prepare(const QStringList& names)
{
    const QList<TobbleDesign> designs = CatalogContent::themedSets();
    for (const QString& name : names) {
        const auto design = std::ranges::find(designs, name, &TobbleDesign::name);
        const QByteArray bytes = design == designs.end()
            ? QByteArray()
            : MediaWriter::encodeWebP(MediaWriter::loop(*design, gridLoopSize, true));
        if (bytes.isEmpty())
            return u"cannot draw "_qs + name;
        m_loops.insert(name, bytes);
    }
    return {};
}

void DrawnImageLoader::loadData(
    const QUrl& url, QObject* context, std::function<void(const std::optional<QByteArray>&)> done)
{
    const QString name = QFileInfo(url.path()).completeBaseName();
    // Only the exact grid-animation address for that name qualifies; other configs of the same
    // tobble get nullopt even when a loop exists.
    const bool gridAnimation = url.toString() == Asset(name, gridAnimationConfig).remoteURL();
    const auto drawn = m_loops.constFind(name);
    const std::optional<QByteArray> bytes
        = gridAnimation && drawn != m_loops.cend() ? std::optional(*drawn) : std::nullopt;
    QObject* receiver = context != nullptr ? context : QCoreApplication::instance();
    QMetaObject::invokeMethod(
        receiver, [done = std::move(done), bytes] { done(bytes); }, Qt::QueuedConnection);
}
