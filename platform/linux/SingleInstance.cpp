/*
 * Keeps one app instance per user over one of two transports. claim() either takes the bus name
 * with this object exported at "/", or listens on a socket in a private folder when there is no
 * session bus or localSocket is chosen. forward() and handOverShare() in later processes pick the
 * transport the same way through useBus(). Each side checks the peer's uid, through the bus daemon
 * or SO_PEERCRED, before handing anything over or acting on it. Socket traffic is one
 * newline-ended line per request, capped at maxLineBytes, and shares are answered by the handler
 * given to setShareHandler.
 */
#include "linux/SingleInstance.h"

#include "core/Logger.h"
#include "core/PrivateFolder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int socketTimeoutMs = 1000;
// A share is answered once the app has taken it, which a starting app does after building its window.
constexpr int shareAnswerTimeoutMs = 25000;
// One request or answer per line: a verb and its words (an encoded URL as it is, other words
// percent-encoded).
constexpr qsizetype maxLineBytes = SingleInstance::maxUrlBytes + 16;
// This must match the D-Bus Interface class info in the header, or calls to Open and Share find no
// method.
const QString interfaceName = QStringLiteral("com.diruzavedo.Zibbit.Instance");
// handOverShare recognises this error name and passes the running side's message through
// unchanged.
const QString refusedError = QStringLiteral("com.diruzavedo.Zibbit.Instance.Error.Refused");

// For example, line("share", {"a b", "x"}) gives "share a%20b x\n"; encoding keeps spaces and
// newlines out of the words, so splitting on spaces gets them back.
QByteArray line(const QByteArray& verb, const QStringList& words)
{
    QByteArray text = verb;
    for (const QString& word : words)
        text += ' ' + word.toUtf8().toPercentEncoding();
    return text + '\n';
}

// This undoes line()'s encoding of one word; bytes that are not valid UTF-8 become replacement
// characters.
QString decoded(const QByteArray& word)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(word));
}

} // namespace

SingleInstance::SingleInstance(QString serviceName, Transport transport, uid_t user, QObject* parent)
    : QObject(parent)
    , m_serviceName(std::move(serviceName))
    , m_transport(transport)
    , m_user(user)
{
    // Connections are only handled after claimSocket() has made m_server listen.
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::readConnection);
}

bool SingleInstance::useBus() const
{
    // It is checked on each call, so both sides pick the same transport when they see the same
    // bus; localSocket forces the socket even where a bus exists.
    return m_transport == Transport::automatic && QDBusConnection::sessionBus().isConnected();
}

// The peer's user as the kernel saw it connect (or listen), which it cannot fake.
bool SingleInstance::peerIsThisUser(const QLocalSocket& socket) const
{
    ucred peer {};
    socklen_t size = sizeof peer;
    const int fd = static_cast<int>(socket.socketDescriptor());
    // A failed getsockopt counts as a foreign peer, just as a different uid does.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == m_user;
}

// Anyone who can reach the bus can own the name first. Calls go to the owner's unique name, checked
// with the bus daemon, so the name cannot change hands between the check and the call.
std::expected<QString, SingleInstance::HandOverError> SingleInstance::ownersUniqueName() const
{
    using enum HandOverError::Code;
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<QString> owner = bus->serviceOwner(m_serviceName);
    const QDBusReply<uint> user = owner.isValid() ? bus->serviceUid(owner.value()) : QDBusReply<uint>();
    // A name with no owner, or an owner whose uid the daemon cannot report, reads as no instance
    // rather than a foreign one.
    if (!owner.isValid() || !user.isValid())
        return std::unexpected(
            HandOverError {noInstance, QCoreApplication::translate("SingleInstance", "no Zibbit of this user runs")});
    if (user.value() != m_user) {
        return std::unexpected(HandOverError {foreignOwner,
            QCoreApplication::translate(
                "SingleInstance", "the bus name %1 is held by another user (uid %2); nothing was handed to it")
                .arg(m_serviceName)
                .arg(user.value())});
    }
    return owner.value();
}

