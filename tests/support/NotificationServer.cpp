/*
 * Records notices sent over D-Bus on the server's own thread while tests read them from theirs,
 * with a mutex between the two.
 */
#include "support/NotificationServer.h"

#include <QDBusConnection>

namespace {
// A named connection of its own lets the destructor drop it without touching the app's default
// session connection.
const QString connectionName = QStringLiteral("notification-server");
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
} // namespace

QList<NotificationServer::Notice> NotificationServer::notices() const
{
    QMutexLocker lock(&m_mutex);
    return m_notices;
}

QStringList NotificationServer::GetCapabilities()
{
    return {QStringLiteral("body"), QStringLiteral("sound")};
}

uint NotificationServer::Notify(const QString& appName, uint, const QString& icon, const QString& summary,
    const QString& body, const QStringList&, const QVariantMap& hints, int)
{
    QMutexLocker lock(&m_mutex);
    m_notices.append({appName, icon, summary, body, hints});
    // Ids count the notices so far, starting at 1; replacesId is ignored, so each notice is added,
    // never replaced.
    return uint(m_notices.size());
}

RunningNotificationServer::RunningNotificationServer()
{
    // Moved to its thread before registration, so incoming calls run there rather than on the
    // test's thread.
    server.moveToThread(&thread);
    thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    registered
        = bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots)
        && bus.registerService(serviceName);
}

RunningNotificationServer::~RunningNotificationServer()
{
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName).unregisterService(serviceName);
    QDBusConnection::disconnectFromBus(connectionName);
    thread.quit();
    thread.wait();
}
