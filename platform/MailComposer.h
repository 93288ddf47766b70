#pragma once

#include <QString>

#include <expected>
#include <optional>

struct MailDraft
{
    std::optional<QString> subject;
    QString body; // plain text
    std::optional<QString> attachmentPath; // absolute
};

// Opens the user's mail program with a new message.
class MailComposer
{
public:
    virtual ~MailComposer() = default;
    // Why not, when the mail program could not be started.
    virtual std::expected<void, QString> compose(const MailDraft& draft) = 0;
};