// The owner's unique name, or why nothing is forwarded to it.
std::expected<QString, SingleInstance::ForwardError> SingleInstance::forwardingOwner() const
{
    auto owner = ownersUniqueName();
    if (owner)
        return *owner;
    // Only foreignOwner keeps its code; noInstance becomes noAnswer.
    const bool foreign = owner.error().code == HandOverError::Code::foreignOwner;
    return std::unexpected(ForwardError {
        foreign ? ForwardError::Code::foreignOwner : ForwardError::Code::noAnswer, std::move(owner.error().message)});
}

std::expected<void, SingleInstance::ForwardError> SingleInstance::checkRunningInstance() const
{
    if (!useBus())
        return {}; // claim() found a listener of this user's
    if (auto owner = forwardingOwner(); !owner)
        return std::unexpected(std::move(owner.error()));
    return {};
}

std::expected<QString, FolderError> SingleInstance::socketPath() const
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative or empty XDG_RUNTIME_DIR is skipped without a warning; only an absolute one that
    // fails the check gets logged.
    if (QDir::isAbsolutePath(runtime)) {
        // Not ours to narrow: a runtime folder others may read is passed over and left as it is.
        const auto checked = PrivateFolder::check(runtime);
        if (checked)
            return QDir(runtime).filePath(m_serviceName + u".instance");
        log().warning([&]() -> QString { return u"not using XDG_RUNTIME_DIR: " % checked.error().message; });
    }
    // A folder of the user's own: a name in a shared folder could be taken first by anyone.
    const QString own = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                            .filePath(QStringLiteral("zibbit"));
    // ensure() may create the folder; its message is wrapped so the log says what the folder was
    // for.
    if (auto made = PrivateFolder::ensure(own); !made) {
        made.error().message
            = QCoreApplication::translate("SingleInstance", "no private folder for the single-instance socket: %1")
                  .arg(made.error().message);
        return std::unexpected(std::move(made.error()));
    }
    return QDir(own).filePath(m_serviceName + u".instance");
}

bool SingleInstance::claim()
{
    if (!useBus())
        return claimSocket();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is there before the name, so a caller that finds the name finds the methods.
    if (!bus.registerObject(QStringLiteral("/"), this, QDBusConnection::ExportScriptableSlots))
        return true;
    // DontQueueService makes a name that is already taken fail at once instead of queueing this
    // process as the next owner.
    const auto reply = bus.interface()->registerService(
        m_serviceName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    // The object is removed again so that a process which lost the name leaves nothing callable
    // behind.
    bus.unregisterObject(QStringLiteral("/"));
    return false;
}

bool SingleInstance::claimSocket()
{
    const auto path = socketPath();
    if (!path) {
        log().error([&] { return path.error().message; });
        return true; // without a private folder, no channel: the app still starts
    }
    QLocalSocket probe;
    probe.connectToServer(*path);
    // A probe that reaches this user's listener means another instance runs, so this process steps
    // aside.
    if (probe.waitForConnected(socketTimeoutMs)) {
        if (peerIsThisUser(probe))
            return false;
        log().error([&]() -> QString { return u"the listener at " % *path % u" is another user's; replacing it"; });
    }
    // No instance of ours answers: whatever is left there belongs to one that died, or is not ours.
    QLocalServer::removeServer(*path);
    // UserAccessOption limits the socket file to the user, and each connection is still checked in
    // readConnection.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // A failed listen is only logged, and the process still counts as the instance, without a
    // channel.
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
    // The size is counted in encoded bytes, so a URL encoding to 70000 bytes is refused before any
    // transport is tried.
    if (encoded.size() > maxUrlBytes)
        return refused(
            tooLong, QCoreApplication::translate("SingleInstance", "the URL is longer than %1 bytes").arg(maxUrlBytes));
    if (useBus()) {
        const auto owner = forwardingOwner();
        if (!owner)
            return std::unexpected(owner.error());
        // The call is addressed to the unique name that was just checked, not to the well-known
        // name.
        QDBusMessage call = QDBusMessage::createMethodCall(*owner, QStringLiteral("/"), interfaceName, u"Open"_qs);
        call << QString::fromUtf8(encoded);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        if (reply.type() == QDBusMessage::ErrorMessage)
            return refused(notTaken,
                QCoreApplication::translate("SingleInstance", "the running Zibbit did not take the URL: %1")
                    .arg(reply.errorMessage()));
        return {};
    }
    const auto path = socketPath();
    QLocalSocket socket;
    if (path)
        socket.connectToServer(*path);
    else
        log().error([&] { return path.error().message; });
    // No path, no connection within socketTimeoutMs, or another user's listener all read as
    // noAnswer.
    if (!path || !socket.waitForConnected(socketTimeoutMs) || !peerIsThisUser(socket))
        return refused(
            noAnswer, QCoreApplication::translate("SingleInstance", "no running Zibbit of this user answered"));
    // The encoded URL goes as a single word with no percent-encoding, which matches readRequests
    // handing words[1] to openUrl as it is.
    socket.write("open " + encoded + '\n');
    // Success means only that the bytes left this process; no answer is read for open.
    if (!socket.waitForBytesWritten(socketTimeoutMs))
        return refused(notTaken,
            QCoreApplication::translate("SingleInstance", "the running Zibbit did not take the URL: %1")
                .arg(socket.errorString()));
    return {};
}

std::expected<QString, SingleInstance::HandOverError> SingleInstance::handOverShare(
    const QString& tobbleName, const QString& service) const
{
    using enum HandOverError::Code;
    if (!useBus())
        return handOverShareBySocket(line("share", {tobbleName, service}));
    const auto owner = ownersUniqueName();
    if (!owner)
        return std::unexpected(owner.error());
    QDBusMessage call = QDBusMessage::createMethodCall(*owner, QStringLiteral("/"), interfaceName, u"Share"_qs);
    call << tobbleName << service;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, shareAnswerTimeoutMs);
    // A reply counts only with exactly one argument; anything else falls through to the error
    // cases below.
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1)
        return reply.arguments().front().toString();
    // Either name means the owner went away between the check and the call, so the caller may
    // start an instance.
    const bool absent = reply.errorName() == u"org.freedesktop.DBus.Error.ServiceUnknown"
        || reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner";
    if (absent)
        return std::unexpected(
            HandOverError {noInstance, QCoreApplication::translate("SingleInstance", "no Zibbit of this user runs")});
    if (reply.errorName() == refusedError)
        return std::unexpected(HandOverError {refused, reply.errorMessage()});
    // Any other failure, such as a timeout, counts as a refusal, not an absence, so no second
    // instance is started for it.
    return std::unexpected(HandOverError {refused,
        QCoreApplication::translate("SingleInstance", "the running Zibbit did not answer: %1")
            .arg(reply.errorMessage())});
}

