/*
 * Tests NotificationController against fake notification, badge and version-check services and an
 * in-memory DataStore. Services builds the fakes, installs each into its shared slot, and renews
 * the shared controller in its last member. Because members are built in declaration order and
 * destroyed in reverse, the renewed controller is torn down first and the fakes last. Tests adjust
 * fields of the fake center or checker after constructing Services and before first calling
 * NotificationController::shared(). They then check permission handling, how each checker answer
 * maps to a BackgroundFetchResult, the posted notice's content, badge counts, and the version
 * recorded in the store.
 */
#include "core/DataStore.h"
#include "core/NotificationController.h"
#include "platform/Platform.h"
#include "support/FakeNotificationServices.h"
#include "support/MemoryPreferenceStore.h"
#include "support/RecordingLogSink.h"

#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

using Kind = NotificationController::State::Kind;

// The platform services a fresh shared controller is made over, and the data store it records in.
struct Services
{
    // The settings are set in the body, which runs after every member, including the renewed
    // controller slot, is initialized.
    explicit Services(NotificationSettings settings) { center.settings = settings; }
    // Collects every result the completion reports, so a test can check that it was called exactly
    // once.
    QList<BackgroundFetchResult> fetch()
    {
        QList<BackgroundFetchResult> results;
        NotificationController::checkUpdateAvailableInBackground(
            [&](BackgroundFetchResult result) { results.append(result); });
        // Without this pass the badge count would not yet be recorded when the caller checks it.
        QCoreApplication::processEvents(); // the badge changes on the next turn
        return results;
    }

    FakeNotificationCenter center;
    RecordingAppBadge badge;
    ScriptedVersionChecker checker;
    MemoryPreferenceStore standard;
    MemoryPreferenceStore suite;
    // Both preference stores are in memory. The null third argument and version "1.0" are passed
    // through unchanged.
    DataStore store {standard, suite, nullptr, u"1.0"_s};
    // These scopes are declared after the fakes they install, so they end before those fakes are
    // destroyed.
    SharedSlot<DataStore>::Scope installedStore = DataStore::install(store);
    SharedSlot<NotificationCenter>::Scope installedCenter = Platform::install(center);
    SharedSlot<AppBadge>::Scope installedBadge = Platform::install(badge);
    SharedSlot<VersionChecker>::Scope installedChecker = Platform::install(checker);
    SharedSlot<NotificationController>::Scope freshController = NotificationController::renewShared();
};

// The fields are authorization, alert, badge and sound; sound stays off here.
NotificationSettings allowed(bool alert, bool badge)
{
    return {NotificationAuthorization::authorized, alert, badge, false};
}

// Version 2.1.0, released three days ago, with the given release notes.
UpdateFound update(std::optional<QString> notes)
{
    return {
        u"update"_s, u"en"_s, u"minor"_s, {u"2.1.0"_s, std::move(notes), QDateTime::currentDateTimeUtc().addDays(-3)}};
}

} // namespace

// Registers the enums so they can be QTest data columns.
Q_DECLARE_METATYPE(NotificationAuthorization)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(UpdateCheckError::Code)

class TestNotificationController : public QObject
{
    Q_OBJECT

private slots:
    void makingTheControllerSettlesThePermission_data()
    {
        QTest::addColumn<NotificationAuthorization>("status");
        QTest::addColumn<bool>("requestFails");
        QTest::addColumn<Kind>("state");
        QTest::addColumn<bool>("flagsApplied");
        QTest::addColumn<bool>("laterFollowUpRuns");
        using enum NotificationAuthorization;
        // Only the unanswered status triggers a request. After it, the state is determined and the
        // flags apply.
        QTest::newRow("not asked yet: asks, then determined")
            << notDetermined << false << Kind::determined << true << true;
        // A failed request leaves an error state with every flag off, and later follow-ups do not
        // run.
        QTest::newRow("not asked yet, the request fails") << notDetermined << true << Kind::error << false << false;
        QTest::newRow("denied") << denied << false << Kind::denied << false << false;
        QTest::newRow("authorized") << authorized << false << Kind::approved << true << true;
        QTest::newRow("provisional") << provisional << false << Kind::approved << true << true;
    }

