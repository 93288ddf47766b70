/*
 * Downloads a list of assets over a fixed number of lanes, each lane running one download at a
 * time. start queues the first round. Each lane takes the next unstarted asset through startNext,
 * and each completion records its outcome through settle and then queues that lane's next step.
 * settle prints the results in asset order and calls finish once every asset is reported; finish
 * prints the summary and ends the event loop.
 */
#include "app/PrefetchCommand.h"

#include "core/AssetDownloader.h"
#include "sharing/SharingService.h"

#include <QCoreApplication>

QList<AssetConfig> PrefetchCommand::sharedConfigs()
{
    using F = AssetConfig::Filetype;
    using S = AssetConfig::Size;
    using T = AssetConfig::Type;
    return {{F::GIF, S::facebook, T::matted}, {F::MP4, S::facebook, T::matted}, {F::WEBP, S::large, T::alpha},
        {F::MP4, S::vertical, T::matted}};
}

PrefetchCommand::PrefetchCommand(QList<Asset> assets, HttpClient& client, std::FILE* out, std::FILE* err)
    : m_assets(std::move(assets))
    , m_out(out)
    , m_err(err)
    , m_outcomes(m_assets.size())
{
    // All the downloaders are made up front and share the one client.
    for (int lane = 0; lane < lanes; ++lane)
        m_lanes.push_back(std::make_unique<AssetDownloader>(client));
}

PrefetchCommand::~PrefetchCommand() = default;

void PrefetchCommand::start()
{
    // Everything happens in the event loop that the caller runs next.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // With no assets, no lane would ever settle anything, so the summary comes straight
            // away.
            if (m_assets.isEmpty())
                return finish();
            for (const auto& lane : m_lanes)
                startNext(*lane);
        },
        Qt::QueuedConnection);
}

// From the event loop, never inside the downloader's own call.
void PrefetchCommand::continueOn(AssetDownloader& lane)
{
    QMetaObject::invokeMethod(
        this, [this, &lane] { startNext(lane); }, Qt::QueuedConnection);
}

void PrefetchCommand::startNext(AssetDownloader& lane)
{
    while (m_started < m_assets.size()) {
        // m_started is shared by all lanes, so no asset is taken twice.
        const qsizetype index = m_started++;
        const Asset& asset = m_assets[index];
        // A local asset settles at once, and the loop goes on looking for one to download. If
        // every asset is local, the first lane settles them all and the other lanes find none
        // left.
        if (asset.localFile()) {
            ++m_local;
            settle(index, tr("already local"));
            continue;
        }
        lane.download(
            asset,
            [this, index, &lane](const QString&) {
                ++m_downloaded;
                settle(index, tr("downloaded"));
                continueOn(lane);
            },
            [this, index, &lane](const DownloadError& error) {
                ++m_failed;
                settle(index, tr("failed: %1").arg(error.message));
                continueOn(lane);
            });
        // One download per lane; its callbacks start the lane's next asset.
        return;
    }
}

// Lines come out in the order of the assets, each as soon as it and those before it are done.
void PrefetchCommand::settle(qsizetype index, const QString& outcome)
{
    m_outcomes[index] = outcome;
    // If asset 2 settles before assets 0 and 1, nothing is printed yet. When 0 and then 1 settle,
    // the lines for 0, 1 and 2 print in one pass.
    for (; m_reported < m_outcomes.size() && m_outcomes[m_reported]; ++m_reported) {
        const Asset& asset = m_assets[m_reported];
        std::fprintf(m_out, "[%lld/%lld] %s (%s): %s\n", static_cast<long long>(m_reported + 1),
            static_cast<long long>(m_assets.size()), qPrintable(asset.filename()),
            qPrintable(asset.config.folderName()), qPrintable(*m_outcomes[m_reported]));
    }
    std::fflush(m_out);
    if (m_reported == m_outcomes.size())
        finish();
}

void PrefetchCommand::finish()
{
    std::fprintf(m_out, "%s\n",
        qPrintable(tr("%1 downloaded, %2 already local, %3 failed").arg(m_downloaded).arg(m_local).arg(m_failed)));
    if (m_failed > 0)
        std::fprintf(m_err, "%s\n",
            qPrintable(tr("zibbit: %1 of %2 files could not be downloaded").arg(m_failed).arg(m_assets.size())));
    // The status is 1 when any download failed, and 0 otherwise.
    QCoreApplication::exit(m_failed == 0 ? 0 : 1);
}
