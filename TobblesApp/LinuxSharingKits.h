#pragma once

#include "ClipboardPasteboard.h"
#include "DesktopComposerAvailability.h"
#include "GioUrlOpener.h"
#include "LinuxFacebookKit.h"
#include "LinuxSnapchatKit.h"
#include "LinuxTikTokKit.h"
#include "PicturesFolderLibrary.h"
#include "SharingKits.h"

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
