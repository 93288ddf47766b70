#pragma once

#include "core/Asset.h"
#include "core/DownloadError.h"
#include "platform/HttpClient.h"
#include "platform/SharedSlot.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The largest file taken per file type; by default the file type table's.
struct AssetSizeCeilings
{
    std::array<qint64, AssetConfig::allFiletypes.size()> bytes = defaults();

    qint64 of(AssetConfig::Filetype filetype) const { return bytes[static_cast<std::size_t>(filetype)]; }
    // The same ceiling for every type.
    static AssetSizeCeilings all(qint64 ceiling);

private:
    static std::array<qint64, AssetConfig::allFiletypes.size()> defaults();
};

// Fetches an asset that has no local copy into the install folder: a probe checks the file on
// the server (the status and content type of the one request), then the download writes it (its
// body). A new download cancels a probe still in flight.
class AssetDownloader : public QObject
{
    Q_OBJECT
public:
    using SuccessHandler = std::function<void(const QString& path)>;
    using FailureHandler = std::function<void(const DownloadError& error)>;

    explicit AssetDownloader(HttpClient& client, AssetSizeCeilings ceilings = {}, QObject* parent = nullptr);

    void download(const Asset& asset, SuccessHandler success, FailureHandler failure);
    void download(const QString& remote, const QString& destination, const HttpValidation& validation,
        SuccessHandler success, FailureHandler failure);
    void cancelRequests();

    FailureHandler downloadFailureHandler;
    SuccessHandler downloadSuccessHandler;

    // Made on first use over the platform's HTTP client.
    static AssetDownloader& shared();
    static SharedSlot<AssetDownloader>::Scope install(AssetDownloader& downloader);

private:
    struct Fetch
    {
        const HttpTask* task = nullptr; // only compared: the task holds this fetch through its handlers
        bool probed = false;
    };

    // The checks a file of this type passes before it is renamed into place.
    HttpValidation validationFor(AssetConfig::Filetype filetype) const;
    void probeAnswered(Fetch& fetch, const QString& destination);
    void fetchAnswered(Fetch& fetch, const HttpResult& result, const QString& destination,
        const SuccessHandler& success, const FailureHandler& failure);
    void downloadAnswered(const HttpResult& result, const SuccessHandler& success, const FailureHandler& failure);

    HttpClient& m_client;
    AssetSizeCeilings m_ceilings;
    std::shared_ptr<HttpTask> m_request; // the fetch while it is still a probe
};
