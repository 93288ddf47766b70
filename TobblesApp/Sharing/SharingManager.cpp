/*
 * Shares one asset to a chosen service. share waits for a download when the asset has no local
 * file, then shareNow sends it to the service's handler. A handler either passes the work to the
 * delegate, drives a platform kit, or uses the pasteboard and photo-library helpers. The offered
 * services are fixed at construction from the available kits and URL schemes. The shared instance
 * is read from a slot that install fills, and errors meant for the user go through the error
 * delegate's alert.
 */
#include "sharing/SharingManager.h"

#include "core/AssetDownloader.h"
#include "core/Logger.h"
#include "core/Notices.h"
#include "core/QueryItems.h"
#include "core/ZibbitConfig.h"
#include "sharing/CallbackResult.h"
#include "sharing/Extensions/MediaKind.h"

#include <QRandomGenerator>

#include <nlohmann/json.hpp>

namespace {

SharedSlot<SharingManager>& slot()
{
    static SharedSlot<SharingManager> shared; // made by the composition root, with the desktop's kits
    return shared;
}

// Serialises the asset with nlohmann ordered_json, so the log keeps the key order that Asset's
// serialiser writes.
QString describe(const Asset& asset)
{
    return QString::fromStdString(nlohmann::ordered_json(asset).dump());
}

// Draws each character independently and uniformly from 62 letters and digits using the global
// generator. Length 16 gives 62^16 possible tokens, and a length of zero gives an empty string.
QString randomToken(int length)
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString token;
    token.reserve(length);
    for (int i = 0; i < length; ++i)
        token.append(alphabet.at(QRandomGenerator::global()->bounded(alphabet.size())));
    return token;
}

} // namespace

// Works out the offered services at once, so the kits must already be able to answer their
// availability queries.
SharingManager::SharingManager(SharingKits kits, AssetDownloader& downloader, QObject* parent)
    : QObject(parent)
    , m_kits(kits)
    , m_downloader(downloader)
{
    buildSharingServices();
}

SharingManager& SharingManager::shared()
{
    return slot().get();
}

SharedSlot<SharingManager>::Scope SharingManager::install(SharingManager& manager)
{
    return slot().install(manager);
}

QString SharingManager::productSite()
{
    return u"https://" % QLatin1StringView(ZibbitConfig::productHost);
}

bool SharingManager::canOpenURLSchemes(const QStringList& schemes) const
{
    for (const QString& scheme : schemes) {
        const QUrl url(scheme + u"://", QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty())
            continue;
        if (m_kits.urlOpener.canOpen(url)) {
            log().info(
                [&]() -> QString { return u"canOpenURLSchemes:looks like:" % url.toString() % u" .. is installed"; });
            return true;
        }
    }
    return false;
}

// Copy, download and share-sheet services are always offered, and first. The rest are appended in
// this fixed order only when their kit or installed app allows it, so the order of these checks is
// the order of the list. twitter is never added.
void SharingManager::buildSharingServices()
{
    using enum SharingService;
    m_sharingServices = {copyGif, copyVideo, downloadGif, downloadVideo, ios};
    const auto offerIf = [this](SharingService service, bool available) {
        if (available)
            m_sharingServices.append(service);
    };
    const auto installed
        = [this](SharingService service) { return canOpenURLSchemes(SharingServices::urlSchemes(service)); };
    offerIf(iMessage, m_kits.composers.canSendText());
    offerIf(messenger, m_kits.facebook.canShowMessageDialog());
    offerIf(whatsapp, installed(whatsapp));
    offerIf(facebook, installed(facebook));
    offerIf(snapchat, installed(snapchat));
    offerIf(instagram, installed(instagram));
    offerIf(email, m_kits.composers.canSendMail());
    offerIf(tiktok, installed(tiktok));
}

