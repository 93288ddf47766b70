#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

struct SnapSticker
{
    QUrl fileUrl;
    bool animated = false;
};

// A snap without photo or video media: a sticker and a link to attach.
struct SnapContent
{
    std::optional<SnapSticker> sticker;
    QUrl attachmentUrl;
};

// The Snapchat sharing kit: sends a snap; the completion gets an error description or nothing.
class SnapchatKit
{
public:
    virtual ~SnapchatKit() = default;
    virtual void send(const SnapContent& content, std::function<void(const std::optional<QString>& error)> completion)
        = 0;
};
