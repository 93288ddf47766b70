#pragma once

#include "platform/ComposerAvailability.h"

class UrlOpener;

// Texts need an application for "sms:" links; mail needs one for "mailto:" and xdg-email to hand
// it a message with an attachment.
class DesktopComposerAvailability : public ComposerAvailability
{
public:
    explicit DesktopComposerAvailability(const UrlOpener& opener);

    bool canSendText() const override;
    bool canSendMail() const override;

private:
    const UrlOpener& m_opener;
};
