#pragma once

#include "platform/SharedSlot.h"

#include <QString>

class Storyboard;

// The app's "Main" screen layout: its scenes by identifier.
namespace MainStoryboard {
Storyboard& shared();
// A test installs its own board in its place.
SharedSlot<Storyboard>::Scope install(Storyboard& board);
// The board of that name in the app's resources; null for a name it does not have.
Storyboard* named(const QString& name);
} // namespace MainStoryboard
