/*
 * Handles the routes that copy an asset to the clipboard or save it to the photo library, and the
 * Instagram and TikTok routes that first save the video into the app's album and then hand the
 * saved photo asset on. Saving goes through saveAssetToPhotos, whose completion runs before it
 * returns whenever it runs at all, so callers read what it captured right after the call. Library
 * saves are preceded by requestPhotoLibraryAccess, which shows its own notice when access is
 * refused. Failures are logged and shown as notices, or fall back to the activity view.
 */
#include "sharing/SharingManager.h"

#include "core/Logger.h"
#include "core/Notices.h"
#include "sharing/CallbackResult.h"
#include "sharing/Extensions/MediaKind.h"
#include "sharing/Extensions/PhotoAssetExtensions.h"
#include "sharing/Extensions/PhotoLibraryExtensions.h"
#include "sharing/Extensions/UTTypeConstants.h"

#include <QPointer>

// The routes that stay on the device (clipboard, pictures folder) and the ones that go through it
// (Instagram and TikTok pick the video up from the photo library).

namespace {

// The album the Instagram and TikTok saves go into; saveAssetToPhotos creates it when findAlbum
// does not return it.
const QString albumName = QStringLiteral("Tobbles");
const QString instagramLibraryPrefix = QStringLiteral("instagram://library?LocalIdentifier=");

// Title of the success notice after a library save; PNG and WEBP fall through to the generic
// title.
QString downloadedTitle(AssetConfig::Filetype filetype)
{
    switch (filetype) {
    case AssetConfig::Filetype::GIF:
        return SharingManager::tr("GIF Downloaded!");
    case AssetConfig::Filetype::MP4:
        return SharingManager::tr("Video Downloaded!");
    case AssetConfig::Filetype::PNG:
    case AssetConfig::Filetype::WEBP:
        break;
    }
    return SharingManager::tr("Zibbit Saved!");
}

// A reason from the library ("the pictures folder … is not writable") as a notice's sentence.
QString asSentence(QString reason)
{
    // Guarded so an empty reason is not indexed; it comes back as a lone period. "folder is not
    // writable" becomes "Folder is not writable.", and a reason already ending in a period keeps
    // it.
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason.endsWith(u'.') ? reason : reason + u'.';
}

// The file a save starts from. The save flows expect nothing here, not an error: without a file
// they stop, and the failure is logged.
std::optional<QUrl> fileToSave(const Asset& asset)
{
    const auto path = asset.localFile();
    if (!path)
        log().error([] { return QStringLiteral("error: asset.bundlePath nil"); });
    return path ? std::optional(QUrl::fromLocalFile(*path)) : std::nullopt;
}

} // namespace

// Picks the copy by media kind; audio and other kinds have no copy of their own, so they log a
// warning and go through the GIF copy.
bool SharingManager::shareUsingPasteboard(const Asset& asset)
{
    switch (mediaKind(asset.config.filetype)) {
    case MediaKind::video:
        return copyVideoToPasteboard(asset);
    case MediaKind::image:
        return copyGIFToPasteboard(asset);
    case MediaKind::audio:
    case MediaKind::other:
        break;
    }
    log().warning([] { return QStringLiteral("Asset not valid format?, use GIF for source"); });
    return copyGIFToPasteboard(asset);
}

bool SharingManager::copyGIFToPasteboard(const Asset& asset)
{
    return copyToPasteboard(asset, kUTTypeGIF.stringValue, tr("GIF Copied!"));
}

bool SharingManager::copyVideoToPasteboard(const Asset& asset)
{
    return copyToPasteboard(asset, kUTTypeMPEG4.stringValue, tr("Video Copied!"));
}