std::expected<QString, SingleInstance::HandOverError> SingleInstance::handOverShareBySocket(
    const QByteArray& request) const
{
    using enum HandOverError::Code;
    const auto path = socketPath();
    if (!path)
        return std::unexpected(HandOverError {noChannel, path.error().message});
    QLocalSocket socket;
    socket.connectToServer(*path);
    if (!socket.waitForConnected(socketTimeoutMs) || !peerIsThisUser(socket))
        return std::unexpected(
            HandOverError {noInstance, QCoreApplication::translate("SingleInstance", "no Zibbit of this user runs")});
    socket.write(request);
    // The wait ends as a refusal after a silence of shareAnswerTimeoutMs, or when more than
    // maxLineBytes are waiting without a newline.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(shareAnswerTimeoutMs) || socket.bytesAvailable() > maxLineBytes)
            return std::unexpected(HandOverError {
                refused, QCoreApplication::translate("SingleInstance", "the running Zibbit did not answer")});
    }
    // The reply is "ok <word>" or "refused <word>"; e.g. "ok Hello%20there\n" yields "Hello
    // there", and a malformed refusal has an empty message.
    const QList<QByteArray> words = socket.readLine(maxLineBytes).trimmed().split(' ');
    if (words.size() == 2 && words[0] == "ok")
        return decoded(words[1]);
    return std::unexpected(HandOverError {refused, words.size() == 2 ? decoded(words[1]) : QString()});
}

void SingleInstance::setShareHandler(ShareHandler handler)
{
    m_shareHandler = std::move(handler);
}

// Over the bus, the caller's user as the bus daemon knows it; a direct call is this process's own.
bool SingleInstance::callerIsThisUser() const
{
    if (!calledFromDBus())
        return true;
    // message().service() is the caller's unique name, and the bus daemon supplies its uid.
    const QDBusReply<uint> user = connection().interface()->serviceUid(message().service());
    return user.isValid() && user.value() == m_user;
}

