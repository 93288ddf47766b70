#pragma once

#include "core/FolderError.h"
#include "platform/ShareRefusal.h"

#include <QDBusContext>
#include <QLocalServer>
#include <QObject>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>

#include <sys/types.h>
#include <unistd.h>

class QLocalSocket;

// Keeps one running app per user. The first instance owns a well-known D-Bus name (a local socket
// where there is no session bus); later starts hand their URL to it and exit, and `zibbit send`
// hands it the shares that need the window. The socket lives in the user's private runtime folder,
// and each side talks only to a peer of the same user: a listener of someone else's is never handed
// a request, and does not stop the app from starting; a caller of someone else's is refused. On the
// bus, the name's owner is checked before anything is handed to it.
class SingleInstance : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.diruzavedo.Zibbit.Instance")
public:
    enum class Transport { automatic, localSocket };
    // The longest URL handed over, in its encoded form.
    static constexpr qsizetype maxUrlBytes = qsizetype(64) * 1024;
    // The longest tobble or service name a share request may carry (names are far shorter).
    static constexpr qsizetype maxNameBytes = 1024;

    // What the running app answers to a share: what it shows, or why it does not.
    using ShareAnswer = std::expected<QString, ShareRefusal>;
    using ShareHandler = std::function<ShareAnswer(const QString& tobbleName, const QString& service)>;
    struct HandOverError
    {
        enum class Code {
            noInstance, // no instance runs
            refused, // the running instance said no, or did not answer
            foreignOwner, // the bus name belongs to another user's process
            noChannel, // there is no private folder for the socket, so no instance can be reached
        };
        Code code;
        QString message;
    };
    // Why a URL was not handed over.
    struct ForwardError
    {
        enum class Code {
            tooLong, // longer than maxUrlBytes
            noAnswer, // no running instance of this user answered
            notTaken, // the running instance did not take it
            foreignOwner, // the bus name belongs to another user's process
        };
        Code code;
        QString message;
    };

    // `user` is whose instance this is: requests go to, and are taken from, that user's processes only.
    explicit SingleInstance(QString serviceName, Transport transport = Transport::automatic, uid_t user = ::geteuid(),
        QObject* parent = nullptr);

    // True when this process is now the running instance, or runs without one because the channel
    // cannot be set up; false when an instance of this user's already runs.
    bool claim();
    // Hands a URL to the running instance; why not, when it did not take it.
    std::expected<void, ForwardError> forward(const QUrl& url) const;
    // Why a later start must not step aside for the running instance, when it must not.
    std::expected<void, ForwardError> checkRunningInstance() const;
    // Asks the running instance to share a tobble through a service and waits for its answer.
    std::expected<QString, HandOverError> handOverShare(const QString& tobbleName, const QString& service) const;
    // The running instance answers share requests with this; without one it refuses them.
    void setShareHandler(ShareHandler handler);

    // Where the local socket is: $XDG_RUNTIME_DIR when it is the user's private folder (one that is
    // not is left as it is), else the private folder "zibbit" in the user's cache folder; why not,
    // when neither can be used.
    std::expected<QString, FolderError> socketPath() const;

public slots:
    // The D-Bus methods that later starts and commands call.
    // Either refuses what is over its cap with a short error that does not repeat it.
    Q_SCRIPTABLE void Open(const QString& url);
    Q_SCRIPTABLE QString Share(const QString& tobbleName, const QString& service);

signals:
    void urlReceived(const QUrl& url);

private:
    bool useBus() const;
    bool claimSocket();
    bool callerIsThisUser() const;
    bool peerIsThisUser(const QLocalSocket& socket) const;
    std::expected<QString, HandOverError> ownersUniqueName() const;
    std::expected<QString, ForwardError> forwardingOwner() const;
    bool refuseOverLong(qsizetype bytes, qsizetype cap, const char* tooLong);
    void openUrl(const QString& url);
    ShareAnswer answerShare(const QString& tobbleName, const QString& service) const;
    void readConnection();
    void readRequests(QLocalSocket& socket);
    std::expected<QString, HandOverError> handOverShareBySocket(const QByteArray& request) const;

    QString m_serviceName;
    Transport m_transport;
    uid_t m_user;
    QLocalServer m_server;
    ShareHandler m_shareHandler;
};