// Reads the asset's bytes and puts them on the clipboard under the asset's filename, with the MIME
// type derived from the type identifier, or an empty one when that type has no MIME tag; the
// notice shows only after the clipboard accepted them.
bool SharingManager::copyToPasteboard(const Asset& asset, const QString& typeIdentifier, const QString& notice)
{
    const auto data = asset.data();
    if (!data) {
        log().error([] { return QStringLiteral("data is nil?"); });
        return false;
    }
    const QString mimeType = UTType {typeIdentifier}.preferredTag(kUTTagClassMIMEType).value_or(QString());
    if (!m_kits.pasteboard.setFile(*data, mimeType, asset.filename())) {
        // A clipboard that refused the copy must not look like a successful one.
        log().error([&]() -> QString { return u"could not put " % asset.filename() % u" on the clipboard"; });
        showError(tr("Error"), tr("Could not copy to the clipboard"));
        return false;
    }
    showSuccess(notice);
    return true;
}

bool SharingManager::requestPhotoLibraryAccess(PhotoAccessLevel level)
{
    PhotoLibrary& library = m_kits.photoLibrary;
    PhotoAuthorizationStatus status = library.authorizationStatus(level);
    // Only an undecided status triggers the request, and the status is read again right after it;
    // one that stays undecided is logged below and treated as refused.
    if (status == PhotoAuthorizationStatus::notDetermined) {
        library.requestAuthorization(level);
        status = library.authorizationStatus(level);
    }
    if (status == PhotoAuthorizationStatus::authorized || status == PhotoAuthorizationStatus::limited)
        return true;
    if (status == PhotoAuthorizationStatus::notDetermined) {
        log().error(
            [] { return QStringLiteral("photo library status == .notDetermined, but should have been requested"); });
    }
    // A folder that takes no files is named with the reason; a refusal by the user is just that.
    const auto access = library.checkAccess();
    // When checkAccess succeeds, the refusal is the user's and gets the generic notice; when it
    // fails, its message, made a sentence, is the notice.
    if (!access)
        log().error([&] { return access.error().message; });
    showError(tr("Error"),
        access ? tr("Zibbit requires access to your Photo Library to save") : asSentence(access.error().message));
    return false;
}

bool SharingManager::saveAssetToPhotoLibrary(const Asset& asset)
{
    // Checking the local file first keeps an asset with nothing on the device from raising the
    // access prompt; only add access is asked for.
    if (!asset.localFile() || !requestPhotoLibraryAccess(PhotoAccessLevel::addOnly))
        return false;
    bool saved = false;
    // saved stays false unless the completion runs, which it does before saveAssetToPhotos returns
    // whenever the asset has a local file.
    saveAssetToPhotos(asset, [&](const PhotoSaved& result) {
        saved = result.has_value();
        if (saved) {
            showSuccess(downloadedTitle(asset.config.filetype));
            return;
        }
        log().error([&] { return result.error().message; });
        showError(tr("Error"), asSentence(result.error().message));
    });
    return saved;
}

// Saves without an album; an empty completion is allowed, and without a local file the completion
// is not called at all.
void SharingManager::saveAssetToPhotos(const Asset& asset, const std::function<void(const PhotoSaved&)>& completion)
{
    const auto file = fileToSave(asset);
    if (!file)
        return;
    const auto saved = PhotoLibraryExtensions::saveAsset(m_kits.photoLibrary, *file);
    if (completion)
        completion(saved);
}

// With album, saves into the "Tobbles" album, creating it when missing; without, uses whatever
// findAlbum returns for no name. The completion runs only once a target album is known, with the
// saved asset or nothing.
void SharingManager::saveAssetToPhotos(
    const Asset& asset, bool album, const std::function<void(const std::optional<PhotoAsset>&)>& completion)
{
    const auto file = fileToSave(asset);
    if (!file)
        return;
    const std::optional<QString> name = album ? std::optional(albumName) : std::nullopt;
    auto target = PhotoLibraryExtensions::findAlbum(m_kits.photoLibrary, name);
    // An album is created only when a name was asked for; a failed creation is logged and ends the
    // save without calling the completion.
    if (!target && name) {
        const auto created = PhotoLibraryExtensions::createAlbum(m_kits.photoLibrary, *name);
        if (!created) {
            log().error([&] { return created.error().message; });
            return;
        }
        target = *created;
    }
    // No album and no name: returns silently, leaving the completion uncalled, which shareOnTikTok
    // tells apart from a failed save.
    if (!target)
        return;
    const auto saved = PhotoLibraryExtensions::saveAsset(m_kits.photoLibrary, *file, *target);
    // The Instagram and TikTok flows expect no asset here, not an error: the failure is logged.
    if (!saved)
        log().error([&] { return saved.error().message; });
    completion(saved ? std::optional(*saved) : std::nullopt);
}

