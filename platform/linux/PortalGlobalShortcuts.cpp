#include "linux/PortalGlobalShortcuts.h"

#include "core/Logger.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>

namespace {
constexpr auto requestInterface = "org.freedesktop.portal.Request";
constexpr auto responseSignal = "Response";
constexpr auto activatedSignal = "Activated";
// A request's outcome: 0 granted, 1 cancelled by the user, anything else ended another way.
constexpr uint granted = 0;
constexpr uint cancelled = 1;

// One shortcut as the portal takes it and gives it back: its id and what is said of it
// ("description" and "preferred_trigger" going, "trigger_description" coming back).
struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

PortalShortcut portalShortcut(const GlobalShortcuts::Shortcut& shortcut)
{
    QVariantMap properties {{QStringLiteral("description"), shortcut.description}};
    if (!shortcut.preferredTrigger.isEmpty())
        properties.insert(QStringLiteral("preferred_trigger"), shortcut.preferredTrigger);
    return {shortcut.id, properties};
}

// The token that names one of our objects at the portal, the last part of its path: there is one
// session a run and one request of each method.
QString tokenFor(const QString& method)
{
    return QStringLiteral("zibbit_") + method;
}

// The portal names a request after the caller's unique bus name and the token it was given.
QString requestPath(const QDBusConnection& bus, const QString& method)
{
    QString sender = bus.baseService().mid(1); // without the leading ':'
    sender.replace(u'.', u'_');
    return QLatin1StringView(PortalGlobalShortcuts::path) + QStringLiteral("/request/") + sender + u'/'
        + tokenFor(method);
}

// Documented as a string; an object path is taken too.
QString sessionHandle(const QVariantMap& results)
{
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    return handle.metaType() == QMetaType::fromType<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                                       : handle.toString();
}

// What a desktop without the portal, or with an older one, answers.
bool meansNoPortal(QDBusError::ErrorType error)
{
    return error == QDBusError::ServiceUnknown || error == QDBusError::UnknownObject
        || error == QDBusError::UnknownInterface || error == QDBusError::UnknownMethod;
}
} // namespace

PortalGlobalShortcuts::PortalGlobalShortcuts(QDBusConnection bus, QObject* parent)
    : GlobalShortcuts(parent)
    , m_bus(std::move(bus))
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

void PortalGlobalShortcuts::registerShortcuts(const QList<Shortcut>& shortcuts)
{
    if (m_status != Status::idle)
        return;
    if (!m_bus.isConnected()) {
        giveUp(LogLevel::info, QStringLiteral("there is no session bus"));
        return;
    }
    m_shortcuts = shortcuts;
    m_status = Status::creatingSession;
    request(QStringLiteral("CreateSession"), {},
        {{QStringLiteral("session_handle_token"), tokenFor(QStringLiteral("session"))}});
}

void PortalGlobalShortcuts::request(const QString& method, QVariantList arguments, QVariantMap options)
{
    m_method = method;
    // Listened for before the call, so that an answer sent at once is heard. Naming the portal's
    // service has Qt deliver only what the current owner of that name sends.
    m_bus.connect(QLatin1StringView(service), requestPath(m_bus, method), QLatin1StringView(requestInterface),
        QLatin1StringView(responseSignal), this, SLOT(answered(uint, QVariantMap, QDBusMessage)));
    options.insert(QStringLiteral("handle_token"), tokenFor(method));
    arguments.append(options);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1StringView(service), QLatin1StringView(path), QLatin1StringView(interface), method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, method](QDBusPendingCallWatcher* done) { called(done, method); });
}

void PortalGlobalShortcuts::called(QDBusPendingCallWatcher* watcher, const QString& method)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        giveUp(meansNoPortal(error.type()) ? LogLevel::info : LogLevel::warning,
            QStringLiteral("%1 failed: %2 (%3)").arg(method, error.message(), error.name()));
    } else if (reply.value().path() != requestPath(m_bus, method)) {
        giveUp(LogLevel::warning,
            QStringLiteral("%1 answers on %2, not on the path its token names").arg(method, reply.value().path()));
    }
}

void PortalGlobalShortcuts::answered(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    // Qt may have queued an answer before the request it belongs to was over.
    const bool awaited = (m_status == Status::creatingSession || m_status == Status::binding)
        && message.path() == requestPath(m_bus, m_method);
    if (!awaited)
        return;
    stopListening();
    if (response != granted) {
        giveUp(response == cancelled ? LogLevel::info : LogLevel::warning,
            QStringLiteral("%1 was %2 (response %3)")
                .arg(m_method, response == cancelled ? QStringLiteral("cancelled") : QStringLiteral("refused"))
                .arg(response));
    } else if (m_status == Status::creatingSession) {
        sessionCreated(results);
    } else {
        shortcutsBound(results);
    }
}

void PortalGlobalShortcuts::sessionCreated(const QVariantMap& results)
{
    m_session = sessionHandle(results);
    if (m_session.isEmpty()) {
        giveUp(LogLevel::warning, QStringLiteral("CreateSession gave no session handle"));
        return;
    }
    // Heard from before the shortcuts are bound, so that none pressed at once is missed.
    m_bus.connect(QLatin1StringView(service), QLatin1StringView(path), QLatin1StringView(interface),
        QLatin1StringView(activatedSignal), this, SLOT(shortcutActivated(QDBusObjectPath, QString)));
    m_status = Status::binding;
    QList<PortalShortcut> shortcuts;
    std::ranges::transform(m_shortcuts, std::back_inserter(shortcuts), portalShortcut);
    // No parent window: where the portal shows a dialog to confirm the keys, it stands on its own.
    request(QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString()}, {});
}

void PortalGlobalShortcuts::shortcutsBound(const QVariantMap& results)
{
    m_status = Status::bound;
    QStringList keys;
    for (const PortalShortcut& shortcut :
        qdbus_cast<QList<PortalShortcut>>(results.value(QStringLiteral("shortcuts")))) {
        const QString trigger = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
        keys.append(shortcut.id + QStringLiteral(": ") + (trigger.isEmpty() ? QStringLiteral("no keys yet") : trigger));
    }
    log().info([&] { return QStringLiteral("global shortcuts bound: %1").arg(keys.join(QStringLiteral(", "))); });
}

void PortalGlobalShortcuts::shortcutActivated(const QDBusObjectPath& session, const QString& id)
{
    const bool ours = session.path() == m_session
        && std::ranges::any_of(m_shortcuts, [&](const Shortcut& shortcut) { return shortcut.id == id; });
    if (ours)
        emit activated(id);
}

void PortalGlobalShortcuts::stopListening()
{
    m_bus.disconnect(QLatin1StringView(service), requestPath(m_bus, m_method), QLatin1StringView(requestInterface),
        QLatin1StringView(responseSignal), this, SLOT(answered(uint, QVariantMap, QDBusMessage)));
}

void PortalGlobalShortcuts::giveUp(LogLevel level, const QString& reason)
{
    if (m_status == Status::unavailable)
        return; // said once already
    m_status = Status::unavailable;
    stopListening();
    m_bus.disconnect(QLatin1StringView(service), QLatin1StringView(path), QLatin1StringView(interface),
        QLatin1StringView(activatedSignal), this, SLOT(shortcutActivated(QDBusObjectPath, QString)));
    m_session.clear();
    const auto line = [&] { return QStringLiteral("no global shortcuts this run: %1").arg(reason); };
    if (level == LogLevel::info)
        log().info(line);
    else
        log().warning(line);
}
