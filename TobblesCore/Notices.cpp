#include "core/Notices.h"

#include "platform/Hud.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <utility>

namespace {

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
    const QDeadlineTimer deadline(delay);
    onMainThread([deadline, work = std::move(work)] {
        QTimer::singleShot(std::chrono::milliseconds(deadline.remainingTime()), QCoreApplication::instance(), work);
    });
}

} // namespace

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
    onMainThreadAfter(Notices::successDelay,
        [=] { Platform::hud().flash(Hud::Kind::success, title, subtitle, Notices::flashDuration); });
}

void showError(const std::optional<QString>& title, const std::optional<QString>& subtitle)
{
    onMainThreadAfter(
        Notices::errorDelay, [=] { Platform::hud().flash(Hud::Kind::error, title, subtitle, Notices::flashDuration); });
}
