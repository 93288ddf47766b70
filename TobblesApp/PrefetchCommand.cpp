#include "app/PrefetchCommand.h"

#include "app/SharingService.h"
#include "core/AssetDownloader.h"

#include <QCoreApplication>

QList<AssetConfig> PrefetchCommand::sharedConfigs()
{
    using F = AssetConfig::Filetype;
    using S = AssetConfig::Size;
    using T = AssetConfig::Type;
    return {{F::GIF, S::facebook, T::matted}, {F::MP4, S::facebook, T::matted}, {F::WEBP, S::large, T::alpha},
        {F::MP4, S::vertical, T::matted}};
}

PrefetchCommand::PrefetchCommand(QList<Asset> assets, AssetDownloader& downloader, std::FILE* out, std::FILE* err)
    : m_assets(std::move(assets))
    , m_downloader(downloader)
    , m_out(out)
    , m_err(err)
{
}

void PrefetchCommand::start()
{
    QMetaObject::invokeMethod(this, &PrefetchCommand::next, Qt::QueuedConnection);
}

void PrefetchCommand::report(const Asset& asset, const QString& outcome)
{
    std::fprintf(m_out, "[%lld/%lld] %s (%s): %s\n", static_cast<long long>(m_position),
        static_cast<long long>(m_assets.size()), qPrintable(asset.filename()), qPrintable(asset.config.folderName()),
        qPrintable(outcome));
    std::fflush(m_out);
}

void PrefetchCommand::next()
{
    if (m_position == m_assets.size()) {
        std::fprintf(m_out, "%d downloaded, %d already local, %d failed\n", m_downloaded, m_local, m_failed);
        if (m_failed > 0)
            std::fprintf(m_err, "zibbit: %d of %lld files could not be downloaded\n", m_failed,
                static_cast<long long>(m_assets.size()));
        QCoreApplication::exit(m_failed == 0 ? 0 : 1);
        return;
    }
    const Asset asset = m_assets[m_position++];
    if (asset.localFile()) {
        ++m_local;
        report(asset, QStringLiteral("already local"));
        next();
        return;
    }
    if (!asset.config.assetFolder()) {
        ++m_failed;
        report(asset, QStringLiteral("failed: no install folder"));
        next();
        return;
    }
    m_downloader.download(
        asset,
        [this, asset](const QString&) {
            ++m_downloaded;
            report(asset, QStringLiteral("downloaded"));
            next();
        },
        [this, asset](const std::optional<HttpError>& error) {
            ++m_failed;
            report(asset, u"failed: " % (error ? error->description : QStringLiteral("unknown error")));
            next();
        });
}
