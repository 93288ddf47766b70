#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

// A notification server (org.freedesktop.Notifications) as a desktop runs one: it records the
// notices it is sent. It answers from a thread of its own, so a test may wait on its main thread.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice
    {
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Notice> notices() const;

public slots:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);

private:
    mutable QMutex m_mutex;
    QList<Notice> m_notices;
};

// The server registered on the session bus for the life of this object.
struct RunningNotificationServer
{
    RunningNotificationServer();
    ~RunningNotificationServer();
    NotificationServer server;
    QThread thread;
    bool registered = false;
};
