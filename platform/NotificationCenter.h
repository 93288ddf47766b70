#pragma once

#include <QString>
#include <QVariantMap>

#include <expected>
#include <functional>

enum class NotificationAuthorization { notDetermined, denied, authorized, provisional };

// What the user allows the app's notifications to do.
struct NotificationSettings
{
    NotificationAuthorization authorizationStatus = NotificationAuthorization::notDetermined;
    bool alertEnabled = false;
    bool badgeEnabled = false;
    bool soundEnabled = false;
};

struct NotificationContent
{
    QString title;
    QString body;
    QString categoryIdentifier;
    QVariantMap userInfo;
    bool defaultSound = false;
};

// Why the user could not be asked.
struct NotificationError
{
    enum class Code {
        unavailable, // the notification service did not take the request
    };

    Code code;
    QString message;
};

using NotificationAnswer = std::expected<bool, NotificationError>;

// One notice, delivered at once.
struct NotificationRequest
{
    QString identifier;
    NotificationContent content;
};

// Posts the app's notices and keeps the user's permission for them. Handlers run on the main thread.
class NotificationCenter
{
public:
    virtual ~NotificationCenter() = default;
    virtual void getNotificationSettings(std::function<void(const NotificationSettings&)> done) = 0;
    // Whether the user granted the request, or why it could not be asked.
    virtual void requestAuthorization(
        bool alert, bool badge, bool sound, std::function<void(const NotificationAnswer&)> done)
        = 0;
    virtual void add(const NotificationRequest& request) = 0;
};
