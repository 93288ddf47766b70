#pragma once

#include <QHash>
#include <QSslServer>
#include <QStringList>

class TestCertificates;
class QSslSocket;

// A small HTTPS server on 127.0.0.1 for tests: serves programmed replies by path, answers 404 for
// anything else, and can fail on purpose (slow answers, bodies cut off or longer than announced,
// bodies without a length, bodies that drip, redirects).
class HttpsTestServer : public QObject
{
    Q_OBJECT
public:
    // How the body goes out.
    enum class Framing {
        whole, // its length announced, all of it sent
        cutOff, // the whole length announced, half sent, then the connection closed
        unannounced, // no length, all of it sent, then the connection closed
        unannouncedCutOff, // no length, half sent, then the connection closed
        longerThanAnnounced, // half the length announced, all of it sent
        drip, // its length announced, then one byte every dripIntervalMs
    };
    static constexpr int dripIntervalMs = 50;

    struct Reply
    {
        Reply(int status = 200, QByteArray contentType = {}, QByteArray body = {}, int delayMs = 0,
            Framing framing = Framing::whole, QByteArray location = {})
            : status(status)
            , contentType(std::move(contentType))
            , body(std::move(body))
            , delayMs(delayMs)
            , framing(framing)
            , location(std::move(location))
        {
        }

        int status = 200;
        QByteArray contentType;
        QByteArray body;
        int delayMs = 0;
        Framing framing = Framing::whole;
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
    static void drip(QSslSocket* socket, const QByteArray& body);

    QSslServer m_server;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
};
