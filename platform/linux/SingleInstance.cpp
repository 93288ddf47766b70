#include "linux/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QLocalSocket>

#include <unistd.h>

namespace {
constexpr int socketTimeoutMs = 1000;
constexpr qint64 maxUrlBytes = 64 * 1024;
} // namespace

SingleInstance::SingleInstance(QString serviceName, Transport transport, QObject* parent)
    : QObject(parent)
    , m_serviceName(std::move(serviceName))
    , m_transport(transport)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::readConnection);
}

bool SingleInstance::useBus() const
{
    return m_transport == Transport::automatic && QDBusConnection::sessionBus().isConnected();
}

QString SingleInstance::socketName() const
{
    return m_serviceName + u'-' + QString::number(::getuid());
}

bool SingleInstance::claim()
{
    if (!useBus())
        return claimSocket();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const auto reply = bus.interface()->registerService(
        m_serviceName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    return bus.registerObject(QStringLiteral("/"), this, QDBusConnection::ExportScriptableSlots);
}

bool SingleInstance::claimSocket()
{
    QLocalSocket probe;
    probe.connectToServer(socketName());
    if (probe.waitForConnected(socketTimeoutMs))
        return false;
    // Nobody answers: whatever socket file is left belongs to an instance that died.
    QLocalServer::removeServer(socketName());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(socketName());
}

bool SingleInstance::forward(const QUrl& url) const
{
    const QByteArray encoded = url.toEncoded();
    if (useBus()) {
        QDBusInterface running(m_serviceName, QStringLiteral("/"), QStringLiteral("com.diruzavedo.Zibbit.Instance"),
            QDBusConnection::sessionBus());
        const QDBusReply<void> reply = running.call(QStringLiteral("Open"), QString::fromUtf8(encoded));
        return reply.isValid();
    }
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(socketTimeoutMs))
        return false;
    socket.write(encoded + '\n');
    return socket.waitForBytesWritten(socketTimeoutMs);
}

void SingleInstance::Open(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (parsed.isValid())
        emit urlReceived(parsed);
}

void SingleInstance::readConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() > maxUrlBytes) {
                socket->abort();
                return;
            }
            while (socket->canReadLine())
                Open(QString::fromUtf8(socket->readLine().trimmed()));
        });
    }
}
