#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

enum class TikTokMediaType { image = 0, video = 1 };

// Media picked up from the photo library by local identifier; TikTok returns through the redirect.
struct TikTokShareRequest
{
    QStringList localIdentifiers;
    TikTokMediaType mediaType = TikTokMediaType::video;
    QUrl redirectUri;
};

struct TikTokShareResponse
{
    bool isShareResponse = true;
    int errorCode = 0; // 0: no error
    std::optional<QString> errorDescription;
    std::optional<QString> state;
    int shareState = 0;
};

// The TikTok sharing kit: its URL handler and share requests.
class TikTokKit
{
public:
    virtual ~TikTokKit() = default;
    // True when the URL belongs to a TikTok sharing exchange.
    virtual bool handleOpenUrl(const std::optional<QUrl>& url) = 0;
    virtual void send(const TikTokShareRequest& request, std::function<void(const TikTokShareResponse&)> completion)
        = 0;
};
