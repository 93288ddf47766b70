/*
 * Builds the Linux sharing services around one GIO URL opener, which the composer, Facebook,
 * Snapchat and TikTok services hold by reference. m_urlOpener is declared first, so it exists
 * before the members constructed from it. kits hands out references that stay valid only while
 * this object lives.
 */
#include "linux/LinuxSharingKits.h"

#include "core/ZibbitConfig.h"
#include "linux/ClipboardServerPasteboard.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<ClipboardPasteboard> pasteboardFor(LinuxSharingKits::Clipboard clipboard)
{
    // detachedServer pastes through ClipboardServerPasteboard, which is also given the running
    // executable's path; the other choice uses the plain pasteboard.
    if (clipboard == LinuxSharingKits::Clipboard::detachedServer) {
        return std::make_unique<ClipboardServerPasteboard>(
            ClipboardPasteboard::defaultFolder(), QCoreApplication::applicationFilePath());
    }
    return std::make_unique<ClipboardPasteboard>(ClipboardPasteboard::defaultFolder());
}

} // namespace

LinuxSharingKits::LinuxSharingKits(Clipboard clipboard)
    : m_composers(m_urlOpener)
    , m_facebook(QLatin1StringView(ZibbitConfig::facebookAppId), m_urlOpener)
    , m_snapchat(m_urlOpener)
    , m_tikTok(QLatin1StringView(ZibbitConfig::productHost), m_urlOpener)
    , m_pasteboard(pasteboardFor(clipboard))
{
}

SharingKits LinuxSharingKits::kits()
{
    return {m_urlOpener, m_composers, m_facebook, m_snapchat, m_tikTok, m_photoLibrary, *m_pasteboard};
}
