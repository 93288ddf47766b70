/*
 * Keeps one process-wide SystemScreens in a static slot; shared() reads the screens that install()
 * placed there.
 */
#include "views/share/SystemScreens.h"

namespace {
SharedSlot<SystemScreens>& slot()
{
    static SharedSlot<SystemScreens> shared; // installed by the composition root
    return shared;
}
} // namespace

SystemScreens& SystemScreens::shared()
{
    return slot().get();
}

SharedSlot<SystemScreens>::Scope SystemScreens::install(SystemScreens& screens)
{
    return slot().install(screens);
}
