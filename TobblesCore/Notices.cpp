#include "core/Notices.h"

#include "platform/Hud.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <utility>

namespace {

// Read from any thread that asks for a notice.
struct SharedDelays
{
    std::atomic<std::chrono::milliseconds::rep> success {Notices::successDelay.count()};
    std::atomic<std::chrono::milliseconds::rep> error {Notices::errorDelay.count()};
};

SharedDelays& currentDelays()
{
    static SharedDelays current;
    return current;
}

// Which pieces of work hold the progress notice, and whether the HUD still shows it (a flash
// replaces it). Main thread only.
struct ProgressHolders
{
    QSet<ProgressToken> tokens;
    bool shown = false;
};

ProgressHolders& progressHolders()
{
    static ProgressHolders holders;
    return holders;
}

std::atomic<ProgressToken> lastToken {0};

template <typename Work>
void onMainThread(Work&& work)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::forward<Work>(work), Qt::QueuedConnection);
}

// The delay counts from the call, whichever thread it came from: timers only run on threads
// with an event loop, so the remaining time is scheduled once the work reaches the main thread.
template <typename Work>
void onMainThreadAfter(std::chrono::milliseconds delay, Work work)
{
    if (delay.count() <= 0)
        return onMainThread(std::move(work));
    const QDeadlineTimer deadline(delay);
    onMainThread([deadline, work = std::move(work)] {
        QTimer::singleShot(std::chrono::milliseconds(deadline.remainingTime()), QCoreApplication::instance(), work);
    });
}

// A flash replaces whatever the HUD shows, the progress notice included.
void flash(Hud::Kind kind, const std::optional<QString>& title, const std::optional<QString>& subtitle)
{
    progressHolders().shown = false;
    Platform::hud().flash(kind, title, subtitle, Notices::flashDuration);
}

} // namespace

void Notices::setDelays(Delays delays)
{
    currentDelays().success = delays.success.count();
    currentDelays().error = delays.error.count();
}

ProgressToken showProgress()
{
    const ProgressToken token = ++lastToken;
    onMainThread([token] {
        progressHolders().tokens.insert(token);
        progressHolders().shown = true;
        Platform::hud().showProgress();
    });
    return token;
}

void hideProgress(ProgressToken token)
{
    onMainThread([token] {
        ProgressHolders& holders = progressHolders();
        holders.tokens.remove(token);
        if (!holders.tokens.isEmpty() || !holders.shown)
            return;
        holders.shown = false;
        if (Platform::hud().isVisible())
            Platform::hud().hide();
    });
}

void showSuccess(const std::optional<QString>& title, const std::optional<QString>& subtitle)
{
    onMainThreadAfter(
        std::chrono::milliseconds(currentDelays().success), [=] { flash(Hud::Kind::success, title, subtitle); });
}

void showError(const std::optional<QString>& title, const std::optional<QString>& subtitle)
{
    onMainThreadAfter(
        std::chrono::milliseconds(currentDelays().error), [=] { flash(Hud::Kind::error, title, subtitle); });
}
