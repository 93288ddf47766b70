/*
 * Drives StoreVersionChecker through CurlHttpClient against a local HTTPS server that trusts the
 * test certificates, with the clock fixed at now. check() sets the server's answer, builds a
 * checker for installed version 2.0.0 and waits for its result through awaitUpdateCheck. The cases
 * cover which releases count as updates and of which type, and which answers mean no update or a
 * malformed reply. They also cover skipped versions, and that a reported update is held back for a
 * day.
 */
#include "linux/CurlHttpClient.h"
#include "linux/StoreVersionChecker.h"
#include "support/AwaitUpdateCheck.h"
#include "support/HttpsTestServer.h"
#include "support/MemoryPreferenceStore.h"
#include "support/TestCertificates.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every checker gets this fixed clock, so release ages such as addDays(-1) are exact.
const QDateTime now = QDateTime::fromString(u"2026-12-10T12:00:00Z"_s, Qt::ISODate);

// Builds the reply body with the version and ISO release date, adding releaseNotes only when notes
// is non-null. The text is pasted in unescaped, so notes must hold no quotes or backslashes.
QByteArray release(const QString& version, const QDateTime& date, const char* notes = nullptr)
{
    QByteArray json = "{\"version\": \"" + version.toUtf8() + "\", \"releaseDate\": \""
        + date.toString(Qt::ISODate).toUtf8() + "\"";
    if (notes)
        json += ", \"releaseNotes\": \"" + QByteArray(notes) + "\"";
    return json + "}";
}

} // namespace

// Lets a QTest data column hold the error code.
Q_DECLARE_METATYPE(UpdateCheckError::Code)

// The store look-up against the HTTPS test server: what counts as an update and what does not.
class TestVersionChecker : public QObject
{
    Q_OBJECT

    TestCertificates m_certificates;
    // Created in initTestCase, once the certificates are valid and ZIBBIT_CA_FILE is set.
    std::unique_ptr<HttpsTestServer> m_server;
    std::unique_ptr<CurlHttpClient> m_client;

