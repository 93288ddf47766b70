#pragma once

#include "platform/ComposerAvailability.h"
#include "platform/DesktopApplications.h"
#include "platform/MailComposer.h"
#include "platform/Pasteboard.h"
#include "platform/PhotoLibrary.h"
#include "platform/SharedSlot.h"
#include "platform/UrlOpener.h"

// The desktop services behind the share sheet, the composers and the open-in menu. The
// composition root installs this desktop's; they outlive every screen.
struct SystemScreens
{
    UrlOpener& urlOpener;
    ComposerAvailability& composers;
    DesktopApplications& applications;
    MailComposer& mail;
    PhotoLibrary& photoLibrary;
    Pasteboard& pasteboard;

    static SystemScreens& shared();
    static SharedSlot<SystemScreens>::Scope install(SystemScreens& screens);
};
