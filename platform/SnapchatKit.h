#pragma once

#include <QString>
#include <QUrl>

#include <expected>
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

// Why a snap was not sent.
struct SnapError
{
    enum class Code {
        notInstalled, // no Snapchat app to take it
        notStarted, // the app could not be started
    };

    Code code;
    QString message;
};

using SnapSent = std::expected<void, SnapError>;

// The Snapchat sharing kit: sends a snap; the completion hears whether it went.
class SnapchatKit
{
public:
    virtual ~SnapchatKit() = default;
    virtual void send(const SnapContent& content, std::function<void(const SnapSent& sent)> completion) = 0;
};
