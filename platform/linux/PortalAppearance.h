#pragma once

#include "platform/DesktopAppearance.h"

#include <QDBusConnection>
#include <QHash>
#include <QVariant>

class QDBusPendingCallWatcher;
class QDBusVariant;

// The colour scheme and the wish for less motion from the Settings portal, read once at start
// without waiting and followed through its SettingChanged signal. Less motion is the portal's own
// reduced-motion where it has one, else GNOME's enable-animations or Plasma's animation speed that
// the portal passes on. Until an answer comes, and without a portal, the desktop has no wishes.
class PortalAppearance : public DesktopAppearance
{
    Q_OBJECT
public:
    static constexpr auto service = "org.freedesktop.portal.Desktop";
    static constexpr auto path = "/org/freedesktop/portal/desktop";
    static constexpr auto interface = "org.freedesktop.portal.Settings";
    static constexpr int timeoutMs = 1000;

    // One value the portal keeps: its namespace and key.
    struct Setting
    {
        const char* group;
        const char* key;
    };

    explicit PortalAppearance(QDBusConnection bus, QObject* parent = nullptr);

    ColorScheme colorScheme() const override;
    bool reducesMotion() const override;
    // Whether every first read was answered (or failed); live changes come after that too.
    bool isSettled() const { return m_pending == 0; }

signals:
    void settled();

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QDBusConnection& bus, const Setting& setting);
    void answered(QDBusPendingCallWatcher* watcher, const QString& id);
    void store(const QString& id, const QVariant& value);
    std::optional<QVariant> value(const Setting& setting) const;

    QHash<QString, QVariant> m_values; // by "namespace key"
    int m_pending = 0;
};