// Facebook shares a web link rather than the file, so it proceeds even without a local file.
// Otherwise the download's success and failure callbacks both feed one CallbackResult, which
// resumes this coroutine from the event loop. On failure, the downloader's own failure handler,
// captured when download is called, runs first if it is set. Progress is hidden on both outcomes;
// on success that happens after shareNow, which works from the asset rather than the logged path.
QCoro::Task<bool> SharingManager::share(Asset asset, SharingService service)
{
    log().warning([&] { return describe(asset); });
    if (asset.localFile() || service == SharingService::facebook) {
        log().info([] { return QStringLiteral("asset available - share now"); });
        co_return co_await shareNow(asset, service);
    }
    const ProgressToken progress = showProgress();
    log().warning([] { return QStringLiteral("asset needs to download before sharing - downloading now"); });
    CallbackResult<std::expected<QString, DownloadError>> downloaded;
    const auto answer = downloaded.callback();
    m_downloader.download(
        asset, [answer](const QString& path) { answer(path); },
        [answer, failure = m_downloader.downloadFailureHandler](const DownloadError& error) {
            if (failure)
                failure(error);
            answer(std::unexpected(error));
        });
    const std::expected<QString, DownloadError> path = co_await downloaded;
    if (!path) {
        hideProgress(progress);
        co_return false;
    }
    log().warning([&]() -> QString { return u"new file at path:" % *path; });
    log().info([] { return QStringLiteral("asset is:"); });
    log().info([&] { return describe(asset); });
    const bool delivered = co_await shareNow(asset, service);
    hideProgress(progress);
    co_return delivered;
}

// Returns whether the handler reports the content as handed on; twitter has no handler and always
// gives false. Only the Snapchat and TikTok handlers are awaited.
QCoro::Task<bool> SharingManager::shareNow(Asset asset, SharingService service)
{
    bool delivered = false;
    switch (service) {
    case SharingService::copyGif:
    case SharingService::copyVideo:
        delivered = shareUsingPasteboard(asset);
        break;
    case SharingService::downloadGif:
    case SharingService::downloadVideo:
        delivered = saveAssetToPhotoLibrary(asset);
        break;
    case SharingService::ios:
    case SharingService::messenger:
        delivered = shareWithActivityView(asset);
        break;
    case SharingService::snapchat:
        delivered = co_await shareOnSnapchat(asset);
        break;
    case SharingService::iMessage:
        delivered = shareOnIMessage(asset);
        break;
    case SharingService::facebook:
        delivered = shareLinkOnFacebook(asset);
        break;
    case SharingService::instagram:
        delivered = shareOnInstagram(asset);
        break;
    case SharingService::whatsapp:
        delivered = shareWithDocumentInteraction(asset);
        break;
    case SharingService::email:
        delivered = shareOnEmail(asset);
        break;
    case SharingService::twitter:
        break;
    case SharingService::tiktok:
        delivered = co_await shareOnTikTok(asset);
        break;
    }
    co_return delivered;
}

// Reads the delegate once, so the same pointer decides both the call and the result. Without a
// delegate, hand is never called.
bool SharingManager::handToDelegate(const std::function<void(SharingManagerDelegate&)>& hand)
{
    SharingManagerDelegate* delegate = sharingDelegate.get();
    if (delegate != nullptr)
        hand(*delegate);
    return delegate != nullptr;
}

bool SharingManager::handDataToDelegate(
    const Asset& asset, const std::function<void(SharingManagerDelegate&, const QByteArray&)>& hand)
{
    // Without a screen to take them, the bytes are not even read.
    SharingManagerDelegate* delegate = sharingDelegate.get();
    if (delegate == nullptr)
        return false;
    const auto data = asset.data();
    if (!data) {
        log().error([] { return QStringLiteral("data is nil?"); });
        return false;
    }
    hand(*delegate, *data);
    return true;
}

bool SharingManager::shareWithActivityView(const Asset& asset)
{
    return handToDelegate([&](SharingManagerDelegate& delegate) { delegate.shareWithActivityView(asset); });
}

