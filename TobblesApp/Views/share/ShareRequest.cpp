/*
 * Carries out a share asked from outside the window. It checks the service and the tobble, clears
 * the window down to its root screen, publishes the tobble's selection and expects the share
 * screen on top, then chooses the service on that screen's grid. Each failure returns a
 * ShareRefusal code with a translated reason instead of a description.
 */
#include "views/share/ShareRequest.h"

#include "core/AppEvents.h"
#include "core/Tobbles.h"
#include "sharing/SharingManager.h"
#include "views/kit/NavigationController.h"
#include "views/kit/SheetView.h"
#include "views/share/ShareViewController.h"
#include "views/share/SharingCollectionViewController.h"

#include <QCoreApplication>

namespace {
// Back to the main screen with nothing over it, where a tap on a tobble starts.
void clearWindow(NavigationController& navigation)
{
    // findChildren searches the whole window, so every visible sheet is dismissed, not only those
    // of the navigation stack.
    for (SheetView* sheet : navigation.window()->findChildren<SheetView*>()) {
        if (sheet->isVisible())
            sheet->dismiss();
    }
    // Pops without animation until only the root screen is left.
    while (navigation.viewControllers().size() > 1)
        navigation.popViewController(false);
}
} // namespace

std::expected<QString, ShareRefusal> ShareRequest::perform(
    NavigationController& navigation, const QString& tobbleName, const QString& service)
{
    using enum ShareRefusal::Code;
    const auto chosen = SharingServices::fromCaseName(service);
    // A case name that parses but is not among the manager's current services is refused just like
    // an unknown name.
    if (!chosen || !sharingManager().sharingServices().contains(*chosen))
        return std::unexpected(ShareRefusal {notOffered,
            QCoreApplication::translate("ShareRequest", "Zibbit offers no %1 on this desktop").arg(service)});
    const auto tobble = tobbles().tobble(tobbleName);
    if (!tobble)
        return std::unexpected(ShareRefusal {
            unknownTobble, QCoreApplication::translate("ShareRequest", "there is no tobble named %1").arg(tobbleName)});
    // The window is cleared only after both checks pass, so a refused request leaves it as it was.
    clearWindow(navigation);
    AppEvents::publishTobbleSelected(*tobble);
    auto* screen = qobject_cast<ShareViewController*>(navigation.topViewController());
    if (!screen || !screen->sharingServiceViewController)
        return std::unexpected(ShareRefusal {
            noShareScreen, QCoreApplication::translate("ShareRequest", "Zibbit could not show the share screen")});
    // Not awaited, as a tap's share is not: it goes on in the window after this answer.
    screen->sharingServiceViewController->didSelectSharingService(*chosen);
    return QCoreApplication::translate("ShareRequest", "Zibbit shows the share screen of %1 and chooses %2")
        .arg(tobbleName, service);
}
