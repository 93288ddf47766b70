#include "linux/LauncherEntryBadge.h"

#include <QDBusConnection>
#include <QDBusMessage>

LauncherEntryBadge::LauncherEntryBadge(const QString& appId)
    : m_appUri(u"application://" % appId % u".desktop")
{
}

void LauncherEntryBadge::setCount(int count)
{
    QDBusMessage update = QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/zibbit"),
        QLatin1StringView(interface), QStringLiteral("Update"));
    update << m_appUri
           << QVariantMap {{QStringLiteral("count"), qint64(count)}, {QStringLiteral("count-visible"), count > 0}};
    QDBusConnection::sessionBus().send(update);
}
