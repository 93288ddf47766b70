/*
 * Drives CurlHttpClient against an HttpsTestServer on loopback that serves a canned reply for each
 * path, trusted through a test certificate authority named in ZIBBIT_CA_FILE. initTestCase sets
 * that variable before building the shared client and registers every reply the tests use; tests
 * that change a reply set it back afterwards. wait turns the client's callback into a value by
 * running the event loop for up to 20 s, and get and download wrap request and download with it.
 * The tests cover type and status checks, redirects, file modes, failed downloads keeping the old
 * file, size ceilings, deadlines, cancellation and certificate trust.
 */
#include "linux/CurlHttpClient.h"
#include "support/FileMode.h"
#include "support/FileSizeLimit.h"
#include "support/HttpsTestServer.h"
#include "support/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The real client against a real HTTPS server on loopback.
class TestHttpClient : public QObject
{
    Q_OBJECT
private:
    // Built with the test object, before initTestCase checks it and exports its CA file.
    TestCertificates m_certificates;
    std::unique_ptr<HttpsTestServer> m_server;
    std::unique_ptr<CurlHttpClient> m_client;
    // Only downloadReplacesAndMakesFolders writes here; tests that check for leftovers make
    // folders of their own.
    QTemporaryDir m_dir;

    QUrl url(const QString& path) const
    {
        return {QStringLiteral("https://tobbles.localhost:%1%2").arg(m_server->port()).arg(path)};
    }

    std::optional<HttpResult> wait(
        const std::function<std::shared_ptr<HttpTask>(std::function<void(const HttpResult&)>)>& start)
    {
        std::optional<HttpResult> result;
        start([&](const HttpResult& answer) { result = answer; });
        // qWaitFor processes events while it polls, so the client's handler can run during the
        // wait; no answer within 20000 ms gives nullopt.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 20000))
            return std::nullopt;
        return result;
    }

    std::optional<HttpResult> get(
        const QString& path, HttpClient::Method method = HttpClient::Method::get, const HttpValidation& validation = {})
    {
        // The default validation is empty, so notFoundSaysSo and headFetchesNoBody accept any
        // content type.
        return wait([&](auto handler) { return m_client->request(url(path), method, validation, handler); });
    }