    void makingTheControllerSettlesThePermission()
    {
        QFETCH(NotificationAuthorization, status);
        QFETCH(bool, requestFails);
        QFETCH(Kind, state);
        QFETCH(bool, flagsApplied);
        QFETCH(bool, laterFollowUpRuns);
        // Captures error-level log entries for the failure row.
        ScopedLogRecorder recorder(LogLevel::error);
        // Every flag is on, so flagsApplied shows whether the controller took them from the
        // settings at all.
        Services services({status, true, true, true});
        if (requestFails)
            services.center.requestAnswer = std::unexpected(
                NotificationError {NotificationError::Code::unavailable, u"The operation couldn't be completed."_s});

        NotificationController& controller = NotificationController::shared();
        QCOMPARE(controller.state().kind, state);
        QCOMPARE(controller.alertEnabled(), flagsApplied);
        QCOMPARE(controller.badgeEnabled(), flagsApplied);
        QCOMPARE(controller.soundEnabled(), flagsApplied);
        // Only a status nobody has answered yet asks: alerts and badges, no sound.
        const QList<QList<bool>> asked = status == NotificationAuthorization::notDetermined
            ? QList<QList<bool>> {{true, true, false}}
            : QList<QList<bool>> {};
        QCOMPARE(services.center.requests, asked);
        if (requestFails) {
            QCOMPARE(controller.state().errorDescription, u"The operation couldn't be completed."_s);
            QCOMPARE(recorder.messages(), QStringList {u"The operation couldn't be completed."_s});
            // The logged function name is compared exactly as the controller writes it.
            QCOMPARE(recorder.sink().entries().first().function, u"_authorize(then:)"_s);
        }

        bool ran = false;
        // A later authorize runs its follow-up only in the determined and approved states, and
        // never sends a second request.
        controller.authorize([&] { ran = true; });
        QCOMPARE(ran, laterFollowUpRuns);
        QCOMPARE(services.center.requests, asked); // never asked twice
    }

