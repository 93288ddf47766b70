#pragma once

#include "platform/FacebookSharingDelegate.h"

#include <QCoreApplication>
#include <QUrl>
#include <QVariant>

#include <optional>

// A link to share, with the hashtag shown beside it.
struct FacebookLinkContent
{
    QUrl contentUrl;
    QString hashtag;
};

enum class FacebookShareDialogMode { automatic = 0, native = 1, shareSheet = 2, browser = 3, web = 4, feedBrowser = 5 };

// The Facebook sharing kit: its application hooks, the message dialog's availability and the
// link share dialog.
class FacebookKit
{
public:
    virtual ~FacebookKit() = default;
    virtual bool applicationDidFinishLaunching(QCoreApplication* application, const QVariantMap& launchOptions) = 0;
    virtual bool applicationOpenUrl(QCoreApplication* application, const QUrl& url,
        const std::optional<QString>& sourceApplication, const QVariant& annotation)
        = 0;

    // True when a message dialog (made with no content) could be shown.
    virtual bool canShowMessageDialog() const = 0;
    // Shows the share dialog for the link over the presenter (which may be absent); the delegate,
    // when it still exists, hears how it ended.
    virtual void showShareDialog(QObject* presenter, const FacebookLinkContent& content, FacebookShareDialogMode mode,
        FacebookSharingDelegate* delegate)
        = 0;
};