    // Makes a fresh checker each call and overwrites the server's reply for the same path, so only
    // the store carries state from one check to the next.
    UpdateCheckResult check(
        const QByteArray& answer, MemoryPreferenceStore& store, const QByteArray& type = "application/json")
    {
        m_server->setReply(u"/latest.json"_s, {200, type, answer});
        StoreVersionChecker checker(
            *m_client, QUrl(u"https://%1/latest.json"_s.arg(m_server->host())), u"2.0.0"_s, store, [] { return now; });
        return awaitUpdateCheck(checker);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_certificates.isValid());
        qputenv("ZIBBIT_CA_FILE", m_certificates.caFile().toUtf8());
        m_server = std::make_unique<HttpsTestServer>(m_certificates);
        QVERIFY(m_server->listen());
        m_client = std::make_unique<CurlHttpClient>();
    }

    void aNewerReleaseOutForADayIsAnUpdate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("type");
        QTest::newRow("major") << "3.0"
                               << "major";
        QTest::newRow("minor") << "2.1.0"
                               << "minor";
        QTest::newRow("patch") << "2.0.1"
                               << "patch";
        QTest::newRow("revision") << "2.0.0.7"
                                  << "revision";
    }

    void aNewerReleaseOutForADayIsAnUpdate()
    {
        QFETCH(QString, version);
        QFETCH(QString, type);
        MemoryPreferenceStore store;
        // Exactly 24 hours old is already old enough to be offered.
        const UpdateCheckResult result = check(release(version, now.addDays(-1), "Faster stickers"), store);
        // On failure the checker's own error message is shown.
        QVERIFY2(result, result ? "" : qPrintable(result.error().message));
        QCOMPARE(result->model.version, version);
        QCOMPARE(result->model.releaseNotes, std::optional(u"Faster stickers"_s));
        QCOMPARE(result->updateType, type);
    }

    void absentNotesStayAbsent()
    {
        MemoryPreferenceStore store;
        const UpdateCheckResult result = check(release(u"2.1.0"_s, now.addDays(-2)), store);
        QVERIFY(result);
        // Without releaseNotes the model holds nullopt, not an empty string.
        QCOMPARE(result->model.releaseNotes, std::nullopt);
    }

    void otherAnswersAreNoUpdateOrFailures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<UpdateCheckError::Code>("code");
        using enum UpdateCheckError::Code;
        const QByteArray json = "application/json";
        QTest::newRow("same version") << release(u"2.0.0"_s, now.addDays(-5)) << json << noUpdateAvailable;
        QTest::newRow("older version") << release(u"1.9.9"_s, now.addDays(-5)) << json << noUpdateAvailable;
        // At 23 hours old even a newer version is not yet an update.
        QTest::newRow("released less than a day ago")
            << release(u"2.1.0"_s, now.addSecs(qint64(-23) * 3600)) << json << noUpdateAvailable;
        QTest::newRow("malformed JSON") << QByteArray("{\"version\": \"2.1") << json << malformedAnswer;
        QTest::newRow("no version") << QByteArray("{\"releaseDate\": \"2026-12-01T00:00:00Z\"}") << json
                                    << malformedAnswer;
        // A version that is not numeric counts as malformed, not as merely older.
        QTest::newRow("version not a number") << release(u"latest"_s, now.addDays(-5)) << json << malformedAnswer;
        QTest::newRow("notes not a string")
            << QByteArray("{\"version\": \"2.1.0\", \"releaseDate\": \"2026-12-01T00:00:00Z\", \"releaseNotes\": 7}")
            << json << malformedAnswer;
        // A text/html reply must come back as a transport error, not malformedAnswer.
        QTest::newRow("a web page instead") << QByteArray("<html>") << QByteArray("text/html") << transport;
    }

    void otherAnswersAreNoUpdateOrFailures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, contentType);
        QFETCH(UpdateCheckError::Code, code);
        MemoryPreferenceStore store;
        const UpdateCheckResult result = check(answer, store, contentType);
        QVERIFY(!result);
        QCOMPARE(result.error().code, code);
        // No failing or no-update answer may write the last-report time.
        QVERIFY(!store.contains(QLatin1StringView(StoreVersionChecker::lastReportKey)));
    }

    void aSkippedVersionIsToldApart()
    {
        MemoryPreferenceStore store;
        store.setValue(QLatin1StringView(StoreVersionChecker::skippedVersionKey), u"2.1.0"_s);
        const UpdateCheckResult result = check(release(u"2.1.0"_s, now.addDays(-2)), store);
        QVERIFY(!result);
        QCOMPARE(result.error().code, UpdateCheckError::Code::skipVersionUpdate);
        // The skip blocks only that exact version: 2.2.0 is offered while 2.1.0 is still stored as
        // skipped.
        QVERIFY(check(release(u"2.2.0"_s, now.addDays(-2)), store)); // a later one is told again
    }

    void anUpdateIsReportedAtMostDaily()
    {
        MemoryPreferenceStore store;
        QVERIFY(check(release(u"2.1.0"_s, now.addDays(-2)), store));
        // Found but not told (no notification server): found again at the next check.
        QVERIFY(check(release(u"2.1.0"_s, now.addDays(-2)), store));
        // Finding an update writes no report time; only reported() does.
        QVERIFY(!store.contains(QLatin1StringView(StoreVersionChecker::lastReportKey)));
        // A throwaway checker with an empty URL is enough here, since reported() only stores the
        // report time from its clock.
        StoreVersionChecker(*m_client, QUrl(), u"2.0.0"_s, store, [] { return now; }).reported();
        const UpdateCheckResult again = check(release(u"2.1.0"_s, now.addDays(-2)), store);
        QVERIFY(!again);
        // Within a day of a report, a found update answers recentlyChecked instead.
        QCOMPARE(again.error().code, UpdateCheckError::Code::recentlyChecked);
        // Moving the last report back to exactly one day before now lifts the block, so 24 hours
        // is already long enough.
        store.setValue(QLatin1StringView(StoreVersionChecker::lastReportKey), now.addDays(-1).toSecsSinceEpoch());
        QVERIFY(check(release(u"2.1.0"_s, now.addDays(-2)), store));
    }
};

QTEST_MAIN(TestVersionChecker)
#include "tst_versionchecker.moc"
