/*
 * Holds the one MediaScreens of the process in a slot; shared() reads it, and install() returns
 * the Scope that holds it.
 */
#include "views/options/MediaScreens.h"

namespace {
SharedSlot<MediaScreens>& slot()
{
    static SharedSlot<MediaScreens> shared; // installed by the composition root
    return shared;
}
} // namespace

MediaScreens& MediaScreens::shared()
{
    return slot().get();
}

SharedSlot<MediaScreens>::Scope MediaScreens::install(MediaScreens& screens)
{
    return slot().install(screens);
}
