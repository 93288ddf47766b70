#pragma once

#include "platform/TikTokKit.h"

class UrlOpener;

// TikTok returns to the app through its redirect address on the product web site. A share request
// opens the TikTok app's share handler with the media; without that app it answers with an error.
class LinuxTikTokKit : public TikTokKit
{
public:
    LinuxTikTokKit(const QString& productHost, UrlOpener& opener);

    bool handleOpenUrl(const std::optional<QUrl>& url) override;
    void send(const TikTokShareRequest& request, std::function<void(const TikTokShareResponse&)> completion) override;

    // The answers for an app that is missing or would not start.
    static constexpr int notInstalledError = -4;
    static constexpr int launchFailedError = -1;

private:
    QUrl m_redirect;
    UrlOpener& m_opener;
};
