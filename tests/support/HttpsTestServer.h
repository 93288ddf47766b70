#pragma once

#include <QHash>
#include <QSslServer>
#include <QStringList>

class TestCertificates;
class QSslSocket;

// A small HTTPS server on 127.0.0.1 for tests: serves programmed replies by path, answers 404 for
// anything else, and can fail on purpose (slow answers, cut-off bodies, redirects).
class HttpsTestServer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        Reply(int status = 200, QByteArray contentType = {}, QByteArray body = {}, int delayMs = 0, bool cutOff = false,
            QByteArray location = {})
            : status(status)
            , contentType(std::move(contentType))
            , body(std::move(body))
            , delayMs(delayMs)
            , cutOff(cutOff)
            , location(std::move(location))
        {
        }

        int status = 200;
        QByteArray contentType;
        QByteArray body;
        int delayMs = 0;
        bool cutOff = false; // announce the whole body, send half, close
        QByteArray location;
    };

    explicit HttpsTestServer(const TestCertificates& certificates, QObject* parent = nullptr);

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    // "localhost:{port}", what ZIBBIT_ASSET_HOST takes; assets are then under tobbles.localhost.
    QString host() const { return QStringLiteral("localhost:%1").arg(port()); }

    void setReply(const QString& path, const Reply& reply) { m_replies.insert(path, reply); }
    // "METHOD /path" of every request, in order.
    QStringList requests() const { return m_requests; }

private:
    void readRequest(QSslSocket* socket);
    void answer(QSslSocket* socket, const QByteArray& method, const Reply& reply);

    QSslServer m_server;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
};
