#pragma once

#include "core/Asset.h"
#include "platform/FacebookSharingDelegate.h"
#include "platform/SharedSlot.h"
#include "platform/SharingKits.h"
#include "sharing/SharingManagerDelegate.h"
#include "sharing/SharingManagerErrorDelegate.h"
#include "sharing/SharingManagerTwitterDelegate.h"
#include "sharing/SharingService.h"
#include "sharing/WeakDelegate.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class AssetDownloader;

// Delivers one asset of a tobble to one sharing service: downloads the file first when it is not
// on the device, then routes it. Lives on the main thread; the screen showing the services sets
// the delegates and the manager holds them weakly.
class SharingManager : public QObject, public FacebookSharingDelegate
{
    Q_OBJECT
public:
    SharingManager(SharingKits kits, AssetDownloader& downloader, QObject* parent = nullptr);

    // The one the composition root installed, over this desktop's services.
    static SharingManager& shared();
    static SharedSlot<SharingManager>::Scope install(SharingManager& manager);

    // The services offered on this device, probed once when the manager was made.
    const QList<SharingService>& sharingServices() const { return m_sharingServices; }
    bool canOpenURLSchemes(const QStringList& schemes) const;

    WeakDelegate<SharingManagerDelegate> sharingDelegate;
    WeakDelegate<SharingManagerTwitterDelegate> twitterSharingDelegate;
    WeakDelegate<SharingManagerErrorDelegate> errorDelegate;

    // Both finish with the routing step, not when the user has finished sharing. True when the
    // asset was delivered or handed to the screen or app that finishes the share.
    QCoro::Task<bool> share(Asset asset, SharingService service);
    QCoro::Task<bool> shareNow(Asset asset, SharingService service);

    // Clipboard and photo library.
    bool shareUsingPasteboard(const Asset& asset);
    bool copyGIFToPasteboard(const Asset& asset);
    bool copyVideoToPasteboard(const Asset& asset);
    bool saveAssetToPhotoLibrary(const Asset& asset);
    // Whether saving may go on; shows the access notice when it may not.
    bool requestPhotoLibraryAccess(PhotoAccessLevel level);
    using PhotoSaved = std::expected<PhotoAsset, PhotoLibraryError>;
    void saveAssetToPhotos(const Asset& asset, const std::function<void(const PhotoSaved&)>& completion);
    void saveAssetToPhotos(
        const Asset& asset, bool album, const std::function<void(const std::optional<PhotoAsset>&)>& completion);

    // Instagram and TikTok pick the video up from the photo library. A kit's error answer means the
    // share did not happen: the error delegate hears why.
    bool shareOnInstagram(const Asset& asset);
    QCoro::Task<bool> shareOnTikTok(Asset asset);
    QCoro::Task<bool> shareAssetOnTikTok(PhotoAsset asset, TikTokMediaType type);

    // The web page that shares a tobble; token adds a fresh random "q" so every share is a new link.
    static std::optional<QUrl> shareLink(const QString& name, bool token);

    void sharerDidComplete(const QVariantMap& results) override;
    void sharerDidFail(const QString& errorDescription) override;
    void sharerDidCancel() override;

private:
    static QString productSite();
    void buildSharingServices();
    // False when there is no screen to hand to (or no bytes to hand).
    bool handToDelegate(const std::function<void(SharingManagerDelegate&)>& hand);
    bool handDataToDelegate(
        const Asset& asset, const std::function<void(SharingManagerDelegate&, const QByteArray&)>& hand);
    bool shareWithActivityView(const Asset& asset);
    bool shareWithDocumentInteraction(const Asset& asset);
    bool shareOnIMessage(const Asset& asset);
    bool shareOnEmail(const Asset& asset);
    QCoro::Task<bool> shareOnSnapchat(Asset asset);
    bool shareLinkOnFacebook(const Asset& asset);
    bool copyToPasteboard(const Asset& asset, const QString& typeIdentifier, const QString& notice);
    void alert(const QString& title, const QString& message);

    SharingKits m_kits;
    AssetDownloader& m_downloader;
    QList<SharingService> m_sharingServices;
};

inline SharingManager& sharingManager()
{
    return SharingManager::shared();
}
