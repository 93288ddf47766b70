/*
 * Receives links handed to the app and passes them to the Facebook and TikTok kits. route sends
 * http and https links to continueUserActivity, which offers them to TikTok only. Every other
 * scheme goes to openUrlContexts, which hands the URL to both kits. willConnect only logs the link
 * of the first activity.
 */
#include "app/SceneDelegate.h"

#include "core/Logger.h"
#include "platform/FacebookKit.h"
#include "platform/OpenUrlOptions.h"
#include "platform/TikTokKit.h"

#include <QCoreApplication>

SceneDelegate::SceneDelegate(FacebookKit& facebook, TikTokKit& tikTok)
    : m_facebook(facebook)
    , m_tikTok(tikTok)
{
}

void SceneDelegate::willConnect(const SceneConnectionOptions& options)
{
    // Only the first activity is looked at, and anything but a valid web link is ignored.
    if (options.userActivities.isEmpty())
        return;
    const UserActivity& activity = options.userActivities.front();
    if (!activity.isWebBrowsing() || !activity.webpageUrl || !activity.webpageUrl->isValid())
        return;
    const QUrl url = activity.webpageUrl->isRelative() ? activity.webpageUrl->resolved(QUrl()) : *activity.webpageUrl;
    log().verbose([&]() -> QString { return u"incomingURL: " % url.toString(QUrl::FullyEncoded); });
}

void SceneDelegate::continueUserActivity(const UserActivity& activity)
{
    if (!activity.isWebBrowsing() || !activity.webpageUrl)
        return;
    const QUrl& url = *activity.webpageUrl;
    log().verbose([&]() -> QString { return u"incomingURL: " % url.toString(QUrl::FullyEncoded); });
    if (m_tikTok.handleOpenUrl(url))
        log().verbose([] { return QStringLiteral("TikTok URL handler accepted the URL"); });
}

void SceneDelegate::openUrlContexts(const QList<QUrl>& urls)
{
    // Only the first URL is passed on; any others are dropped.
    if (urls.isEmpty())
        return;
    const QUrl& url = urls.front();
    m_facebook.applicationOpenUrl(
        QCoreApplication::instance(), url, std::nullopt, QVariantList {QLatin1StringView(OpenUrlOptions::annotation)});
    m_tikTok.handleOpenUrl(url);
}

void SceneDelegate::route(const QUrl& url)
{
    // The scheme is lower-cased before the comparison, so "HTTPS" counts as a web link too.
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https" || scheme == u"http")
        continueUserActivity({QLatin1StringView(UserActivity::browsingWeb), url});
    else
        openUrlContexts({url});
}