// Needs read and write access. A failed save shows the activity view yet returns false; a saved
// asset returns shareUsingURL's answer, with the activity view as that call's fallback.
bool SharingManager::shareOnInstagram(const Asset& asset)
{
    if (!requestPhotoLibraryAccess(PhotoAccessLevel::readWrite))
        return false;
    bool shared = false;
    saveAssetToPhotos(asset, true, [&](const std::optional<PhotoAsset>& saved) {
        if (!saved) {
            shareWithActivityView(asset);
            return;
        }
        shared = PhotoAssetExtensions::shareUsingURL(
            m_kits.urlOpener, *saved, instagramLibraryPrefix, [&] { shareWithActivityView(asset); });
    });
    return shared;
}

QCoro::Task<bool> SharingManager::shareOnTikTok(Asset asset)
{
    // Non-video assets go straight to the activity view and return its result, without asking for
    // library access.
    if (mediaKind(asset.config.filetype) != MediaKind::video) {
        log().warning(
            [] { return QStringLiteral("TikTok can only share Video files, fall back to default iOS sharing"); });
        co_return shareWithActivityView(asset);
    }
    if (!requestPhotoLibraryAccess(PhotoAccessLevel::readWrite))
        co_return false;
    std::optional<std::optional<PhotoAsset>> saved; // outer: whether the save answered at all
    saveAssetToPhotos(asset, true, [&](const std::optional<PhotoAsset>& answer) { saved = answer; });
    // saved stays empty when the completion never ran (no local file or album), ending in false
    // with no fallback; holding nothing means the save failed and the activity view is shown;
    // holding an asset goes on to the TikTok request.
    if (saved && *saved)
        co_return co_await shareAssetOnTikTok(**saved, TikTokMediaType::video);
    if (saved) {
        log().warning([] { return QStringLiteral("saveAssetToPhotos: fallback()"); });
        shareWithActivityView(asset);
    }
    co_return false;
}

// Sends a request for the one saved asset with a redirect under the product site, then waits for
// the kit's answer. True only for a share response with error code 0; a nonzero code raises the
// alert with the kit's description or, when that is empty, the code, such as "error code 7".
QCoro::Task<bool> SharingManager::shareAssetOnTikTok(PhotoAsset asset, TikTokMediaType type)
{
    log().info([&]() -> QString { return u"shareAssetOnTikTok: " % asset.localIdentifier; });
    TikTokShareRequest request;
    request.localIdentifiers = {asset.localIdentifier};
    request.mediaType = type;
    request.redirectUri = QUrl(productSite() + u"/tiktok/");
    // The manager may be destroyed while the coroutine is suspended, so this guard is checked
    // before alert or any member is touched after the await.
    QPointer<SharingManager> self(this);
    CallbackResult<TikTokShareResponse> answered;
    m_kits.tikTok.send(request, answered.callback());
    const TikTokShareResponse response = co_await answered;
    if (!self || !response.isShareResponse)
        co_return false;
    const QString description = response.errorDescription.value_or(QString());
    const QString message = response.errorCode == 0
        ? QStringLiteral("Share Succeeded!")
        : QStringLiteral("Share Failed!\n Error Code: %1\n Error Message: %2").arg(response.errorCode).arg(description);
    log().info([&] { return message; });
    if (response.state)
        log().info([&] { return *response.state; });
    log().info([&] { return QString::number(response.shareState); });
    if (response.errorCode != 0) {
        alert(tr("TikTok Error"), description.isEmpty() ? tr("error code %1").arg(response.errorCode) : description);
    }
    co_return response.errorCode == 0;
}
