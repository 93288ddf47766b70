/*
 * Tells the user about a newer version found by the platform's version checker, through a badge
 * count and a posted notice. The controller is made lazily through a SharedSlot, bound to the
 * platform's notification center and app badge, and its constructor starts authorization at once.
 * authorize moves State forward by reading the center's settings, and asks for permission when
 * none was decided. apply then records which of alerts, badges and sounds are allowed and runs the
 * given continuation. setBadge and notifyUpdate act only through that continuation.
 * checkUpdateAvailableInBackground turns the checker's answer into a badge, a notice and a
 * BackgroundFetchResult.
 */
#include "core/NotificationController.h"

#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/PrintableText.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QUuid>

#include <cstdio>

namespace {

const QStringList& defaultNoticeBodies()
{
    // Built and translated once, on the first call; it holds the single default body, so the
    // random pick below always lands on it.
    static const QStringList bodies {NotificationController::tr(NotificationController::defaultNoticeBody)};
    return bodies;
}

SharedSlot<NotificationController>& sharedSlot()
{
    static SharedSlot<NotificationController> slot(
        [] { return std::make_unique<NotificationController>(Platform::notificationCenter(), Platform::appBadge()); });
    return slot;
}

// Plain diagnostics for whoever runs the check, as the checker reports it; what the store answered
// may hold anything, so control characters are written out.
void printLine(const QString& line)
{
    // Characters that would move the cursor or reorder the line are printed as escapes, and each
    // line is flushed so it is not held in a buffer.
    std::fprintf(stdout, "%s\n", qPrintable(PrintableText::escaped(line)));
    std::fflush(stdout);
}

} // namespace

NotificationController::NotificationController(NotificationCenter& center, AppBadge& badge)
    : m_center(center)
    , m_badge(badge)
{
    // The continuation does nothing: the call only moves the state out of notDetermined and loads
    // the enabled flags before the first real request arrives.
    authorize([] {});
}

NotificationController& NotificationController::shared()
{
    return sharedSlot().get();
}

SharedSlot<NotificationController>::Scope NotificationController::renewShared()
{
    return sharedSlot().renew();
}

void NotificationController::authorize(const std::function<void()>& then)
{
    // The center answers asynchronously, and the controller may be destroyed by then; every
    // handler checks this pointer and then does nothing.
    const QPointer<NotificationController> self(this);
    switch (m_state.kind) {
    case State::approved:
        // Runs at once, with the flags from the last settings read; no new read is made in this
        // state.
        then();
        return;
    case State::notDetermined:
        m_center.getNotificationSettings([self, then](const NotificationSettings& settings) {
            if (!self)
                return;
            // Already decided elsewhere: apply the settings without asking the user.
            if (settings.authorizationStatus != NotificationAuthorization::notDetermined)
                return self->apply(settings, then);
            self->m_center.requestAuthorization(
                true, true, false, [self, settings, then](const NotificationAnswer& answer) {
                    if (!self)
                        return;
                    if (!answer) {
                        log().error([&] { return answer.error().message; }, LogSite("_authorize(then:)"));
                        // Once in error, every later authorize returns without running its
                        // continuation.
                        self->m_state = {State::error, answer.error().message};
                        return;
                    }
                    // Whether the user granted it shows in the settings read next time.
                    self->m_state = {State::determined, {}};
                    // These are the settings read before the request, still notDetermined, so
                    // apply leaves the state determined, copies their flags and runs then.
                    self->apply(settings, then);
                });
        });
        return;
    case State::determined:
    // Both states read the settings again on each call, so a permission granted later moves the
    // state to approved.
    case State::denied: // the desktop denies while no notification server runs: not now, not never
        m_center.getNotificationSettings([self, then](const NotificationSettings& settings) {
            if (self)
                self->apply(settings, then);
        });
        return;
    case State::error:
        return;
    }
}

