#include "core/AssetDownloader.h"

#include "core/AssetBytes.h"
#include "core/FileNames.h"
#include "core/FileTypeTable.h"
#include "core/Logger.h"
#include "core/Notices.h"
#include "core/PrintableText.h"
#include "core/StorageFolders.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace {

// The file inside folder, or why there is none: a name read back from the store or the catalog
// must never lead a download out of its folder.
std::expected<QString, DownloadError> destinationIn(const std::optional<QString>& folder, const Asset& asset)
{
    if (!folder) {
        const QString wanted = StorageFolders::documentsFolder() + QLatin1StringView(StorageFolders::installFolderName)
            + u'/' + asset.config.folderName();
        return std::unexpected(DownloadError {DownloadError::Code::noDestination,
            QCoreApplication::translate("AssetDownloader", "The download folder %1 cannot be created.").arg(wanted)});
    }
    const QString filename = asset.filename();
    const QString destination = *folder + filename;
    if (!FileNames::isPlainComponent(filename)
        || QDir::cleanPath(destination) != QDir::cleanPath(*folder) + u'/' + filename) {
        return std::unexpected(DownloadError {DownloadError::Code::noDestination,
            u"The name \"" % PrintableText::escaped(filename) % u"\" cannot be a file name."});
    }
    return destination;
}

DownloadError refusal(const HttpError& error)
{
    return {DownloadError::Code::refused, error.message};
}

} // namespace

std::array<qint64, AssetConfig::allFiletypes.size()> AssetSizeCeilings::defaults()
{
    std::array<qint64, AssetConfig::allFiletypes.size()> ceilings {};
    for (const auto& row : FileTypeTable::rows)
        ceilings[static_cast<std::size_t>(row.filetype)] = row.sizeCeiling;
    return ceilings;
}

AssetSizeCeilings AssetSizeCeilings::all(qint64 ceiling)
{
    AssetSizeCeilings ceilings;
    ceilings.bytes.fill(ceiling);
    return ceilings;
}

AssetDownloader::AssetDownloader(HttpClient& client, AssetSizeCeilings ceilings, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_ceilings(ceilings)
{
    downloadFailureHandler = [](const DownloadError& error) {
        log().error([] { return QStringLiteral("downloadFailureHandler:error"); });
        // A download that ends without its file has been logged where it ended; it shows nothing.
        if (error.code == DownloadError::Code::noFile)
            return;
        log().error([&] { return error.message; });
        showError(AssetDownloader::tr("Download Error"), error.message);
    };
    // The progress notice belongs to whoever showed it; a download never takes it down.
    downloadSuccessHandler
        = [](const QString& path) { log().warning([&]() -> QString { return u"new file at path:" % path; }); };
}

HttpValidation AssetDownloader::validationFor(AssetConfig::Filetype filetype) const
{
    // Buckets and CDNs often label media they were not told about as a generic binary stream, so
    // the bytes themselves must show the type.
    return {
        {mimeType(filetype), QByteArrayLiteral("application/octet-stream"), QByteArrayLiteral("binary/octet-stream")},
        m_ceilings.of(filetype), [filetype](const QByteArray& body) -> std::expected<void, HttpError> {
            if (const auto checked = AssetBytes::check(filetype, body); !checked)
                return std::unexpected(HttpError {HttpError::Code::content, checked.error().message});
            return {};
        }};
}

void AssetDownloader::download(const Asset& asset, SuccessHandler success, FailureHandler failure)
{
    const auto folder = asset.config.assetFolder();
    if (!folder) {
        log().error([] { return QStringLiteral("asset tempFolder is nil??"); });
        log().debug([&] { return nlohmann::ordered_json(asset).dump(); });
    }
    const auto destination = destinationIn(folder, asset);
    if (!destination) {
        // A caller waiting for the file must hear that none comes, and why.
        log().error([&] { return destination.error().message; });
        failure(destination.error());
        return;
    }
    download(
        asset.remoteURL(), *destination, validationFor(asset.config.filetype), std::move(success), std::move(failure));
}

void AssetDownloader::download(const QString& remote, const QString& destination, const HttpValidation& validation,
    SuccessHandler success, FailureHandler failure)
{
    if (m_request)
        cancelRequests();
    log().warning([&]() -> QString { return u"remote:" % remote; });
    log().info([] { return QStringLiteral("download initialized"); });
    // One request: its status and content type are the probe and, once they pass, its body is the
    // download. The file crosses the network once and no second request waits on the first.
    auto fetch = std::make_shared<Fetch>();
    QPointer<AssetDownloader> self(this);
    m_request = m_client.download(
        QUrl(remote, QUrl::StrictMode), destination, validation,
        [self, fetch, destination, success = std::move(success), failure = std::move(failure)](
            const HttpResult& result) {
            if (self)
                self->fetchAnswered(*fetch, result, destination, success, failure);
        },
        [=] {
            if (self)
                self->probeAnswered(*fetch, destination);
        });
    fetch->task = m_request.get();
}

void AssetDownloader::probeAnswered(Fetch& fetch, const QString& destination)
{
    fetch.probed = true;
    log().info([] { return QStringLiteral("response validated - download"); });
    log().warning([&]() -> QString { return u"destURL:" % QUrl::fromLocalFile(destination).toString(); });
    // The download goes on without a held reference, so a newer download no longer cancels it; a
    // probe cancelled by a newer download must not drop the newer one's reference.
    if (m_request.get() == fetch.task)
        m_request.reset();
}

void AssetDownloader::fetchAnswered(Fetch& fetch, const HttpResult& result, const QString& destination,
    const SuccessHandler& success, const FailureHandler& failure)
{
    if (result && !fetch.probed)
        probeAnswered(fetch, destination); // a client that never reports the headers on their own
    if (fetch.probed)
        return downloadAnswered(result, success, failure);
    log().error([&] { return result.error().message; });
    failure(refusal(result.error()));
    if (m_request.get() == fetch.task)
        m_request.reset();
}

void AssetDownloader::downloadAnswered(
    const HttpResult& result, const SuccessHandler& success, const FailureHandler& failure)
{
    if (result && !result->filePath.isEmpty()) {
        success(result->filePath);
    } else {
        log().error([] { return QStringLiteral("response.fileURL?.path nil??"); });
        log().debug([&] { return result ? QString::number(result->status) : result.error().message; });
        // The probe passed but the file did not arrive: the caller must still hear of it.
        failure(result ? DownloadError {DownloadError::Code::noFile,
                    QCoreApplication::translate("AssetDownloader", "The download ended without its file.")}
                       : refusal(result.error()));
    }
}

void AssetDownloader::cancelRequests()
{
    if (m_request)
        m_request->cancel();
    m_request.reset();
}

namespace {
SharedSlot<AssetDownloader>& slot()
{
    // Never destroyed: a transfer may still be on its way when the process exits.
    static auto* shared
        = new SharedSlot<AssetDownloader>([] { return std::make_unique<AssetDownloader>(Platform::httpClient()); });
    return *shared;
}
} // namespace

AssetDownloader& AssetDownloader::shared()
{
    return slot().get();
}

SharedSlot<AssetDownloader>::Scope AssetDownloader::install(AssetDownloader& downloader)
{
    return slot().install(downloader);
}
