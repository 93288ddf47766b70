#include "linux/SingleInstance.h"

#include "core/Logger.h"
#include "core/PrivateFolder.h"
#include "core/StorageFolders.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int socketTimeoutMs = 1000;

// The peer's user as the kernel saw it connect (or listen), which it cannot fake.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    const int fd = static_cast<int>(socket.socketDescriptor());
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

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

std::optional<QString> SingleInstance::socketPath() const
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        const auto verified = PrivateFolder::verify(runtime);
        if (verified)
            return QDir(runtime).filePath(m_serviceName + u".instance");
        log().warning([&]() -> QString { return u"not using XDG_RUNTIME_DIR: " % verified.error().message; });
    }
    const auto temporary = StorageFolders::tempRootFolder();
    return temporary ? std::optional(*temporary + m_serviceName + u".instance") : std::nullopt;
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
    const auto path = socketPath();
    if (!path)
        return true; // without a private folder, no channel: the app still starts
    QLocalSocket probe;
    probe.connectToServer(*path);
    if (probe.waitForConnected(socketTimeoutMs)) {
        if (peerIsThisUser(probe))
            return false;
        log().error([&]() -> QString { return u"the listener at " % *path % u" is another user's; replacing it"; });
    }
    // No instance of ours answers: whatever is left there belongs to one that died, or is not ours.
    QLocalServer::removeServer(*path);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(*path))
        log().error([&]() -> QString { return u"cannot listen at " % *path % u": " % m_server.errorString(); });
    return true;
}

std::expected<void, SingleInstance::ForwardError> SingleInstance::forward(const QUrl& url) const
{
    using enum ForwardError::Code;
    const auto refused = [](ForwardError::Code code, QString message) {
        return std::unexpected(ForwardError {code, std::move(message)});
    };
    const QByteArray encoded = url.toEncoded();
    if (encoded.size() > maxUrlBytes)
        return refused(tooLong, u"the URL is longer than " % QString::number(maxUrlBytes) % u" bytes");
    if (useBus()) {
        QDBusInterface running(m_serviceName, QStringLiteral("/"), QStringLiteral("com.diruzavedo.Zibbit.Instance"),
            QDBusConnection::sessionBus());
        const QDBusReply<void> reply = running.call(QStringLiteral("Open"), QString::fromUtf8(encoded));
        if (!reply.isValid())
            return refused(notTaken, u"the running Zibbit did not take the URL: " % reply.error().message());
        return {};
    }
    const auto path = socketPath();
    QLocalSocket socket;
    if (path)
        socket.connectToServer(*path);
    if (!path || !socket.waitForConnected(socketTimeoutMs) || !peerIsThisUser(socket))
        return refused(noAnswer, QStringLiteral("no running Zibbit of this user answered"));
    socket.write(encoded + '\n');
    if (!socket.waitForBytesWritten(socketTimeoutMs))
        return refused(notTaken, u"the running Zibbit did not take the URL: " % socket.errorString());
    return {};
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
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(maxUrlBytes + 2);
                if (!line.endsWith('\n')) {
                    socket->abort();
                    return;
                }
                Open(QString::fromUtf8(line.trimmed()));
            }
            if (socket->bytesAvailable() > maxUrlBytes)
                socket->abort();
        });
    }
}
