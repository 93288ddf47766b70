#pragma once

#include "core/BackgroundFetchResult.h"
#include "platform/SharedSlot.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AppBadge;
class NotificationCenter;
struct NotificationSettings;

// Tells the user that a newer version is in the store: a notice with its release notes and a badge
// of 1 on the app's icon, or the badge cleared when there is none. Keeps track of the notification
// permission, which it asks for on first use. Lives on the main thread: every handler of the
// platform services runs there, so the state needs no lock.
class NotificationController : public QObject
{
    Q_OBJECT
public:
    struct State
    {
        enum Kind { error, notDetermined, determined, approved, denied };
        Kind kind = notDetermined;
        QString errorDescription; // of the failed request, in kind error

        bool operator==(const State&) const = default;
    };

    static constexpr auto defaultNoticeBody
        = QT_TRANSLATE_NOOP("NotificationController", "Get ready! New Zibbit update is now available!");

    // Asks for the permission, or reads the settings, at once.
    NotificationController(NotificationCenter& center, AppBadge& badge);

    // The one over the platform's services, made on first use.
    static NotificationController& shared();
    static SharedSlot<NotificationController>::Scope renewShared();

    // Runs the update check with the platform's version checker; the handler hears the result once.
    static void checkUpdateAvailableInBackground(std::function<void(BackgroundFetchResult)> completionHandler);

    State state() const { return m_state; }
    bool alertEnabled() const { return m_alertEnabled; }
    bool badgeEnabled() const { return m_badgeEnabled; }
    bool soundEnabled() const { return m_soundEnabled; }

    void authorize(const std::function<void()>& then);
    void setBadge(int number);
    void notifyUpdate(const QString& version, const std::optional<QString>& releaseNotes);
    void postUpdateNotice(const std::optional<QString>& body);

private:
    void apply(const NotificationSettings& settings, const std::function<void()>& then);
    void showBadge(int number);

    NotificationCenter& m_center;
    AppBadge& m_badge;
    State m_state;
    bool m_alertEnabled = false;
    bool m_badgeEnabled = false;
    bool m_soundEnabled = false;
};
