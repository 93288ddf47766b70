/*
 * Each test starts zibbit in background-fetch mode as a child process and checks its exit code,
 * its standard output and the desktop notices that a notification server on the session bus
 * received. The child reads its store lookup from an HTTPS server in this test process, which
 * trusts a test CA. initTestCase must run first, because it builds the certificates and starts the
 * server that every fetch replies from. fetch sets the /latest.json reply and then waits by
 * polling, so this thread's event loop keeps answering the child's request. release builds that
 * reply as JSON, with a release date two days back.
 */
#include "support/HttpsTestServer.h"
#include "support/NotificationServer.h"
#include "support/TestCertificates.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// `zibbit --background-fetch` against the HTTPS test server, on a private session bus with a
// notification server: what a systemd user timer would run.
class TestBackgroundFetch : public QObject
{
    Q_OBJECT

    TestCertificates m_certificates;
    // The server lives for the whole test case; fetch replaces its /latest.json reply before each
    // run, so a run sees only the answer its own test gave.
    std::unique_ptr<HttpsTestServer> m_server;

    // What one run left behind: its exit code and its standard output decoded as UTF-8; standard
    // error is not kept.
    struct Run
    {
        int exitCode = -1;
        QString out;
    };

    // Runs the command while this thread keeps serving HTTPS; a first run unless given the config
    // folder of an earlier one.
    Run fetch(const QByteArray& answer, const QTemporaryDir& config = QTemporaryDir())
    {
        // The reply is set before the child starts, so its first request already finds the answer
        // for this run.
        m_server->setReply(u"/latest.json"_s, {200, "application/json", answer});
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The default config is a fresh, empty temporary folder, so a run starts with no stored
        // state; passing the same folder to two runs lets the second see what the first stored.
        environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
        environment.insert(u"ZIBBIT_STORE_LOOKUP_URL"_s, u"https://%1/latest.json"_s.arg(m_server->host()));
        // The child accepts the test server's certificate only through this CA file.
        environment.insert(u"ZIBBIT_CA_FILE"_s, m_certificates.caFile());
        environment.remove(u"QT_QPA_PLATFORM"_s);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZIBBIT_EXECUTABLE), {u"--background-fetch"_s});
        // QTRY_VERIFY_WITH_TIMEOUT spins the event loop while it waits, so the server can answer
        // the child. It is wrapped in a void lambda because on failure the macro returns, which
        // cannot compile inside a function that returns Run.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000); }();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
    }

    // The version and notes as JSON string contents, escapes included.
    static QByteArray release(const QString& version, const QString& notes = u"Faster stickers"_s)
    {
        const QString date = QDateTime::currentDateTimeUtc().addDays(-2).toString(Qt::ISODate);
        return u"{\"version\": \"%1\", \"releaseNotes\": \"%2\", \"releaseDate\": \"%3\"}"_s.arg(version, notes, date)
            .toUtf8();
    }

private slots:
    void initTestCase()
    {
        // Without a session bus no notification server can be registered, so every test would fail
        // later for a less clear reason.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        QVERIFY(m_certificates.isValid());
        m_server = std::make_unique<HttpsTestServer>(m_certificates);
        QVERIFY(m_server->listen());
    }

    void aNewerVersionShowsADesktopNotice()
    {
        RunningNotificationServer running;
        QVERIFY(running.registered);
        // A version far above the app's own, so the check finds an update.
        const Run run = fetch(release(u"99.0.0"_s));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(u"newData"_s), qPrintable(run.out));
        // The notice arrives over D-Bus after the child's request, so the count is polled rather
        // than read once.
        QTRY_COMPARE(running.server.notices().size(), 1);
        QCOMPARE(running.server.notices().first().summary, u"Zibbit Update Available!"_s);
        QCOMPARE(running.server.notices().first().body, u"Faster stickers"_s);
    }

    // What the store answers reaches the terminal with its control characters written out.
    void aHostileAnswerIsPrintedEscaped_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("printed");
        QTest::newRow("escape sequence in the version")
            << uR"(99.0.0\u001b[2J\u001b]0;owned\u0007)"_s << u"Faster stickers"_s
            << uR"(Model 99.0.0\u001b[2J\u001b]0;owned\u0007)"_s;
        QTest::newRow("right-to-left override in the version")
            << uR"(99.0.0\u202egpj.exe)"_s << u"Faster stickers"_s << uR"(Model 99.0.0\u202egpj.exe)"_s;
        QTest::newRow("line break in the version")
            << uR"(99.0.0\r\nnoData)"_s << u"Faster stickers"_s << uR"(Model 99.0.0\u000d\u000anoData)"_s;
        // Only the version line is compared here; the character scan below is what checks that
        // nothing from the notes reached the output raw.
        QTest::newRow("control characters in the notes")
            << u"99.0.0"_s << uR"(\u001b[31mred\u0007\u202e)"_s << u"Model 99.0.0"_s;
    }

    void aHostileAnswerIsPrintedEscaped()
    {
        QFETCH(QString, version);
        QFETCH(QString, notes);
        QFETCH(QString, printed);
        RunningNotificationServer running;
        const Run run = fetch(release(version, notes));
        QCOMPARE(run.exitCode, 0);
        // The printed form must be one whole output line, not just appear somewhere inside one.
        QVERIFY2(run.out.split(u'\n').contains(printed), qPrintable(run.out));
        // Newline is the only control character allowed, and the right-to-left override U+202E
        // must not appear raw anywhere.
        for (const QChar c : run.out)
            QVERIFY2(c == u'\n' || (c.category() != QChar::Other_Control && c != QChar(0x202e)), qPrintable(run.out));
    }

    // Without a notification server nobody was told: the next check finds the update again and
    // tells it once a server runs.
    void anUpdateNobodyWasToldIsToldAtTheNextCheck()
    {
        // Both runs share this config folder, so the second run sees whatever the first one stored
        // after telling nobody.
        const QTemporaryDir config;
        const Run unheard = fetch(release(u"99.0.0"_s), config);
        QCOMPARE(unheard.exitCode, 0);
        QVERIFY2(unheard.out.contains(u"newData"_s), qPrintable(unheard.out));

        RunningNotificationServer running;
        QVERIFY(running.registered);
        const Run told = fetch(release(u"99.0.0"_s), config);
        QCOMPARE(told.exitCode, 0);
        QVERIFY2(told.out.contains(u"newData"_s), qPrintable(told.out));
        QTRY_COMPARE(running.server.notices().size(), 1);
        QCOMPARE(running.server.notices().first().body, u"Faster stickers"_s);
    }

    void theSameVersionIsNoNews()
    {
        RunningNotificationServer running;
        // A version that is not newer than the app's, so the check reports no data and shows no
        // notice.
        const Run run = fetch(release(u"0.0.1"_s));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(u"noData"_s), qPrintable(run.out));
        QVERIFY(running.server.notices().isEmpty());
    }

    void aMalformedAnswerFails()
    {
        RunningNotificationServer running;
        // A truncated JSON answer: the run fails with status 1, says "failed", and shows no
        // notice.
        const Run run = fetch("{\"version\":");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains(u"failed"_s), qPrintable(run.out));
        QVERIFY(running.server.notices().isEmpty());
    }
};

QTEST_MAIN(TestBackgroundFetch)
#include "tst_backgroundfetch.moc"