void NotificationController::apply(const NotificationSettings& settings, const std::function<void()>& then)
{
    switch (settings.authorizationStatus) {
    case NotificationAuthorization::denied:
        m_state = {State::denied, {}};
        // Denied leaves the flags as they were and never runs the continuation.
        return;
    case NotificationAuthorization::authorized:
    case NotificationAuthorization::provisional:
        m_state = {State::approved, {}};
        break;
    case NotificationAuthorization::notDetermined:
        break;
    }
    m_alertEnabled = settings.alertEnabled;
    m_badgeEnabled = settings.badgeEnabled;
    m_soundEnabled = settings.soundEnabled;
    then();
}

void NotificationController::setBadge(int number)
{
    authorize([self = QPointer(this), number] {
        if (self)
            self->showBadge(number);
    });
}

void NotificationController::showBadge(int number)
{
    // Queued, so the count is set on a later event-loop pass rather than inside the center's
    // handler.
    if (!m_badgeEnabled)
        return;
    QMetaObject::invokeMethod(
        this, [this, number] { m_badge.setCount(number); }, Qt::QueuedConnection);
}

// Authorizing first reads the settings again where they may have changed, so alerts allowed since
// the last check count.
void NotificationController::notifyUpdate(const QString& version, const std::optional<QString>& releaseNotes)
{
    authorize([self = QPointer(this), version, releaseNotes] {
        if (!self || !self->m_alertEnabled)
            return;
        // The notice is posted before the version is stored and reported.
        self->postUpdateNotice(releaseNotes);
        // Only an update told counts as told: without a notice it is found again at the next check.
        DataStore::shared().latestVersionUpdateNotified.set(version);
        Platform::versionChecker().reported();
    });
}

void NotificationController::postUpdateNotice(const std::optional<QString>& body)
{
    const QStringList& bodies = defaultNoticeBodies();
    // Fallback for an empty list; release notes, when given, win over both.
    QString text = tr(defaultNoticeBody);
    if (body)
        text = *body;
    else if (!bodies.isEmpty())
        text = bodies.at(QRandomGenerator::global()->bounded(bodies.size()));
    NotificationContent content {tr("Zibbit Update Available!"), text, QStringLiteral("alarm"),
        {{QStringLiteral("customData"), QStringLiteral("YOWZ!")}}, true};
    // A fresh uppercase UUID identifies each notice, so two notices never share an identifier.
    m_center.add({QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), std::move(content)});
}

void NotificationController::checkUpdateAvailableInBackground(
    std::function<void(BackgroundFetchResult)> completionHandler)
{
    // Taken at call time; if the controller is gone by the time the check answers, the badge and
    // notice are skipped but the handler still hears the result.
    const QPointer<NotificationController> controller(&shared());
    const auto done = [controller, completionHandler = std::move(completionHandler)](const UpdateCheckResult& result) {
        if (result) {
            printLine(u"AlertAction " % result->alertAction);
            printLine(u"Localization " % result->localization);
            printLine(u"Model " % result->model.version);
            printLine(u"UpdateType " % result->updateType);
            log().info([] { return QStringLiteral(".success: prompt for updates"); },
                LogSite("checkUpdateAvailableInBackground(completionHandler:)"));
            if (controller) {
                controller->setBadge(1);
                controller->notifyUpdate(result->model.version, result->model.releaseNotes);
            }
            return completionHandler(BackgroundFetchResult::newData);
        }
        printLine(result.error().message);
        // Only a confirmed "nothing new" clears the badge; a recent check, a bad answer or a
        // transport error report failed and leave the badge as it was.
        switch (result.error().code) {
        case UpdateCheckError::Code::noUpdateAvailable:
        case UpdateCheckError::Code::skipVersionUpdate:
            if (controller)
                controller->setBadge(0);
            return completionHandler(BackgroundFetchResult::noData);
        case UpdateCheckError::Code::recentlyChecked:
        case UpdateCheckError::Code::malformedAnswer:
        case UpdateCheckError::Code::transport:
            return completionHandler(BackgroundFetchResult::failed);
        }
    };
    Platform::versionChecker().checkNow(UpdateCheckRules {}, done);
}
