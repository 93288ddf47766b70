#pragma once

#include "platform/FacebookKit.h"

class UrlOpener;

// On Linux the Facebook app hands results back through URLs of the scheme "fb{app id}". Messenger
// is found by its URL scheme; a link is shared through Facebook's web share page in the browser.
class LinuxFacebookKit : public FacebookKit
{
public:
    LinuxFacebookKit(QString appId, UrlOpener& opener);

    bool applicationDidFinishLaunching(QCoreApplication* application, const QVariantMap& launchOptions) override;
    bool applicationOpenUrl(QCoreApplication* application, const QUrl& url,
        const std::optional<QString>& sourceApplication, const QVariant& annotation) override;
    bool canShowMessageDialog() const override;
    void showShareDialog(QObject* presenter, const FacebookLinkContent& content, FacebookShareDialogMode mode,
        FacebookSharingDelegate* delegate) override;

    QString callbackScheme() const;
    // The web page that shares the content's link with its hashtag.
    static QUrl sharePage(const FacebookLinkContent& content);

private:
    QString m_appId;
    UrlOpener& m_opener;
};
