#pragma once

#include "platform/MailComposer.h"

// The desktop's mail program through xdg-email, which honours MAILER and the mailto: handler.
class XdgEmailComposer : public MailComposer
{
public:
    std::expected<void, MailError> compose(const MailDraft& draft) override;
};
