#pragma once

#include "platform/ShareRefusal.h"

#include <QString>

#include <expected>

class NavigationController;

// A share asked of the window from outside it (`zibbit send` hands over the services that need a
// screen): the tobble's share screen comes up over the main screen and the service is chosen on it,
// as the user would tap it; open sheets and pushed screens make way first.
namespace ShareRequest {

// Checks the tobble against the catalog and the service (its case name) against the ones this
// desktop offers, then shows and chooses. What the window shows, or why it does not.
std::expected<QString, ShareRefusal> perform(
    NavigationController& navigation, const QString& tobbleName, const QString& service);

} // namespace ShareRequest
