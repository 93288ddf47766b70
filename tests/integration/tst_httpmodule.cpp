#include "linux/HttpModuleClient.h"
#include "support/HttpsTestServer.h"
#include "support/TestCertificates.h"

#include <QTest>

// The client the app makes its requests through, loading the real module zibbit-http from beside
// the test, against a real HTTPS server on loopback.
class TestHttpModule : public QObject
{
    Q_OBJECT
private:
    TestCertificates m_certificates;
    std::unique_ptr<HttpsTestServer> m_server;

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("https://tobbles.localhost:%1%2").arg(m_server->port()).arg(path));
    }

    // Starts the requests at once, before the module can be in, and waits for every answer.
    static QList<std::optional<HttpResult>> answers(HttpClient& client, const QList<QUrl>& urls, int cancelled = -1)
    {
        QList<std::optional<HttpResult>> results(urls.size());
        QList<int> calls(urls.size(), 0);
        QList<std::shared_ptr<HttpTask>> tasks;
        for (qsizetype i = 0; i < urls.size(); ++i) {
            tasks.append(
                client.request(urls[i], HttpClient::Method::get, {}, [&results, &calls, i](const HttpResult& r) {
                    results[i] = r;
                    ++calls[i];
                }));
        }
        if (cancelled >= 0)
            tasks[cancelled]->cancel();
        const auto answered = [&] { return std::ranges::all_of(results, [](const auto& r) { return r.has_value(); }); };
        if (!QTest::qWaitFor(answered, 20000))
            return {};
        QTest::qWait(50); // a second answer would come now
        const bool once = std::ranges::all_of(calls, [](int count) { return count == 1; });
        return once ? results : QList<std::optional<HttpResult>>();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_certificates.isValid());
        qputenv("ZIBBIT_CA_FILE", m_certificates.caFile().toUtf8());
        m_server = std::make_unique<HttpsTestServer>(m_certificates);
        QVERIFY(m_server->listen());
        m_server->setReply(QStringLiteral("/a.gif"), {200, "image/gif", "GIF89a-a"});
        m_server->setReply(QStringLiteral("/b.gif"), {200, "image/gif", "GIF89a-b"});
    }

    // Requests made while the module loads start once it is in, each answered once; one
    // cancelled meanwhile hears so at once and never reaches the server.
    void requestsWaitForTheModule_data()
    {
        QTest::addColumn<int>("cancelled");
        QTest::newRow("all made") << -1;
        QTest::newRow("the first cancelled while loading") << 0;
    }
    void requestsWaitForTheModule()
    {
        QFETCH(int, cancelled);
        HttpModuleClient client;
        const qsizetype served = m_server->requests().size();
        const auto results = answers(client, {url(u"/a.gif"_qs), url(u"/b.gif"_qs)}, cancelled);
        QCOMPARE(results.size(), 2);
        const QByteArrayList bodies {"GIF89a-a", "GIF89a-b"};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(results[i].has_value());
            if (i == cancelled) {
                QVERIFY(!*results[i]);
                QCOMPARE(results[i]->error().code, HttpError::Code::cancelled);
            } else {
                QVERIFY2(*results[i], qPrintable(results[i]->error().message));
                QCOMPARE((*results[i])->body, bodies[i]);
            }
        }
        QCOMPARE(m_server->requests().size() - served, cancelled < 0 ? 2 : 1);
        // Once the module is in, a request goes straight to it.
        const auto later = answers(client, {url(u"/b.gif"_qs)});
        QVERIFY(later.value(0).has_value() && *later[0]);
    }

    // The app's client holds its requests, without loading the module, until loading is allowed.
    void requestsWaitUntilLoadingIsAllowed()
    {
        HttpModuleClient client(HttpModuleClient::Loading::whenAllowed);
        const qsizetype served = m_server->requests().size();
        std::optional<HttpResult> result;
        const auto task = client.request(
            url(u"/a.gif"_qs), HttpClient::Method::get, {}, [&result](const HttpResult& answer) { result = answer; });
        QTest::qWait(300);
        QVERIFY(!result);
        QCOMPARE(m_server->requests().size(), served);
        client.allowLoading();
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000);
        QVERIFY2(*result, qPrintable(result->error().message));
        QCOMPARE((*result)->body, QByteArray("GIF89a-a"));
    }

    // Without the module every request, early or late, answers why, once, and the app goes on.
    void aMissingModuleFailsEachRequestSayingWhy()
    {
        HttpModuleClient client(HttpModuleClient::Loading::atFirstRequest, u"zibbit-nothing.so"_qs);
        for (int round = 0; round < 2; ++round) {
            const auto results = answers(client, {url(u"/a.gif"_qs)});
            QCOMPARE(results.size(), 1);
            QVERIFY(results[0].has_value() && !*results[0]);
            QCOMPARE(results[0]->error().code, HttpError::Code::transport);
            QVERIFY2(results[0]->error().message.contains(u"zibbit-nothing.so is not in"),
                qPrintable(results[0]->error().message));
        }
    }
};

QTEST_GUILESS_MAIN(TestHttpModule)
#include "tst_httpmodule.moc"
