/*
 * Reads the colour scheme and motion settings from the portal without waiting, and counts each
 * pending Read until the last answer emits settled. Read answers and SettingChanged signals both
 * go through store, keyed by "group key". store compares the derived scheme and motion before and
 * after each insert and emits only real changes.
 */
#include "linux/PortalAppearance.h"

#include "core/Logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <algorithm>
#include <array>

namespace {
using Setting = PortalAppearance::Setting;

constexpr Setting colorSchemeSetting {"org.freedesktop.appearance", "color-scheme"};

// Who decides about motion, first come first: the first of them the portal knows answers.
struct MotionRule
{
    Setting setting;
    bool (*reduces)(const QVariant& value);
};
// reducesMotion uses the first rule whose setting has a value. So with reduced-motion 0 and
// enable-animations false, motion is not reduced.
constexpr std::array<MotionRule, 3> motionRules {{
    {{"org.freedesktop.appearance", "reduced-motion"}, [](const QVariant& value) { return value.toUInt() == 1; }},
    {{"org.gnome.desktop.interface", "enable-animations"}, [](const QVariant& value) { return !value.toBool(); }},
    // Plasma's portal passes kdeglobals on as text; a speed factor of 0 turns animations off.
    {{"org.kde.kdeglobals.KDE", "AnimationDurationFactor"},
        [](const QVariant& value) {
            // Text such as "0" or "0.0" turns animations off; "1" or non-numeric text does not.
            bool isNumber = false;
            const double factor = value.toDouble(&isNumber);
            return isNumber && factor == 0;
        }},
}};

QString idOf(const QString& group, const QString& key)
{
    // For example "org.freedesktop.appearance color-scheme", the key form used in m_values.
    return group + u' ' + key;
}

QString idOf(const Setting& setting)
{
    return idOf(QLatin1StringView(setting.group), QLatin1StringView(setting.key));
}

// Older portals (Debian 12's) wrap Read's answer in one variant more than it says.
QVariant unwrapped(QVariant value)
{
    // Loops, so a value wrapped more than once is unwrapped fully.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

PortalAppearance::PortalAppearance(QDBusConnection bus, QObject* parent)
    : DesktopAppearance(parent)
{
    // No reads are made, so m_pending stays 0: isSettled is true at once and settled is never
    // emitted.
    if (!bus.isConnected()) {
        log().info([] { return QStringLiteral("no session bus: the app keeps its light look and its motion"); });
        return;
    }
    // Connected before the reads, so a change during start is heard and then wins over the older
    // read answer.
    bus.connect(QLatin1StringView(service), QLatin1StringView(path), QLatin1StringView(interface),
        QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    // Four reads in all, one for the scheme and one for each motion rule.
    read(bus, colorSchemeSetting);
    for (const MotionRule& rule : motionRules)
        read(bus, rule.setting);
}

DesktopAppearance::ColorScheme PortalAppearance::colorScheme() const
{
    // 0 is no preference, 1 dark, 2 light; anything else is a value from a later portal.
    switch (value(colorSchemeSetting).value_or(QVariant()).toUInt()) {
    // A missing value becomes an invalid QVariant, which reads as 0, no preference.
    case 1:
        return ColorScheme::dark;
    case 2:
        return ColorScheme::light;
    default:
        return ColorScheme::noPreference;
    }
}

bool PortalAppearance::reducesMotion() const
{
    for (const MotionRule& rule : motionRules) {
        if (const std::optional<QVariant> known = value(rule.setting))
            return rule.reduces(*known);
    }
    return false;
}

void PortalAppearance::read(const QDBusConnection& bus, const Setting& setting)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1StringView(service), QLatin1StringView(path), QLatin1StringView(interface), QStringLiteral("Read"));
    call << QLatin1StringView(setting.group) << QLatin1StringView(setting.key);
    // The watcher is parented to this object and deleted in answered.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), this);
    ++m_pending;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, id = idOf(setting)](QDBusPendingCallWatcher* done) { answered(done, id); });
}

void PortalAppearance::answered(QDBusPendingCallWatcher* watcher, const QString& id)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        // A key this desktop does not have is an ordinary answer, and so is no portal at all.
        log().debug([&] { return QStringLiteral("settings portal: no %1 (%2)").arg(id, reply.error().message()); });
    } else if (!m_values.contains(id)) { // a change heard meanwhile is newer
        store(id, unwrapped(reply.value().variant()));
    }
    // Errors count too, so settled fires exactly once, after the last first read.
    if (--m_pending == 0)
        emit settled();
}

void PortalAppearance::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    const QString id = idOf(group, key);
    // Only the four followed ids are ever stored; other settings are ignored.
    const bool followed = id == idOf(colorSchemeSetting)
        || std::ranges::any_of(motionRules, [&](const MotionRule& rule) { return id == idOf(rule.setting); });
    if (followed)
        store(id, unwrapped(value.variant()));
}

void PortalAppearance::store(const QString& id, const QVariant& value)
{
    // Taken before the insert, so a change that leaves the result alone emits nothing. An example
    // is enable-animations changing while reduced-motion is known.
    const ColorScheme schemeBefore = colorScheme();
    const bool motionBefore = reducesMotion();
    m_values.insert(id, value);
    if (colorScheme() != schemeBefore)
        emit colorSchemeChanged();
    if (reducesMotion() != motionBefore)
        emit reducedMotionChanged();
}

std::optional<QVariant> PortalAppearance::value(const Setting& setting) const
{
    const auto found = m_values.constFind(idOf(setting));
    // nullopt means never heard, which differs from a stored but invalid value.
    return found == m_values.cend() ? std::nullopt : std::optional<QVariant>(*found);
}
