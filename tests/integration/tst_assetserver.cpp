/*
 * Integration tests that run the asset server script as a local HTTPS release store and check the
 * update checker and the app against it. initTestCase starts the server on a free port with
 * temporary tree and state directories and exports the path of its ca.pem in an environment
 * variable; each test publishes a version with the script's release command, then checks. check
 * builds a fresh checker with an empty in-memory preference store, so no skipped version or
 * earlier report affects the result. The last test runs the app's background fetch and expects one
 * desktop notice.
 */
#include "core/ZibbitConfig.h"
#include "linux/CurlHttpClient.h"
#include "linux/StoreVersionChecker.h"
#include "support/AwaitUpdateCheck.h"
#include "support/MemoryPreferenceStore.h"
#include "support/NotificationServer.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Makes the error code usable as a Qt meta-type.
Q_DECLARE_METATYPE(UpdateCheckError::Code)

// The development asset server that `scripts/run` starts, as the app's update check meets it: its
// answer to the store's latest-release look-up, for this build's version and for a newer one.
class TestAssetServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tree;
    QTemporaryDir m_state;
    QString m_port;

    QUrl lookup() const { return {u"https://tobbles.localhost:%1/latest.json"_s.arg(m_port)}; }

    // Returns the script's exit status: 0 when the version was published, 2 when it was refused.
    static int release(const QString& state, const QString& version)
    {
        return QProcess::execute(QStringLiteral(ASSET_SERVER), {u"release"_s, state, version});
    }

    UpdateCheckResult check()
    {
        CurlHttpClient http;
        MemoryPreferenceStore store;
        StoreVersionChecker checker(http, lookup(), QLatin1StringView(ZibbitConfig::version), store);
        return awaitUpdateCheck(checker);
    }

private slots:
    void initTestCase()
    {
        QTcpServer probe; // a free port
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        m_port = QString::number(probe.serverPort());
        // Closed so the asset server can bind the same port.
        probe.close();
        QCOMPARE(
            QProcess::execute(QStringLiteral(ASSET_SERVER), {u"start"_s, m_tree.path(), m_port, m_state.path()}), 0);
        qputenv("ZIBBIT_CA_FILE", m_state.filePath(u"ca.pem"_s).toUtf8());
    }

    void cleanupTestCase() { QProcess::execute(QStringLiteral(ASSET_SERVER), {u"stop"_s, m_state.path()}); }

    void thisBuildsVersionIsNoUpdate()
    {
        QCOMPARE(release(m_state.path(), QLatin1StringView(ZibbitConfig::version)), 0);
        const UpdateCheckResult result = check();
        // An equal version is not newer, so the checker answers noUpdateAvailable.
        QVERIFY2(!result, "the current version was taken for an update");
        QCOMPARE(result.error().code, UpdateCheckError::Code::noUpdateAvailable);
    }

    // Released long enough ago to be told at once.
    void aNewerVersionIsAnUpdateWithNotes()
    {
        QCOMPARE(release(m_state.path(), u"99.1"_s), 0);
        const UpdateCheckResult result = check();
        QVERIFY2(result, result ? "" : qPrintable(result.error().message));
        QCOMPARE(result->model.version, u"99.1"_s);
        // Expects the notes the server publishes to name the version.
        QVERIFY(result->model.releaseNotes && result->model.releaseNotes->contains(u"99.1"_s));
    }

    void aVersionThatIsNotNumbersIsRefused_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("a word") << u"latest"_s;
        // Text that would close the version string and add a releaseDate field if written into the
        // JSON unescaped.
        QTest::newRow("JSON inside") << u"9\", \"releaseDate\": \"2000-01-01T00:00:00Z"_s;
        QTest::newRow("empty") << QString();
    }

    void aVersionThatIsNotNumbersIsRefused()
    {
        QFETCH(QString, version);
        QCOMPARE(release(m_state.path(), u"98.0"_s), 0);
        // Each of these values is refused with status 2, and the release published just before
        // stays the latest.
        QCOMPARE(release(m_state.path(), version), 2);
        const UpdateCheckResult result = check(); // the answer before stays
        QVERIFY(result);
        QCOMPARE(result->model.version, u"98.0"_s);
    }

    // What `ZIBBIT_DEV_LATEST_VERSION=… scripts/run --background-fetch` shows.
    void aNewerVersionReachesTheDesktopAsANotice()
    {
        // Notices travel over the session bus, so the test needs one.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        RunningNotificationServer running;
        QVERIFY(running.registered);
        QCOMPARE(release(m_state.path(), u"99.2"_s), 0);
        const QTemporaryDir config;
        QProcess fetch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The app gets an empty configuration directory and this server's lookup address through
        // its environment.
        environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
        environment.insert(u"ZIBBIT_STORE_LOOKUP_URL"_s, lookup().toString());
        fetch.setProcessEnvironment(environment);
        fetch.start(QStringLiteral(ZIBBIT_EXECUTABLE), {u"--background-fetch"_s});
        QVERIFY(fetch.waitForFinished(30000));
        QVERIFY2(fetch.exitCode() == 0, fetch.readAllStandardError().constData());
        // Polls until the notice has reached the test's server over the bus.
        QTRY_COMPARE(running.server.notices().size(), 1);
        QCOMPARE(running.server.notices().first().body, u"Zibbit 99.2, announced by the local asset server."_s);
    }
};

QTEST_MAIN(TestAssetServer)
#include "tst_assetserver.moc"
