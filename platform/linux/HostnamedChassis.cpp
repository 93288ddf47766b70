/*
 * Settles the machine's form factor once: from the override environment variable when it is set,
 * else from an asynchronous D-Bus Get of hostnamed's Chassis property. The constructor either
 * settles at once or hands off to ask, whose reply arrives in answered. Every path, failures
 * included, ends in settle. A settle reached from the constructor emits before anyone can connect,
 * so callers should read isSettled after construction rather than rely only on the settled signal.
 */
#include "linux/HostnamedChassis.h"

#include "core/Logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

HostnamedChassis::HostnamedChassis(const QDBusConnection& bus, QObject* parent)
    : DeviceChassis(parent)
{
    // qEnvironmentVariableIsSet is true for an empty value too, so an empty variable still skips
    // the bus.
    if (qEnvironmentVariableIsSet(overrideVariable)) {
        const QString chassis = qEnvironmentVariable(overrideVariable);
        log().info(
            [&] { return QStringLiteral("chassis \"%1\" from %2").arg(chassis, QLatin1StringView(overrideVariable)); });
        settle(formFactorOf(chassis));
        return;
    }
    ask(bus);
}

void HostnamedChassis::ask(const QDBusConnection& bus)
{
    if (!bus.isConnected()) {
        log().info([] { return QStringLiteral("no system bus: the chassis counts as a desktop"); });
        settle(FormFactor::desktop);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1StringView(service), QLatin1StringView(path),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Properties.Get takes the interface name, here the same string as the service, then the
    // property name.
    get << QLatin1StringView(service) << QStringLiteral("Chassis");
    // The watcher is a child of this object. After timeoutMs (500 ms) without an answer the reply
    // is an error, and answered settles on desktop.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &HostnamedChassis::answered);
}

void HostnamedChassis::answered(QDBusPendingCallWatcher* watcher)
{
    // deleteLater rather than delete, because the watcher is still emitting finished when this
    // runs.
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        log().info([&] {
            return QStringLiteral("hostnamed did not give the chassis (%1): it counts as a desktop")
                .arg(reply.error().message());
        });
        settle(FormFactor::desktop);
        return;
    }
    settle(formFactorOf(reply.value().variant().toString()));
}

void HostnamedChassis::settle(FormFactor formFactor)
{
    // Compared before assigning: settling on desktop, the initial value, emits settled but not
    // formFactorChanged.
    const bool changed = formFactor != m_formFactor;
    m_formFactor = formFactor;
    m_settled = true;
    if (changed)
        emit formFactorChanged();
    emit settled();
}
