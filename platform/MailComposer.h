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

// Why no message was opened.
struct MailError
{
    enum class Code {
        notStarted, // the mail program could not be started
    };

    Code code;
    QString message;
};

// Opens the user's mail program with a new message.
class MailComposer
{
public:
    virtual ~MailComposer() = default;
    virtual std::expected<void, MailError> compose(const MailDraft& draft) = 0;
};
