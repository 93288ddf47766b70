#pragma once

#include "platform/NotificationCenter.h"

// Notices through the desktop's notification server (org.freedesktop.Notifications on the
// session bus), tagged with the app's desktop entry. The desktop keeps the user's choice about the
// app's notices (its notification settings), so notices count as allowed wherever a server runs,
// and as denied where none does; asking changes nothing.
class DesktopNotificationCenter : public NotificationCenter
{
public:
    static constexpr auto service = "org.freedesktop.Notifications";
    static constexpr auto path = "/org/freedesktop/Notifications";

    explicit DesktopNotificationCenter(QString appId);

    void getNotificationSettings(std::function<void(const NotificationSettings&)> done) override;
    void requestAuthorization(
        bool alert, bool badge, bool sound, std::function<void(const NotificationAnswer&)> done) override;
    void add(const NotificationRequest& request) override;

private:
    QString m_appId;
};
