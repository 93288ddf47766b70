/*
 * Reports a scheme as openable only if it is in a fixed list, so https or any other scheme answers
 * false.
 */
#include "StagePhone.h"

bool StagePhone::canOpen(const QUrl& url) const
{
    static const QStringList installed {QStringLiteral("sms"), QStringLiteral("mailto"), QStringLiteral("fb-messenger"),
        QStringLiteral("whatsapp"), QStringLiteral("fbapi"), QStringLiteral("snapchat"), QStringLiteral("instagram"),
        QStringLiteral("tiktok")};
    return installed.contains(url.scheme());
}
