#pragma once

#include <QLocalServer>
#include <QObject>
#include <QUrl>

// Keeps one running app per user. The first instance owns a well-known D-Bus name (a local socket
// where there is no session bus); later starts hand their URL to it and exit.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.diruzavedo.Zibbit.Instance")
public:
    enum class Transport { automatic, localSocket };

    explicit SingleInstance(QString serviceName, Transport transport = Transport::automatic, QObject* parent = nullptr);

    // True when this process is now the running instance; false when another one already is.
    bool claim();
    // Hands a URL to the running instance; false when none answered.
    bool forward(const QUrl& url) const;

public slots:
    // The D-Bus method that later starts call.
    Q_SCRIPTABLE void Open(const QString& url);

signals:
    void urlReceived(const QUrl& url);

private:
    bool useBus() const;
    QString socketName() const;
    bool claimSocket();
    void readConnection();

    QString m_serviceName;
    Transport m_transport;
    QLocalServer m_server;
};
