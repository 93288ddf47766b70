#pragma once

#include "platform/MailComposer.h"

#include <QList>

// Keeps every draft it is handed.
class FakeMailComposer : public MailComposer
{
public:
    std::expected<void, MailError> compose(const MailDraft& draft) override
    {
        drafts.append(draft);
        return {};
    }

    QList<MailDraft> drafts;
};
