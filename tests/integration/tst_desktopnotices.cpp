/*
 * Runs the update check through the real desktop notification center and launcher badge on the
 * test's private session bus. The Services struct installs them, a scripted version checker and an
 * in-memory data store into shared slots, then renews the shared controller. fetch() runs one
 * background check and returns its results. Each slot watches the bus with dbus-monitor and, where
 * needed, starts a notification server, then reads back what was posted and signalled.
 */
#include "core/DataStore.h"
#include "core/NotificationController.h"
#include "linux/DesktopNotificationCenter.h"
#include "linux/LauncherEntryBadge.h"
#include "platform/Platform.h"
#include "support/FakeNotificationServices.h"
#include "support/MemoryPreferenceStore.h"
#include "support/NotificationServer.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr auto appId = "org.example.ZibbitTest";

// dbus-monitor watching the launcher badge signals on the test's private session bus.
struct BadgeMonitor
{
    BadgeMonitor()
    {
        monitor.start(
            u"dbus-monitor"_s, {u"--session"_s, u"type='signal',interface='com.canonical.Unity.LauncherEntry'"_s});
        started = monitor.waitForStarted() && monitor.waitForReadyRead(); // its own NameAcquired line
    }
    ~BadgeMonitor()
    {
        // Terminates dbus-monitor and waits, so no process outlives the test.
        monitor.terminate();
        monitor.waitForFinished();
    }
    // Waits for output to settle, then reads all of it.
    QString output()
    {
        // Keeps reading until 500 ms pass with nothing new, so late signals are captured.
        while (monitor.waitForReadyRead(500))
            text += QString::fromUtf8(monitor.readAll());
        text += QString::fromUtf8(monitor.readAll());
        return text;
    }
    QProcess monitor;
    QString text;
    bool started = false;
};

// The real desktop services under a fresh shared controller; the store answer is scripted.
struct Services
{
    QList<BackgroundFetchResult> fetch()
    {
        QList<BackgroundFetchResult> results;
        // The callback appends every result it gets. Callers compare the whole list, so exactly
        // one result is expected.
        NotificationController::checkUpdateAvailableInBackground(
            [&](BackgroundFetchResult result) { results.append(result); });
        // One pass of the event loop lets queued work run before the results are returned.
        QCoreApplication::processEvents();
        return results;
    }

    DesktopNotificationCenter center {QString::fromLatin1(appId)};
    LauncherEntryBadge badge {QString::fromLatin1(appId)};
    ScriptedVersionChecker checker;
    MemoryPreferenceStore standard;
    MemoryPreferenceStore suite;
    DataStore store {standard, suite, nullptr, u"1.0"_s};
    // The Scope members come after the objects they install, so the objects exist when installed.
    // Destruction runs in reverse, releasing each scope before its object dies.
    SharedSlot<DataStore>::Scope installedStore = DataStore::install(store);
    SharedSlot<NotificationCenter>::Scope installedCenter = Platform::install(center);
    SharedSlot<AppBadge>::Scope installedBadge = Platform::install(badge);
    SharedSlot<VersionChecker>::Scope installedChecker = Platform::install(checker);
    // A fresh shared controller per Services keeps one slot's approval or denial from carrying
    // into the next.
    SharedSlot<NotificationController>::Scope freshController = NotificationController::renewShared();
};

UpdateFound update(std::optional<QString> notes)
{
    // Builds a checker answer offering version 2.1.0 with the given notes, stamped with the
    // current UTC time.
    return {u"update"_s, u"en"_s, u"minor"_s, {u"2.1.0"_s, std::move(notes), QDateTime::currentDateTimeUtc()}};
}

} // namespace

// Update notices and the badge on a private session bus, as a desktop sees them.
class TestDesktopNotices : public QObject
{
    Q_OBJECT

private slots:
    // Every slot needs a session bus, hence the hint to run under dbus-run-session.
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session"); }

    void anUpdateReachesTheNotificationServerAndTheBadge()
    {
        RunningNotificationServer running;
        QVERIFY(running.registered);
        BadgeMonitor monitor;
        QVERIFY(monitor.started);
        Services services;
        services.checker.answer = update(u"Faster stickers"_s);
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::newData});
        // With a server present, notification permission ends up approved.
        QCOMPARE(NotificationController::shared().state().kind, NotificationController::State::approved);
        QTRY_COMPARE(running.server.notices().size(), 1);
        const NotificationServer::Notice notice = running.server.notices().first();
        QCOMPARE(notice.appName, u"Zibbit"_s);
        QCOMPARE(notice.summary, u"Zibbit Update Available!"_s);
        // The body is the update notes passed in.
        QCOMPARE(notice.body, u"Faster stickers"_s);
        QCOMPARE(notice.hints.value(u"desktop-entry"_s).toString(), QString::fromLatin1(appId));
        const QString seen = monitor.output();
        QVERIFY2(seen.contains(u"member=Update"_s), qPrintable(seen));
        QVERIFY2(seen.contains(u"string \"application://org.example.ZibbitTest.desktop\""_s), qPrintable(seen));
        // The badge count is 1 and its visible flag true.
        QVERIFY2(seen.contains(u"int64 1"_s), qPrintable(seen));
        QVERIFY2(seen.contains(u"boolean true"_s), qPrintable(seen));
    }

    void noUpdateClearsTheBadge()
    {
        RunningNotificationServer running;
        BadgeMonitor monitor;
        QVERIFY(monitor.started);
        Services services;
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::noData});
        const QString seen = monitor.output();
        // With no update, the badge is signalled with count 0 and hidden.
        QVERIFY2(seen.contains(u"int64 0"_s), qPrintable(seen));
        QVERIFY2(seen.contains(u"boolean false"_s), qPrintable(seen));
        QVERIFY(running.server.notices().isEmpty());
    }

    void withoutANotificationServerNothingIsPostedOrBadged()
    {
        BadgeMonitor monitor;
        QVERIFY(monitor.started);
        Services services;
        services.checker.answer = update(std::nullopt);
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::newData});
        // Without a notification server the permission ends up denied, yet the fetch still reports
        // newData.
        QCOMPARE(NotificationController::shared().state().kind, NotificationController::State::denied);
        QVERIFY(!monitor.output().contains(u"member=Update"_s));
        // The store records no notified version when nothing could be posted.
        QCOMPARE(services.store.latestVersionUpdateNotified.get(), std::nullopt);
    }
};

QTEST_MAIN(TestDesktopNotices)
#include "tst_desktopnotices.moc"
