#pragma once

#include "core/LogLevel.h"
#include "platform/GlobalShortcuts.h"

#include <QDBusConnection>
#include <QVariantMap>

class QDBusMessage;
class QDBusObjectPath;
class QDBusPendingCallWatcher;

// Global shortcuts through the GlobalShortcuts portal (xdg-desktop-portal 1.17 and later): one
// session a run, its shortcuts bound once. The portal answers each request with a Response signal on
// a path the request's token names ahead, so the answer is listened for before the call is made.
// Only the portal's own signals count: those its name's owner sends, for our session. A desktop
// without the portal (Debian 12's has none), a refusal or a D-Bus error is logged once, and the app
// goes on without the shortcuts.
class PortalGlobalShortcuts : public GlobalShortcuts
{
    Q_OBJECT
public:
    static constexpr auto service = "org.freedesktop.portal.Desktop";
    static constexpr auto path = "/org/freedesktop/portal/desktop";
    static constexpr auto interface = "org.freedesktop.portal.GlobalShortcuts";

    enum class Status { idle, creatingSession, binding, bound, unavailable };

    explicit PortalGlobalShortcuts(QDBusConnection bus, QObject* parent = nullptr);

    void registerShortcuts(const QList<Shortcut>& shortcuts) override;
    Status status() const { return m_status; }

private slots:
    void answered(uint response, const QVariantMap& results, const QDBusMessage& message);
    void shortcutActivated(const QDBusObjectPath& session, const QString& id);

private:
    void request(const QString& method, QVariantList arguments, QVariantMap options);
    void called(QDBusPendingCallWatcher* watcher, const QString& method);
    void sessionCreated(const QVariantMap& results);
    void shortcutsBound(const QVariantMap& results);
    void stopListening();
    void giveUp(LogLevel level, const QString& reason);

    QDBusConnection m_bus;
    QList<Shortcut> m_shortcuts;
    Status m_status = Status::idle;
    QString m_method; // of the request whose answer is awaited
    QString m_session;
};
