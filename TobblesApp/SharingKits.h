#pragma once

#include "ComposerAvailability.h"
#include "FacebookKit.h"
#include "Pasteboard.h"
#include "PhotoLibrary.h"
#include "SnapchatKit.h"
#include "TikTokKit.h"
#include "UrlOpener.h"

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
