/*
 * Implements the NotificationCenter calls over D-Bus. Both queries call back before returning,
 * after checking that the notification service runs or can be activated. add() posts Notify
 * without waiting for a reply.
 */
#include "linux/DesktopNotificationCenter.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

// The service name doubles as the interface name, as the freedesktop notification service defines
// it.
QDBusMessage call(const QString& method)
{
    using Center = DesktopNotificationCenter;
    return QDBusMessage::createMethodCall(QLatin1StringView(Center::service), QLatin1StringView(Center::path),
        QLatin1StringView(Center::service), method);
}

// Running, or started by the bus on the first call.
bool serverRuns()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QString name = QLatin1StringView(DesktopNotificationCenter::service);
    // A failed bus query yields a default value here, false or an empty list, so an unreachable
    // bus counts as no server.
    return bus.interface()->isServiceRegistered(name).value()
        || bus.interface()->activatableServiceNames().value().contains(name);
}

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(QString appId)
    : m_appId(std::move(appId))
{
}

void DesktopNotificationCenter::getNotificationSettings(std::function<void(const NotificationSettings&)> done)
{
    if (!serverRuns())
        return done({NotificationAuthorization::denied, false, false, false});
    // A blocking call. Sound is reported only when the server lists the sound capability; a failed
    // reply counts as none.
    const QDBusReply<QStringList> capabilities
        = QDBusConnection::sessionBus().call(call(QStringLiteral("GetCapabilities")));
    const bool sound = capabilities.isValid() && capabilities.value().contains(QStringLiteral("sound"));
    done({NotificationAuthorization::authorized, true, true, sound});
}

void DesktopNotificationCenter::requestAuthorization(
    bool, bool, bool, std::function<void(const NotificationAnswer&)> done)
{
    done(serverRuns());
}

void DesktopNotificationCenter::add(const NotificationRequest& request)
{
    QVariantMap hints {{QStringLiteral("desktop-entry"), m_appId}};
    if (request.content.defaultSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QDBusMessage notify = call(QStringLiteral("Notify"));
    // Notify's arguments in order: app name; 0, so no earlier notice is replaced; the app id as
    // icon; summary; body; no actions; hints; and -1 for the server's default expiry.
    notify << QStringLiteral("Zibbit") << 0U << m_appId << request.content.title << request.content.body
           << QStringList() << hints << -1;
    // Delivered at once; nobody waits for the server's id.
    QDBusConnection::sessionBus().send(notify);
}
