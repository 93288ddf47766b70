/*
 * Answers from the injected opener's verdict on bare sms: and mailto: URLs, with mail also needing
 * xdg-email on the search path; the opener must outlive this object.
 */
#include "linux/DesktopComposerAvailability.h"

#include "platform/UrlOpener.h"

#include <QStandardPaths>

DesktopComposerAvailability::DesktopComposerAvailability(const UrlOpener& opener)
    : m_opener(opener)
{
}

bool DesktopComposerAvailability::canSendText() const
{
    return m_opener.canOpen(QUrl(QStringLiteral("sms:")));
}

bool DesktopComposerAvailability::canSendMail() const
{
    return m_opener.canOpen(QUrl(QStringLiteral("mailto:")))
        && !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
}
