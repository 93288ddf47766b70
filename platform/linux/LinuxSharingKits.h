#pragma once

#include "linux/ClipboardPasteboard.h"
#include "linux/DesktopComposerAvailability.h"
#include "linux/GioUrlOpener.h"
#include "linux/LinuxFacebookKit.h"
#include "linux/LinuxSnapchatKit.h"
#include "linux/LinuxTikTokKit.h"
#include "linux/PicturesFolderLibrary.h"
#include "platform/SharingKits.h"

#include <memory>

// This desktop's sharing services, made and owned together.
class LinuxSharingKits
{
public:
    enum class Clipboard {
        application, // the running app owns what it copies
        detachedServer, // a command's copy is served on after the command ends
    };

    explicit LinuxSharingKits(Clipboard clipboard);

    SharingKits kits();

private:
    GioUrlOpener m_urlOpener;
    DesktopComposerAvailability m_composers;
    LinuxFacebookKit m_facebook;
    LinuxSnapchatKit m_snapchat;
    LinuxTikTokKit m_tikTok;
    PicturesFolderLibrary m_photoLibrary;
    std::unique_ptr<ClipboardPasteboard> m_pasteboard;
};
