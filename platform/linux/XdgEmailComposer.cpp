#include "linux/XdgEmailComposer.h"

#include <QProcess>

// Every part of the draft is one argument of its own: nothing passes through a shell.
std::expected<void, MailError> XdgEmailComposer::compose(const MailDraft& draft)
{
    QStringList arguments {QStringLiteral("--utf8")};
    if (draft.subject)
        arguments << QStringLiteral("--subject") << *draft.subject;
    arguments << QStringLiteral("--body") << draft.body;
    if (draft.attachmentPath)
        arguments << QStringLiteral("--attach") << *draft.attachmentPath;
    if (!QProcess::startDetached(QStringLiteral("xdg-email"), arguments))
        return std::unexpected(
            MailError {MailError::Code::notStarted, QStringLiteral("xdg-email could not be started")});
    return {};
}
