#pragma once

#include "platform/UrlOpener.h"

// URL handlers as the desktop registers them (x-scheme-handler MIME types), through GIO.
class GioUrlOpener : public UrlOpener
{
public:
    bool canOpen(const QUrl& url) const override;
    bool open(const QUrl& url) override;
};
