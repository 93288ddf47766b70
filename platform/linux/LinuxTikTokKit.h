#pragma once

#include "TikTokKit.h"

// TikTok returns to the app through its redirect address on the product web site.
class LinuxTikTokKit : public TikTokKit
{
public:
    explicit LinuxTikTokKit(const QString& productHost);

    bool handleOpenUrl(const std::optional<QUrl>& url) override;

private:
    QUrl m_redirect;
};
