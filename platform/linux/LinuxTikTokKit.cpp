/*
 * Builds the https redirect address from the product host and accepts an opened URL only when its
 * scheme, host, port and path prefix match it. A share request tries each share scheme in turn,
 * and only the first one the opener can open gets the query. The completion is always posted to
 * the event loop, so it never runs inside send.
 */
#include "linux/LinuxTikTokKit.h"

#include "core/QueryItems.h"
#include "platform/UrlOpener.h"

#include <QCoreApplication>

namespace {

// Order matters: once a scheme can be opened, no later scheme is tried, even if opening it then
// fails.
const QStringList shareSchemes {QStringLiteral("tiktoksharesdk"), QStringLiteral("tiktok")};

// Both are moved into the queued lambda, which runs on the application object after send has
// returned.
void answerLater(std::function<void(const TikTokShareResponse&)> completion, TikTokShareResponse response)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [completion = std::move(completion), response = std::move(response)] { completion(response); },
        Qt::QueuedConnection);
}

} // namespace

LinuxTikTokKit::LinuxTikTokKit(const QString& productHost, UrlOpener& opener)
    : m_opener(opener)
{
    m_redirect.setScheme(QStringLiteral("https"));
    m_redirect.setHost(productHost);
    m_redirect.setPath(QStringLiteral("/tiktok/"));
}

bool LinuxTikTokKit::handleOpenUrl(const std::optional<QUrl>& url)
{
    // Compare parsed parts, not text, so "https://host.evil/tiktok/" or userinfo tricks never match.
    if (!url || !url->isValid() || url->scheme() != m_redirect.scheme() || !url->userInfo().isEmpty())
        return false;
    return url->host().compare(m_redirect.host(), Qt::CaseInsensitive) == 0 && url->port(443) == 443
        && url->path().startsWith(m_redirect.path());
}

void LinuxTikTokKit::send(const TikTokShareRequest& request, std::function<void(const TikTokShareResponse&)> completion)
{
    for (const QString& scheme : shareSchemes) {
        QUrl url;
        url.setScheme(scheme);
        url.setHost(QStringLiteral("share"));
        if (!m_opener.canOpen(url))
            continue;
        QUrlQuery query;
        for (const QString& identifier : request.localIdentifiers)
            QueryItems::addText(query, QStringLiteral("localIdentifier"), identifier);
        // Sent as the enum's integer value.
        query.addQueryItem(QStringLiteral("mediaType"), QString::number(static_cast<int>(request.mediaType)));
        QueryItems::addUrl(query, QStringLiteral("redirectUri"), request.redirectUri);
        url.setQuery(query);
        // A default-constructed response is the answer for an app that opened.
        if (m_opener.open(url))
            return answerLater(std::move(completion), {});
        return answerLater(std::move(completion),
            {true, launchFailedError,
                QCoreApplication::translate("LinuxTikTokKit", "The TikTok app could not be started."), std::nullopt,
                0});
    }
    // Reached only when no scheme in the list can be opened.
    answerLater(std::move(completion),
        {true, notInstalledError, QCoreApplication::translate("LinuxTikTokKit", "The TikTok app is not installed."),
            std::nullopt, 0});
}
