#pragma once

#include "platform/DeviceChassis.h"

#include <QDBusConnection>

class QDBusPendingCallWatcher;

// The chassis systemd-hostnamed reports (its Chassis property on the system bus), asked once
// without waiting: until it answers, and when nothing answers within a short time, the machine
// counts as a desktop. ZIBBIT_CHASSIS, when set, answers instead and the bus is not asked.
class HostnamedChassis : public DeviceChassis
{
    Q_OBJECT
public:
    static constexpr auto service = "org.freedesktop.hostname1";
    static constexpr auto path = "/org/freedesktop/hostname1";
    static constexpr auto overrideVariable = "ZIBBIT_CHASSIS";
    static constexpr int timeoutMs = 500;

    explicit HostnamedChassis(const QDBusConnection& bus, QObject* parent = nullptr);

    FormFactor formFactor() const override { return m_formFactor; }
    // Whether the bus answered, failed or was not asked; the form factor holds from then on.
    bool isSettled() const { return m_settled; }

signals:
    void settled();

private:
    void ask(const QDBusConnection& bus);
    void answered(QDBusPendingCallWatcher* watcher);
    void settle(FormFactor formFactor);

    FormFactor m_formFactor = FormFactor::desktop;
    bool m_settled = false;
};
