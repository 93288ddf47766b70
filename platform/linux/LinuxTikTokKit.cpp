#include "LinuxTikTokKit.h"

LinuxTikTokKit::LinuxTikTokKit(const QString& productHost)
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