    std::optional<HttpResult> download(
        const QString& path, const QString& destination, const HttpValidation& validation = {})
    {
        return wait([&](auto handler) { return m_client->download(url(path), destination, validation, handler); });
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_certificates.isValid());
        // Must be set before the client below is built; untrustedServerIsRefused relies on a
        // client reading it at construction.
        qputenv("ZIBBIT_CA_FILE", m_certificates.caFile().toUtf8());
        m_server = std::make_unique<HttpsTestServer>(m_certificates);
        QVERIFY(m_server->listen());
        m_client = std::make_unique<CurlHttpClient>();
        m_server->setReply(QStringLiteral("/a.gif"), {200, "image/gif", "GIF89a-bytes"});
        m_server->setReply(QStringLiteral("/typed.gif"), {200, "image/gif; charset=binary", "GIF89a"});
        m_server->setReply(QStringLiteral("/untyped"), {200, {}, "raw"});
        m_server->setReply(QStringLiteral("/page"), {200, "text/html", "<html>"});
        // 64 KiB announced, then the connection is cut short, so the body arrives incomplete.
        m_server->setReply(QStringLiteral("/cut.gif"),
            {200, "image/gif", QByteArray(qsizetype(64) * 1024, 'g'), 0, HttpsTestServer::Framing::cutOff});
        // The 5000 delays this reply by 5 s, which the cancellation test ends long before.
        m_server->setReply(QStringLiteral("/slow.gif"), {200, "image/gif", "slow", 5000});
        // 64 KiB: over the 4096-byte ceiling in limitsAndBodyChecks and exactly at its 64 * 1024
        // one.
        const QByteArray big(qsizetype(64) * 1024, 'b');
        m_server->setReply(QStringLiteral("/big"), {200, "image/gif", big});
        m_server->setReply(
            QStringLiteral("/big-streamed"), {200, "image/gif", big, 0, HttpsTestServer::Framing::unannounced});
        m_server->setReply(
            QStringLiteral("/drip"), {200, "image/gif", QByteArray(100, 'd'), 0, HttpsTestServer::Framing::drip});
        m_server->setReply(QStringLiteral("/to-http"),
            {302, "text/plain", {}, 0, HttpsTestServer::Framing::whole, "http://127.0.0.1:9/a.gif"});
        // Built with url(), so the redirect points back to this server over https.
        m_server->setReply(QStringLiteral("/to-https"),
            {302, "text/plain", {}, 0, HttpsTestServer::Framing::whole, url(QStringLiteral("/a.gif")).toEncoded()});
    }

    void requests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("body");
        // Rows that expect an error compare only the code, so their body column is empty.
        const QByteArray none;
        QTest::newRow("file") << QStringLiteral("/a.gif") << true << 0 << QByteArray("GIF89a-bytes");
        QTest::newRow("type with parameters") << QStringLiteral("/typed.gif") << true << 0 << QByteArray("GIF89a");
        QTest::newRow("no content type is acceptable") << QStringLiteral("/untyped") << true << 0 << QByteArray("raw");
        QTest::newRow("wrong content type")
            << QStringLiteral("/page") << false << int(HttpError::Code::contentType) << none;
        QTest::newRow("not found") << QStringLiteral("/missing.gif") << false << int(HttpError::Code::status) << none;
        QTest::newRow("redirect on https") << QStringLiteral("/to-https") << true << 0 << QByteArray("GIF89a-bytes");
        QTest::newRow("redirect to http refused")
            << QStringLiteral("/to-http") << false << int(HttpError::Code::transport) << none;
        QTest::newRow("body cut off") << QStringLiteral("/cut.gif") << false << int(HttpError::Code::transport) << none;
    }

    void requests()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        QFETCH(int, code);
        QFETCH(QByteArray, body);
        // The accepted type is image/gif: "image/gif; charset=binary" and a missing Content-Type
        // both pass, while text/html fails with contentType.
        const auto result = get(path, HttpClient::Method::get, {{"image/gif"}});
        QVERIFY(result);
        QCOMPARE(result->has_value(), ok);
        if (ok)
            QCOMPARE((*result)->body, body);
        else
            QCOMPARE(int(result->error().code), code);
    }

    void notFoundSaysSo()
    {
        const auto result = get(QStringLiteral("/missing.gif"));
        QCOMPARE(result->error().status, 404);
        QCOMPARE(result->error().message, QStringLiteral("Response status code was unacceptable: 404."));
    }

    void headFetchesNoBody()
    {
        const auto result = get(QStringLiteral("/a.gif"), HttpClient::Method::head);
        QVERIFY(result && result->has_value());
        QVERIFY((*result)->body.isEmpty());
        QCOMPARE((*result)->contentType, QByteArray("image/gif"));
        // requests() records the method and path of each request received, so the last one must be
        // a HEAD.
        QCOMPARE(m_server->requests().last(), QStringLiteral("HEAD /a.gif"));
    }

    void downloadReplacesAndMakesFolders()
    {
        const QString destination = m_dir.filePath(QStringLiteral("new/folder/a.gif"));
        auto result = download(QStringLiteral("/a.gif"), destination);
        QVERIFY(result && result->has_value());
        QCOMPARE((*result)->filePath, destination);
        QCOMPARE(contents(destination), QByteArray("GIF89a-bytes"));
        // The reply is changed to show that the second download replaces the file, then restored,
        // because later tests expect GIF89a-bytes at /a.gif.
        m_server->setReply(QStringLiteral("/a.gif"), {200, "image/gif", "GIF89a-newer"});
        result = download(QStringLiteral("/a.gif"), destination);
        QVERIFY(result && result->has_value());
        QCOMPARE(contents(destination), QByteArray("GIF89a-newer"));
        m_server->setReply(QStringLiteral("/a.gif"), {200, "image/gif", "GIF89a-bytes"});
    }

    // A download and the folders made for it are the user's alone.
    void downloadsArePrivate()
    {
        QTemporaryDir folder;
        const QString destination = folder.filePath(QStringLiteral("made/a.gif"));
        const auto result = download(QStringLiteral("/a.gif"), destination);
        QVERIFY(result && result->has_value());
        // Only the folder the client made is checked; the outer folder comes from QTemporaryDir.
        QCOMPARE(fileMode(folder.filePath(QStringLiteral("made"))), 0700);
        QCOMPARE(fileMode(destination), 0600);
    }

    // A download that fails, the file system refusing it whole included, keeps what was there. A
    // full disk says why and where: Qt calls a short write "Unknown error", and a failed flush on
    // commit passes for a saved file. The limit is how far files may grow (0: no limit).
    void failedDownloadsLeaveNothingBehind_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("reason"); // after "… while saving kept.gif to FOLDER"; empty: any
        QTest::newRow("not found") << QStringLiteral("/missing.gif") << 0 << QString();
        QTest::newRow("cut off") << QStringLiteral("/cut.gif") << 0 << QString();
        QTest::newRow("wrong type") << QStringLiteral("/page") << 0 << QString();
        // A 4-byte limit cuts the 12-byte GIF89a-bytes body short, and 1000 bytes cuts the 64 KiB
        // /big body short.
        QTest::newRow("a small file, disk full") << QStringLiteral("/a.gif") << 4 << QStringLiteral("File too large");
        QTest::newRow("a large file, disk full") << QStringLiteral("/big") << 1000 << QStringLiteral("File too large");
    }

    void failedDownloadsLeaveNothingBehind()
    {
        QFETCH(QString, path);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString destination = folder.filePath(QStringLiteral("kept.gif"));
        QFile old(destination);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        std::optional<HttpResult> result;
        {
            // The limit lasts only for this block, so writing "old" before it and reading the
            // files after it are not limited.
            const std::optional<FileSizeLimit> nearlyFull
                = limit > 0 ? std::optional<FileSizeLimit>(std::in_place, rlim_t(limit)) : std::nullopt;
            result = download(path, destination, {{"image/gif"}});
        }
        QVERIFY(result && !result->has_value());
        if (!reason.isEmpty())
            QCOMPARE(result->error().message, reason + u" while saving kept.gif to " + folder.path());
        QCOMPARE(contents(destination), QByteArray("old"));
        // Only kept.gif may remain, hidden files included, so no partial or temporary file is
        // left.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("kept.gif")});
    }

    // The status and type are a probe of their own: accepted comes before the answer, and never for
    // a status or type that is refused.
    void acceptedComesFirstAndOnlyForAGoodHead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("file") << QStringLiteral("/a.gif") << QStringList {u"accepted"_qs, u"answer"_qs};
        QTest::newRow("after a redirect") << QStringLiteral("/to-https") << QStringList {u"accepted"_qs, u"answer"_qs};
        QTest::newRow("not found") << QStringLiteral("/missing.gif") << QStringList {u"error"_qs};
        QTest::newRow("wrong type") << QStringLiteral("/page") << QStringList {u"error"_qs};
    }

    void acceptedComesFirstAndOnlyForAGoodHead()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, events);
        QTemporaryDir folder;
        QStringList seen;
        m_client->download(
            url(path), folder.filePath(QStringLiteral("a.gif")), {{"image/gif"}},
            [&](const HttpResult& result) { seen.append(result ? u"answer"_qs : u"error"_qs); },
            [&] { seen.append(u"accepted"_qs); });
        // The wait ends only once something other than accepted comes last, so an accepted on its
        // own does not end it.
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty() && seen.last() != u"accepted", 20000);
        QCOMPARE(seen, events);
    }

    // A download stops at the size ceiling, announced or not, and a body its check refuses is not
    // written; either way nothing is left behind.
    void limitsAndBodyChecks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("refuseBody");
        QTest::addColumn<QString>("error");
        // The message quotes the ceiling, so this text holds only for maxBytes 4096.
        const QString tooLarge = QStringLiteral("The file is larger than 4096 bytes, the most accepted for it.");
        QTest::newRow("over the ceiling, announced") << QStringLiteral("/big") << qint64(4096) << false << tooLarge;
        QTest::newRow("over the ceiling, streamed")
            << QStringLiteral("/big-streamed") << qint64(4096) << false << tooLarge;
        QTest::newRow("body refused") << QStringLiteral("/a.gif") << qint64(0) << true << QStringLiteral("not whole");
        // 64 * 1024 equals the body size, so a body exactly at the ceiling is accepted.
        QTest::newRow("within the ceiling") << QStringLiteral("/big") << qint64(64 * 1024) << false << QString();
    }

    void limitsAndBodyChecks()
    {
        QFETCH(QString, path);
        QFETCH(qint64, maxBytes);
        QFETCH(bool, refuseBody);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString destination = folder.filePath(QStringLiteral("file.gif"));
        // Content types are left empty; the body check's error code and message must come back in
        // the result unchanged. For the refused row, a maxBytes of 0 still lets the 12-byte body
        // reach the check.
        const HttpValidation validation(
            {}, maxBytes, [refuseBody](const QByteArray&) -> std::expected<void, HttpError> {
                if (refuseBody)
                    return std::unexpected(HttpError {HttpError::Code::content, QStringLiteral("not whole")});
                return {};
            });
        const auto result = download(path, destination, validation);
        QVERIFY(result);
        if (error.isEmpty()) {
            QVERIFY(result->has_value());
            QCOMPARE(QFileInfo(destination).size(), 64 * 1024);
            return;
        }
        QVERIFY(!result->has_value());
        QCOMPARE(int(result->error().code), int(HttpError::Code::content));
        QCOMPARE(result->error().message, error);
        // After a refusal not even the destination may exist.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A server that drips the body holds a transfer no longer than its deadline.
    void aDeadlineEndsADrippingTransfer()
    {
        // The third setting, 500 ms, is the transfer deadline the message quotes as 0.5 s; the
        // drip reply takes 5 s in all.
        CurlHttpClient client({15, 30, std::chrono::milliseconds(500)});
        std::optional<HttpResult> result;
        client.request(url(QStringLiteral("/drip")), HttpClient::Method::get, {},
            [&](const HttpResult& answer) { result = answer; });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 4000); // well before the 5 s the whole drip takes
        QVERIFY(!result->has_value());
        QCOMPARE(int(result->error().code), int(HttpError::Code::timedOut));
        QCOMPARE(result->error().message,
            QStringLiteral("The download timed out: the server did not answer in full within 0.5 s."));
    }

    void cancelEndsWithACancellationError()
    {
        std::optional<HttpResult> result;
        auto task = m_client->request(url(QStringLiteral("/slow.gif")), HttpClient::Method::get, {},
            [&](const HttpResult& answer) { result = answer; });
        // Gives the request time to start before it is cancelled.
        QTest::qWait(100);
        task->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 4000); // well before the 5 s answer
        QCOMPARE(int(result->error().code), int(HttpError::Code::cancelled));
    }

    void untrustedServerIsRefused()
    {
        // The client reads the variable when it is built, so unsetting it only for the
        // construction gives a client without the test CA, while later tests still find the
        // variable set.
        qunsetenv("ZIBBIT_CA_FILE");
        CurlHttpClient strict;
        qputenv("ZIBBIT_CA_FILE", m_certificates.caFile().toUtf8());
        std::optional<HttpResult> result;
        strict.request(url(QStringLiteral("/a.gif")), HttpClient::Method::get, {},
            [&](const HttpResult& answer) { result = answer; });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000);
        QVERIFY(!result->has_value());
        // A refused certificate is reported with the same transport code as a refused redirect.
        QCOMPARE(int(result->error().code), int(HttpError::Code::transport));
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
