/*
 * Routes shared() and install() through one function-local SharedSlot whose factory makes a
 * default AppEvents.
 */
#include "core/AppEvents.h"

namespace {
SharedSlot<AppEvents>& slot()
{
    static SharedSlot<AppEvents> events([] { return std::make_unique<AppEvents>(); });
    return events;
}
} // namespace

AppEvents& AppEvents::shared()
{
    return slot().get();
}

SharedSlot<AppEvents>::Scope AppEvents::install(AppEvents& events)
{
    return slot().install(events);
}
