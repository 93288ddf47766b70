/*
 * Serves programmed HTTPS replies on loopback. Each accepted socket feeds readRequest, which
 * buffers until the headers end, records the request and, after the reply's delay, passes it to
 * answer. answer writes the status line and headers, then sends the body whole, halved or byte by
 * byte through drip, and closes. Paths are matched exactly, with a 404 for anything unset.
 */
#include "support/HttpsTestServer.h"

#include "support/TestCertificates.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

namespace {
// The codes the tests use get their phrase; any other, such as 500, goes out as "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}
} // namespace

HttpsTestServer::HttpsTestServer(const TestCertificates& certificates, QObject* parent)
    : QObject(parent)
{
    // If either file cannot be opened, no local certificate or key is set and the default
    // configuration is used as is.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QFile certificate(certificates.certificateFile());
    QFile key(certificates.keyFile());
    if (certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
        configuration.setLocalCertificate(QSslCertificate(certificate.readAll()));
        configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
    }
    m_server.setSslConfiguration(configuration);
    // Drains every pending connection on each signal; sockets delete themselves once the client
    // disconnects.
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (m_server.hasPendingConnections()) {
            auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
            connect(socket, &QSslSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool HttpsTestServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void HttpsTestServer::readRequest(QSslSocket* socket)
{
    // Bytes of a request that has not fully arrived wait on the socket itself.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    socket->setProperty("received", received.mid(end + 4));
    // "GET /a.webp HTTP/1.1" gives method GET and path /a.webp, recorded as "GET /a.webp"; any
    // query string stays in the path, so a setReply key must include it to match.
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QByteArray method = requestLine.value(0);
    const QString path = QString::fromUtf8(requestLine.value(1));
    m_requests.append(QString::fromUtf8(method) + u' ' + path);
    const Reply reply = m_replies.value(path, Reply {404, "text/plain", "not here"});
    // The socket is the timer's context, so a delayed answer is dropped if the socket is gone
    // first.
    QTimer::singleShot(reply.delayMs, socket, [this, socket, method, reply] { answer(socket, method, reply); });
}

void HttpsTestServer::answer(QSslSocket* socket, const QByteArray& method, const Reply& reply)
{
    // For an 11-byte body, half is 5: the length longerThanAnnounced announces and the bytes
    // cutOff sends.
    const qsizetype half = reply.body.size() / 2;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    if (reply.framing == Framing::longerThanAnnounced)
        head += "Content-Length: " + QByteArray::number(half) + "\r\n";
    else if (reply.framing != Framing::unannounced && reply.framing != Framing::unannouncedCutOff)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    socket->write(head + "Connection: close\r\n\r\n");
    if (method == "HEAD") {
        socket->disconnectFromHost();
        return;
    }
    switch (reply.framing) {
    case Framing::drip:
        // drip closes the connection itself once the last byte is out, so this returns without
        // disconnecting.
        return drip(socket, reply.body);
    case Framing::cutOff:
    case Framing::unannouncedCutOff:
        socket->write(reply.body.left(half));
        break;
    case Framing::whole:
    case Framing::unannounced:
    case Framing::longerThanAnnounced:
        socket->write(reply.body);
        break;
    }
    socket->disconnectFromHost();
}

void HttpsTestServer::drip(QSslSocket* socket, const QByteArray& body)
{
    // The timer goes with the socket when the client gives up and the connection closes.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        // Closing waits one tick after the last byte: a 3-byte body takes four ticks, about 200
        // ms, and an empty one closes on the first.
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(dripIntervalMs);
}
