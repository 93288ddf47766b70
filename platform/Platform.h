#pragma once

#include "platform/AppBadge.h"
#include "platform/DesktopAppearance.h"
#include "platform/DeviceChassis.h"
#include "platform/HttpClient.h"
#include "platform/Hud.h"
#include "platform/ImageLoader.h"
#include "platform/NotificationCenter.h"
#include "platform/PasteKeystroke.h"
#include "platform/ReviewPrompt.h"
#include "platform/SelectionFeedback.h"
#include "platform/SharedSlot.h"
#include "platform/UrlOpener.h"
#include "platform/VersionChecker.h"

// The platform services that shared code reaches without being handed them. The composition root
// installs the real ones; tests install fakes. Until something is installed the HUD shows nothing,
// the image loader only keeps its coder list, the review prompt never shows, HTTP requests
// fail at once, no URL can be opened, and selections give no tick. Notices are never allowed, the
// badge shows nothing and the version checker finds no update. The chassis is a handset, whose
// window's size picks the phone or the tablet layout; the desktop's appearance has no wishes, and no keys can be typed
// into other windows.
namespace Platform {
Hud& hud();
SharedSlot<Hud>::Scope install(Hud& hud);
ImageLoader& imageLoader();
SharedSlot<ImageLoader>::Scope install(ImageLoader& loader);
ReviewPrompt& reviewPrompt();
SharedSlot<ReviewPrompt>::Scope install(ReviewPrompt& prompt);
HttpClient& httpClient();
SharedSlot<HttpClient>::Scope install(HttpClient& client);
UrlOpener& urlOpener();
SharedSlot<UrlOpener>::Scope install(UrlOpener& opener);
SelectionFeedback& selectionFeedback();
SharedSlot<SelectionFeedback>::Scope install(SelectionFeedback& feedback);
NotificationCenter& notificationCenter();
SharedSlot<NotificationCenter>::Scope install(NotificationCenter& center);
AppBadge& appBadge();
SharedSlot<AppBadge>::Scope install(AppBadge& badge);
VersionChecker& versionChecker();
SharedSlot<VersionChecker>::Scope install(VersionChecker& checker);
DeviceChassis& deviceChassis();
SharedSlot<DeviceChassis>::Scope install(DeviceChassis& chassis);
DesktopAppearance& desktopAppearance();
SharedSlot<DesktopAppearance>::Scope install(DesktopAppearance& appearance);
PasteKeystroke& pasteKeystroke();
SharedSlot<PasteKeystroke>::Scope install(PasteKeystroke& keystroke);
} // namespace Platform
