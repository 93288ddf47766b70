#include "core/AppEvents.h"

AppEvents& AppEvents::shared()
{
    static AppEvents* events = new AppEvents; // lives to the end of the process
    return *events;
}
