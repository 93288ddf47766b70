#pragma once

#include "platform/SnapchatKit.h"

class UrlOpener;

// Sends a snap by opening the Snapchat app's "snapchat:" handler with the sticker file and the
// attachment link; without that app the completion gets an error.
class LinuxSnapchatKit : public SnapchatKit
{
public:
    explicit LinuxSnapchatKit(UrlOpener& opener);

    void send(const SnapContent& content, std::function<void(const SnapSent& sent)> completion) override;

    static QUrl shareUrl(const SnapContent& content);

private:
    UrlOpener& m_opener;
};
