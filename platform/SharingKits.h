#pragma once

#include "platform/ComposerAvailability.h"
#include "platform/FacebookKit.h"
#include "platform/Pasteboard.h"
#include "platform/PhotoLibrary.h"
#include "platform/SnapchatKit.h"
#include "platform/TikTokKit.h"
#include "platform/UrlOpener.h"

// The platform services a sharing manager sends through. They outlive the manager.
struct SharingKits
{
    UrlOpener& urlOpener;
    ComposerAvailability& composers;
    FacebookKit& facebook;
    SnapchatKit& snapchat;
    TikTokKit& tikTok;
    PhotoLibrary& photoLibrary;
    Pasteboard& pasteboard;
};
