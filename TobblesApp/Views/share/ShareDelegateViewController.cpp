#include "views/share/ShareDelegateViewController.h"

#include "core/AppEvents.h"
#include "core/Logger.h"
#include "sharing/Extensions/MediaKind.h"
#include "sharing/Extensions/UTType.h"
#include "sharing/PrivateAttachment.h"
#include "sharing/SharingManager.h"
#include "views/kit/AlertController.h"
#include "views/share/ActivityViewController.h"
#include "views/share/OpenInMenu.h"
#include "views/share/SystemScreens.h"

#include <QUrlQuery>

namespace {
// The message or mail attachment, written where only the user can read it; none, with the reason
// logged and shown, when it could not be written.
std::optional<QString> attachment(const QByteArray& data, ShareDelegateViewController& screen)
{
    const auto path = PrivateAttachment::write(QLatin1StringView(ShareDelegateViewController::attachmentName), data);
    if (!path) {
        log().error([&] { return path.error().message; });
        screen.showAlert(QObject::tr("Error"), QObject::tr("The file could not be prepared for sending."));
        return std::nullopt;
    }
    return *path;
}
} // namespace

ShareDelegateViewController::ShareDelegateViewController(QWidget* parent)
    : ViewController(parent)
{
}

QCoro::Task<> ShareDelegateViewController::didSelectSharingService(SharingService service, Tobble tobble)
{
    const Asset asset(tobble.name(), SharingServices::assetConfig(service));
    AppEvents::publishTobbleShared(tobble);
    co_await sharingManager().share(asset, service);
}

void ShareDelegateViewController::registerAsSharingDelegate()
{
    SharingManager& manager = sharingManager();
    manager.sharingDelegate.set(this);
    manager.twitterSharingDelegate.set(this);
    manager.errorDelegate.set(this);
}

// Text (the store link) keeps every activity: the exclusions are for a tobble's file, and without
// Copy and Post to Facebook a link could only be mailed.
void ShareDelegateViewController::shareWithActivityView(const QVariantList& objectsToShare)
{
    (new ActivityViewController(*this, SystemScreens::shared(), objectsToShare, {}))->present();
}

void ShareDelegateViewController::shareWithActivityView(const Asset& asset)
{
    const QStringList excluded = SharingServices::excludedActivityTypes();
    log().info([&]() -> QString { return u"excludedActivityTypes: " % excluded.join(u", "); });
    (new ActivityViewController(
         *this, SystemScreens::shared(), std::make_shared<ActivityItemProvider>(asset), excluded))
        ->present();
}

// A message link carries no file: the message app gets the text, and the user is told where the
// file is so that it can be added by hand.
void ShareDelegateViewController::shareOnIMessage(const QByteArray& data, const QString& uti)
{
    SystemScreens& screens = SystemScreens::shared();
    if (!screens.composers.canSendText())
        return;
    log().info([&] { return uti; });
    const auto path = attachment(data, *this);
    if (!path)
        return;
    QUrl message(QStringLiteral("sms:"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("body"), tr(mailBody));
    message.setQuery(query);
    screens.urlOpener.open(message);
    showAlert(tr("Add the tobble to your message"),
        tr("The message app cannot receive files from Zibbit. The tobble is saved as:\n%1").arg(*path));
}

void ShareDelegateViewController::shareEmail(const QByteArray& data)
{
    SystemScreens& screens = SystemScreens::shared();
    if (!screens.composers.canSendMail()) {
        log().warning([] { return QStringLiteral("can't send mail??"); });
        return;
    }
    const auto path = attachment(data, *this);
    if (!path)
        return;
    if (const auto composed = screens.mail.compose({std::nullopt, tr(mailBody), *path}); !composed) {
        log().error([&] { return composed.error().message; });
        showAlert(tr("Mail"), tr("The mail program could not be started."));
    }
}

void ShareDelegateViewController::shareWithDocumentInteraction(const Asset& asset)
{
    const auto path = asset.localFile();
    if (!path)
        return;
    const UTType type {typeIdentifier(asset.config.filetype)};
    const QString mimeType
        = type.preferredTag(kUTTagClassMIMEType).value_or(QStringLiteral("application/octet-stream"));
    (new OpenInMenu(*this, SystemScreens::shared().applications, *path, mimeType, asset.name))->present();
}

void ShareDelegateViewController::showAlert(const QString& title, const QString& message)
{
    (new AlertController(*this, title, message))->present();
}

void ShareDelegateViewController::shareOnTwitter(const Asset&) { }
