#include "core/Notices.h"

#include "platform/Hud.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

} // namespace

void Notices::setDelays(Delays delays)
{
    currentDelays().success = delays.success.count();
    currentDelays().error = delays.error.count();
}

void showProgress()
{
    onMainThread([] { Platform::hud().showProgress(); });
}

void hideProgress()
{
    onMainThread([] {
        if (Platform::hud().isVisible())
            Platform::hud().hide();
    });
}

void showSuccess(const std::optional<QString>& title, const std::optional<QString>& subtitle)
{
    onMainThreadAfter(std::chrono::milliseconds(currentDelays().success),
        [=] { Platform::hud().flash(Hud::Kind::success, title, subtitle, Notices::flashDuration); });
}

void showError(const std::optional<QString>& title, const std::optional<QString>& subtitle)
{
    onMainThreadAfter(std::chrono::milliseconds(currentDelays().error),
        [=] { Platform::hud().flash(Hud::Kind::error, title, subtitle, Notices::flashDuration); });
}
