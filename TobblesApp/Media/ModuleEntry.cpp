#include "media/MediaScreensModule.h"

// What the app looks up once it has loaded this module. The module is never unloaded.
extern "C" Q_DECL_EXPORT MediaScreens* zibbitMediaScreens()
{
    static MediaScreensModule screens;
    return &screens;
}
