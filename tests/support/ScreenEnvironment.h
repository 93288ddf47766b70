#pragma once

#include "core/AssetDownloader.h"
#include "core/DataStore.h"
#include "core/Tobbles.h"
#include "sharing/SharingManager.h"
#include "support/FakeComposerAvailability.h"
#include "support/FakeHud.h"
#include "support/FakeReviewPrompt.h"
#include "support/FakeUrlOpener.h"
#include "support/MemoryPreferenceStore.h"
#include "support/RecordingKits.h"
#include "support/RecordingPasteboard.h"
#include "support/ScriptedHttpClient.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

class PhotoLibrary;

// What the screens reach through the shared slots, for one test: preference stores in memory
// (with a review prompt that counts), the catalog from the bundle, and a sharing manager over
// recording kits that offers a chosen number of services (5, 10 or 13). Everything is put back
// when the environment ends.
class ScreenEnvironment
{
public:
    explicit ScreenEnvironment(int sharingServices = 5, std::optional<QString> buildVersion = QStringLiteral("1.0"));
    ~ScreenEnvironment();

    MemoryPreferenceStore standard;
    MemoryPreferenceStore suite;
    FakeReviewPrompt reviewPrompt;
    FakeHud hud;
    CallJournal journal;

private:
    QTemporaryDir m_temp;
    FakeUrlOpener m_opener;
    FakeComposerAvailability m_composers;
    RecordingFacebookKit m_facebook {journal};
    RecordingSnapchatKit m_snapchat {journal};
    RecordingTikTokKit m_tikTok {journal};
    RecordingPasteboard m_pasteboard {journal};
    std::unique_ptr<PhotoLibrary> m_library;
    ScriptedHttpClient m_http;
    std::unique_ptr<AssetDownloader> m_downloader;
    std::unique_ptr<DataStore> m_store;
    std::unique_ptr<SharingManager> m_sharing;
    std::optional<SharedSlot<DataStore>::Scope> m_installedStore;
    std::optional<SharedSlot<Hud>::Scope> m_installedHud;
    std::optional<SharedSlot<Tobbles>::Scope> m_freshCatalog;
    std::optional<SharedSlot<SharingManager>::Scope> m_installedSharing;
};
