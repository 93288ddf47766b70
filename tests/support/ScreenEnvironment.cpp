/*
 * Builds one test's shared services from fakes and recording kits and installs them into their
 * shared slots. The destructor ends those installs in reverse order.
 */
#include "support/ScreenEnvironment.h"

#include "linux/PicturesFolderLibrary.h"
#include "platform/Platform.h"

// Members are made in declaration order, not list order, so m_temp, m_http and the public stores
// exist before the library, downloader and store that use them.
ScreenEnvironment::ScreenEnvironment(int sharingServices, std::optional<QString> buildVersion)
    : m_library(std::make_unique<PicturesFolderLibrary>(m_temp.filePath(QStringLiteral("Pictures"))))
    , m_downloader(std::make_unique<AssetDownloader>(m_http))
    , m_store(std::make_unique<DataStore>(standard, suite, &reviewPrompt, std::move(buildVersion)))
{
    // Five services are always offered; text, mail and messenger add three, the apps five more.
    if (sharingServices >= 10) {
        m_composers.text = m_composers.mail = m_facebook.messengerInstalled = true;
        m_opener.schemes = {QStringLiteral("whatsapp"), QStringLiteral("fbapi")};
    }
    // With 13, the case for 10 above has also run, so these schemes add to its two.
    if (sharingServices >= 13)
        m_opener.schemes += {QStringLiteral("snapchat"), QStringLiteral("instagram"), QStringLiteral("tiktok")};
    m_installedStore.emplace(DataStore::install(*m_store));
    m_installedHud.emplace(Platform::install(hud));
    m_freshCatalog.emplace(Tobbles::renewShared());
    m_sharing = std::make_unique<SharingManager>(
        SharingKits {m_opener, m_composers, m_facebook, m_snapchat, m_tikTok, *m_library, m_pasteboard}, *m_downloader);
    m_installedSharing.emplace(SharingManager::install(*m_sharing));
}

// Scopes end in reverse order of their making.
ScreenEnvironment::~ScreenEnvironment()
{
    // Each scope ends before the object it installed is destroyed along with the members.
    m_installedSharing.reset();
    m_freshCatalog.reset();
    m_installedHud.reset();
    m_installedStore.reset();
}
