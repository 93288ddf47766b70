#pragma once

#include "platform/MailComposer.h"

#include <QList>

#include <optional>

// Keeps every draft it is handed, or fails with `failure` when set.
class FakeMailComposer : public MailComposer
{
public:
    std::expected<void, MailError> compose(const MailDraft& draft) override
    {
        if (failure)
            return std::unexpected(*failure);
        drafts.append(draft);
        return {};
    }

    QList<MailDraft> drafts;
    std::optional<MailError> failure;
};
