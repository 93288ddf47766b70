/*
 * Implements the Facebook kit without a native SDK. Callback URLs are recognised by scheme,
 * Messenger's presence is probed through the URL opener, and sharing opens the web share page. A
 * share reports to the delegate, when there is one, before showShareDialog returns.
 */
#include "linux/LinuxFacebookKit.h"

#include "core/QueryItems.h"
#include "platform/UrlOpener.h"

#include <QCoreApplication>

LinuxFacebookKit::LinuxFacebookKit(QString appId, UrlOpener& opener)
    : m_appId(std::move(appId))
    , m_opener(opener)
{
}

bool LinuxFacebookKit::applicationDidFinishLaunching(QCoreApplication*, const QVariantMap&)
{
    // Nothing to set up: the kit keeps no session of its own on Linux.
    return true;
}

bool LinuxFacebookKit::applicationOpenUrl(
    QCoreApplication*, const QUrl& url, const std::optional<QString>&, const QVariant&)
{
    // Case-insensitive because URL schemes are; any URL of the app's callback scheme is claimed,
    // whatever its path or query.
    return url.scheme().compare(callbackScheme(), Qt::CaseInsensitive) == 0;
}

bool LinuxFacebookKit::canShowMessageDialog() const
{
    // True only when the desktop registers a default handler for the fb-messenger scheme.
    return m_opener.canOpen(QUrl(QStringLiteral("fb-messenger://")));
}

QUrl LinuxFacebookKit::sharePage(const FacebookLinkContent& content)
{
    QUrl page(QStringLiteral("https://www.facebook.com/sharer/sharer.php"));
    QUrlQuery query;
    QueryItems::addUrl(query, QStringLiteral("u"), content.contentUrl);
    // An empty hashtag is left out rather than sent as an empty parameter.
    if (!content.hashtag.isEmpty())
        QueryItems::addText(query, QStringLiteral("hashtag"), content.hashtag);
    page.setQuery(query);
    return page;
}

void LinuxFacebookKit::showShareDialog(
    QObject*, const FacebookLinkContent& content, FacebookShareDialogMode, FacebookSharingDelegate* delegate)
{
    // There is no Facebook app to hand a native dialog to, so every mode uses the web page.
    if (!content.contentUrl.isValid() || content.contentUrl.scheme() != u"https") {
        if (delegate != nullptr)
            delegate->sharerDidFail(
                QCoreApplication::translate("LinuxFacebookKit", "Only secure web links can be shared."));
        return;
    }
    // Only a valid https link reaches here; it becomes the page's u parameter.
    const QUrl page = sharePage(content);
    // Success means a browser was launched, not that the user posted anything. The delegate gets
    // the fully encoded page URL.
    if (!m_opener.open(page)) {
        if (delegate != nullptr)
            delegate->sharerDidFail(
                QCoreApplication::translate("LinuxFacebookKit", "No web browser could be started to share the link."));
        return;
    }
    if (delegate != nullptr)
        delegate->sharerDidComplete({{QStringLiteral("sharePage"), page.toString(QUrl::FullyEncoded)}});
}

QString LinuxFacebookKit::callbackScheme() const
{
    // Example: app id 123 gives the scheme fb123.
    return u"fb" % m_appId;
}