    // With alerts off, the fetch still reports newData and sets the badge to 1. It posts nothing,
    // leaves the notified version unset and makes no checker report.
    void alertsDisabledPostsAndRecordsNothingButBadges()
    {
        Services services(allowed(false, true));
        services.checker.answer = update(u"Faster stickers"_s);
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::newData});
        QVERIFY(services.center.added.isEmpty());
        QCOMPARE(services.badge.counts, QList {1});
        QCOMPARE(services.store.latestVersionUpdateNotified.get(), std::nullopt);
        QCOMPARE(services.checker.reports, 0);
    }

    void theNoticeCarriesTheReleaseNotes_data()
    {
        QTest::addColumn<std::optional<QString>>("notes");
        QTest::addColumn<QString>("body");
        QTest::newRow("absent notes: the default body")
            << std::optional<QString>() << u"Get ready! New Zibbit update is now available!"_s;
        // An empty string is kept as the body and is not replaced by the default.
        QTest::newRow("empty notes are used as they are") << std::optional<QString>(u""_s) << u""_s;
        QTest::newRow("notes") << std::optional<QString>(u"Faster stickers"_s) << u"Faster stickers"_s;
    }

    void theNoticeCarriesTheReleaseNotes()
    {
        QFETCH(std::optional<QString>, notes);
        QFETCH(QString, body);
        Services services(allowed(true, false));
        services.checker.answer = update(notes);
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::newData});
        QCOMPARE(services.center.added.size(), 1);
        const NotificationRequest& notice = services.center.added.first();
        QCOMPARE(notice.content.title, u"Zibbit Update Available!"_s);
        QCOMPARE(notice.content.body, body);
        QCOMPARE(notice.content.categoryIdentifier, u"alarm"_s);
        // userInfo must hold exactly this single key.
        QCOMPARE(notice.content.userInfo, (QVariantMap {{u"customData"_s, u"YOWZ!"_s}}));
        QVERIFY(notice.content.defaultSound);
        // The identifier must parse as a UUID.
        QVERIFY(!QUuid::fromString(notice.identifier).isNull());
        QVERIFY(services.badge.counts.isEmpty()); // badges are not allowed
        // Posting records 2.1.0 as the last notified version and reports once to the checker.
        QCOMPARE(services.store.latestVersionUpdateNotified.get(), std::optional(u"2.1.0"_s));
        QCOMPARE(services.checker.reports, 1);
    }

    void eachNoticeHasItsOwnIdentifier()
    {
        Services services(allowed(true, true));
        // Two posts with no notes must still get distinct identifiers.
        NotificationController::shared().postUpdateNotice(std::nullopt);
        NotificationController::shared().postUpdateNotice(std::nullopt);
        QCOMPARE(services.center.added.size(), 2);
        QVERIFY(services.center.added[0].identifier != services.center.added[1].identifier);
    }

    void theCheckerAnswerDecidesTheFetchResult_data()
    {
        QTest::addColumn<UpdateCheckError::Code>("failure");
        QTest::addColumn<BackgroundFetchResult>("result");
        QTest::addColumn<QList<int>>("badges");
        using enum UpdateCheckError::Code;
        // "No update" and "skipped version" report noData and clear the badge to 0. Every other
        // error reports failed and leaves the badge alone.
        QTest::newRow("no update: badge cleared") << noUpdateAvailable << BackgroundFetchResult::noData << QList {0};
        QTest::newRow("skipped version: badge cleared")
            << skipVersionUpdate << BackgroundFetchResult::noData << QList {0};
        QTest::newRow("malformed answer: badge kept")
            << malformedAnswer << BackgroundFetchResult::failed << QList<int>();
        QTest::newRow("network failure: badge kept") << transport << BackgroundFetchResult::failed << QList<int>();
        QTest::newRow("checked too recently: badge kept")
            << recentlyChecked << BackgroundFetchResult::failed << QList<int>();
    }

    void theCheckerAnswerDecidesTheFetchResult()
    {
        QFETCH(UpdateCheckError::Code, failure);
        QFETCH(BackgroundFetchResult, result);
        QFETCH(QList<int>, badges);
        Services services(allowed(true, true));
        // Every row fails the check with the same reason text, so only the code decides the
        // outcome.
        services.checker.answer = std::unexpected(UpdateCheckError {failure, u"reason"_s});
        QCOMPARE(services.fetch(), QList {result});
        QCOMPARE(services.badge.counts, badges);
        QVERIFY(services.center.added.isEmpty());
    }

    void theCheckerIsAskedWithTheReleaseAgeAndDailyRules()
    {
        Services services(allowed(true, true));
        // The checker's answer is left unset here; only the rules it was asked with are checked.
        services.fetch();
        QCOMPARE(services.checker.asked.size(), 1);
        const UpdateCheckRules rules = services.checker.asked.first();
        // Asked with daysSinceRelease 1, on a daily schedule, and without the checker's own alert.
        QCOMPARE(rules.daysSinceRelease, 1);
        QCOMPARE(rules.frequency, UpdateCheckRules::Frequency::daily);
        QVERIFY(!rules.showsAlert);
    }

    // No notification server at one check is "not now": the next check asks again, and tells.
    void aCheckWithoutAServerLeavesTheNextOneFree()
    {
        // Denied with every flag off stands for no notification server. The fetch still reports
        // newData but posts nothing.
        Services services({NotificationAuthorization::denied, false, false, false});
        services.checker.answer = update(u"Faster stickers"_s);
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::newData});
        QVERIFY(services.center.added.isEmpty());

        // Once the settings allow, the next fetch posts, badges, records 2.1.0 and leaves the
        // controller approved.
        services.center.settings = allowed(true, true); // the server has started
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::newData});
        QCOMPARE(services.center.added.size(), 1);
        QCOMPARE(services.center.added.first().content.body, u"Faster stickers"_s);
        QCOMPARE(services.badge.counts, QList {1});
        QCOMPARE(services.store.latestVersionUpdateNotified.get(), u"2.1.0"_s);
        QCOMPARE(NotificationController::shared().state().kind, Kind::approved);
    }

    void aDeniedPermissionNeitherBadgesNorPosts()
    {
        // A denial overrides alert and badge flags that are on.
        Services services({NotificationAuthorization::denied, true, true, false});
        services.checker.answer = update(std::nullopt);
        QCOMPARE(services.fetch(), QList {BackgroundFetchResult::newData});
        QVERIFY(services.badge.counts.isEmpty());
        QVERIFY(services.center.added.isEmpty());
        QCOMPARE(services.store.latestVersionUpdateNotified.get(), std::nullopt);
        QCOMPARE(services.checker.reports, 0); // nobody was told
    }
};

QTEST_MAIN(TestNotificationController)
#include "tst_notificationcontroller.moc"
