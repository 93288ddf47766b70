#pragma once

#include <QUrl>

#include <optional>

// The TikTok sharing kit's URL handler: true when the URL belongs to a TikTok sharing exchange.
class TikTokKit
{
public:
    virtual ~TikTokKit() = default;
    virtual bool handleOpenUrl(const std::optional<QUrl>& url) = 0;
};