// The bus takes messages of many megabytes, and an error that repeated them would send them back.
// tooLong is a text marked with QT_TRANSLATE_NOOP: logged in English, answered in the person's language.
bool SingleInstance::refuseOverLong(qsizetype bytes, qsizetype cap, const char* tooLong)
{
    if (bytes <= cap)
        return false;
    log().error([&]() -> QString { return u"refused a request: " % QString::fromLatin1(tooLong).arg(cap); });
    // Only bus callers get the error reply; a direct caller learns of the refusal from the return
    // value.
    if (calledFromDBus())
        sendErrorReply(refusedError, QCoreApplication::translate("SingleInstance", tooLong).arg(cap));
    return true;
}

void SingleInstance::Open(const QString& url)
{
    // Open returns nothing, so a caller of another user is refused only in the log.
    if (!callerIsThisUser()) {
        log().error([] { return QStringLiteral("refused a URL from another user"); });
        return;
    }
    if (refuseOverLong(
            url.toUtf8().size(), maxUrlBytes, QT_TRANSLATE_NOOP("SingleInstance", "the URL is longer than %1 bytes")))
        return;
    openUrl(url);
}

void SingleInstance::openUrl(const QString& url)
{
    // StrictMode rejects malformed text, and such a URL is dropped without emitting anything.
    const QUrl parsed(url, QUrl::StrictMode);
    if (parsed.isValid())
        emit urlReceived(parsed);
}

QString SingleInstance::Share(const QString& tobbleName, const QString& service)
{
    if (!callerIsThisUser()) {
        sendErrorReply(QDBusError::AccessDenied,
            QCoreApplication::translate("SingleInstance", "Zibbit takes shares from its own user only"));
        return {};
    }
    if (refuseOverLong(tobbleName.toUtf8().size(), maxNameBytes,
            QT_TRANSLATE_NOOP("SingleInstance", "the tobble name is longer than %1 bytes"))
        || refuseOverLong(service.toUtf8().size(), maxNameBytes,
            QT_TRANSLATE_NOOP("SingleInstance", "the service name is longer than %1 bytes")))
        return {};
    const ShareAnswer answer = answerShare(tobbleName, service);
    // A direct caller gets only an empty string on refusal, because the error reply is sent over
    // the bus alone.
    if (!answer) {
        if (calledFromDBus())
            sendErrorReply(refusedError, answer.error().message);
        return {};
    }
    return *answer;
}

SingleInstance::ShareAnswer SingleInstance::answerShare(const QString& tobbleName, const QString& service) const
{
    // Until the handler is set, for example while the window is still being built, every share is
    // refused as notReady.
    if (!m_shareHandler)
        return std::unexpected(ShareRefusal {ShareRefusal::Code::notReady,
            QCoreApplication::translate("SingleInstance", "Zibbit is not ready for shares")});
    return m_shareHandler(tobbleName, service);
}

void SingleInstance::readConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // The socket is deleted once the peer hangs up, and a foreign peer is aborted and deleted
        // at once.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The lambda lives in the socket's context, so it goes away with the socket.
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readRequests(*socket); });
    }
}

// One request per line; anything else ends the connection.
void SingleInstance::readRequests(QLocalSocket& socket)
{
    while (socket.canReadLine()) {
        // A line cut off by this limit lacks its trailing newline, which ends the connection just
        // below.
        const QByteArray request = socket.readLine(maxLineBytes + 1);
        const QList<QByteArray> words = request.trimmed().split(' ');
        if (!request.endsWith('\n')) {
            socket.abort();
            return;
        }
        if (words.size() == 2 && words[0] == "open") {
            // The open word is not percent-decoded, because the sender writes the encoded URL as
            // it is.
            openUrl(QString::fromUtf8(words[1]));
        } else if (words.size() == 3 && words[0] == "share") {
            const ShareAnswer answer = answerShare(decoded(words[1]), decoded(words[2]));
            // Answers are encoded lines, so a message with spaces still splits into exactly two
            // words on the other side.
            socket.write(answer ? line("ok", {*answer}) : line("refused", {answer.error().message}));
        } else {
            socket.abort();
            return;
        }
    }
    // More than maxLineBytes waiting without a newline is a line that cannot fit, so the
    // connection is dropped instead of buffering it.
    if (socket.bytesAvailable() > maxLineBytes)
        socket.abort();
}
