#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <optional>

// Transient notices drawn by the HUD. Callable from any thread; the work runs on the main thread.
namespace Notices {
inline constexpr std::chrono::milliseconds successDelay {333};
inline constexpr std::chrono::milliseconds errorDelay {555};
inline constexpr std::chrono::milliseconds flashDuration {2200};

// How long success and error flashes wait. A command prints its outcome as soon as it is known,
// so command-line runs set both to zero; a zero delay keeps the order in which notices were asked.
struct Delays
{
    std::chrono::milliseconds success = successDelay;
    std::chrono::milliseconds error = errorDelay;
};
void setDelays(Delays delays);
} // namespace Notices

// The progress notice for one piece of work. Hiding takes it down only when no other work still
// holds it and no flash has replaced it, so overlapping work never cuts another's notice short.
using ProgressToken = quint64;
[[nodiscard]] ProgressToken showProgress();
void hideProgress(ProgressToken token);
void showSuccess(
    const std::optional<QString>& title = std::nullopt, const std::optional<QString>& subtitle = std::nullopt);
void showError(
    const std::optional<QString>& title = std::nullopt, const std::optional<QString>& subtitle = std::nullopt);