bool SharingManager::shareWithDocumentInteraction(const Asset& asset)
{
    return handToDelegate([&](SharingManagerDelegate& delegate) { delegate.shareWithDocumentInteraction(asset); });
}

// Sends the bytes together with the type identifier that the file type table gives for the asset's
// file type.
bool SharingManager::shareOnIMessage(const Asset& asset)
{
    return handDataToDelegate(asset, [&](SharingManagerDelegate& delegate, const QByteArray& data) {
        delegate.shareOnIMessage(data, typeIdentifier(asset.config.filetype));
    });
}

bool SharingManager::shareOnEmail(const Asset& asset)
{
    return handDataToDelegate(
        asset, [](SharingManagerDelegate& delegate, const QByteArray& data) { delegate.shareEmail(data); });
}

// Needs a local file, because the sticker points at it by file URL; the attachment URL is the
// product site. The kit answers through a CallbackResult. A failure is logged and shown as an
// alert, and both failure paths return false.
QCoro::Task<bool> SharingManager::shareOnSnapchat(Asset asset)
{
    SnapContent content;
    const auto path = asset.localFile();
    if (!path) {
        log().warning([&]() -> QString { return u"can't resolve path for " % describe(asset); });
        co_return false;
    }
    log().info([&]() -> QString { return u"shareOnSnapchat:" % *path; });
    content.sticker = SnapSticker {QUrl::fromLocalFile(*path), true};
    content.attachmentUrl = QUrl(productSite());
    CallbackResult<SnapSent> sending;
    m_kits.snapchat.send(content, sending.callback());
    const SnapSent sent = co_await sending;
    if (!sent) {
        log().severe([&] { return sent.error().message; });
        alert(tr("Snapchat Error"), sent.error().message);
        co_return false;
    }
    log().warning([] { return QStringLiteral("snap successful"); });
    co_return true;
}

// Builds productSite() followed by /share-tobbles.php, with a name query item added through
// QueryItems::addText. When token is set, a q item with 16 random characters is added as well.
// Returns nothing when the base URL is invalid in strict mode.
std::optional<QUrl> SharingManager::shareLink(const QString& name, bool token)
{
    QUrl link(productSite() + u"/share-tobbles.php", QUrl::StrictMode);
    if (!link.isValid())
        return std::nullopt;
    QUrlQuery query(link);
    QueryItems::addText(query, QStringLiteral("name"), name);
    if (token)
        query.addQueryItem(QStringLiteral("q"), randomToken(16));
    link.setQuery(query);
    return link;
}

// Always includes the token, unlike the activity item's link. Returns true once the dialog has
// been requested, not when anything is posted.
bool SharingManager::shareLinkOnFacebook(const Asset& asset)
{
    FacebookLinkContent content;
    const auto link = shareLink(asset.name, true);
    if (!link)
        return false;
    log().warning([&] { return link->toString(); });
    content.contentUrl = *link;
    content.hashtag = QStringLiteral("#Zibbit");
    m_kits.facebook.showShareDialog(sharingDelegate.object(), content, FacebookShareDialogMode::native, this);
    return true;
}

// Only logs each entry as key: value.
void SharingManager::sharerDidComplete(const QVariantMap& results)
{
    for (auto entry = results.cbegin(); entry != results.cend(); ++entry)
        log().info([&]() -> QString { return entry.key() % u": " % entry.value().toString(); });
}

void SharingManager::sharerDidFail(const QString& errorDescription)
{
    alert(tr("Facebook Error"), errorDescription);
    log().error([&]() -> QString { return u"Facebook share failed: " % errorDescription; });
}

// Drops the alert silently when no error delegate is set.
void SharingManager::alert(const QString& title, const QString& message)
{
    if (SharingManagerErrorDelegate* delegate = errorDelegate.get())
        delegate->showAlert(title, message);
}

// Cancelling is not treated as an error, so nothing is shown or logged.
void SharingManager::sharerDidCancel() { }
