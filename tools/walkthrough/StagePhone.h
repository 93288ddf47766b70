#pragma once

#include "platform/ComposerAvailability.h"
#include "platform/Pasteboard.h"
#include "platform/UrlOpener.h"

#include <QStringList>

// The phone the demo clip is recorded on: the common messaging and social apps look installed, so
// the share screen offers every service, but nothing is ever opened, copied or sent, and this
// desktop's clipboard and apps stay untouched.
class StagePhone : public UrlOpener, public ComposerAvailability, public Pasteboard
{
public:
    bool canOpen(const QUrl& url) const override;
    bool open(const QUrl&) override { return true; }
    bool canSendText() const override { return true; }
    bool canSendMail() const override { return true; }
    // Taken and dropped, as a clipboard that accepted it.
    bool setFile(const QByteArray&, const QString&, const QString&) override { return true; }
    bool setText(const QString&) override { return true; }
};
