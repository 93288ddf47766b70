// walkthrough: records the demo clip of the app's flow from its real screens, offscreen: the grid,
// another set, a tobble's share screen, a copy and its notice, and the tobble back among the
// favorites. Nothing leaves the process: the phone it plays on is a stage (StagePhone), in a home
// folder of its own.
#include "ClipWriter.h"
#include "DrawnImageLoader.h"
#include "StagePhone.h"
#include "Walkthrough.h"

#include "core/ActiveTab.h"
#include "core/Asset.h"
#include "core/AssetDownloader.h"
#include "core/Logger.h"
#include "core/Tobbles.h"
#include "core/ZibbitConfig.h"
#include "linux/LinuxFacebookKit.h"
#include "linux/LinuxSnapchatKit.h"
#include "linux/LinuxTikTokKit.h"
#include "linux/PicturesFolderLibrary.h"
#include "linux/WebPCoder.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"
#include "tobbleart/CatalogContent.h"
#include "tobbleart/MediaWriter.h"
#include "tobbleart/VideoWriter.h"
#include "views/main/SceneWindow.h"
#include "views/main/TabBarTables.h"
#include "views/notices/HudOverlay.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

constexpr QSize phone {390, 844};
constexpr int favoritesSet = 0;
constexpr int animalsSet = 5;
const QString sharedTobble = u"animals-fox-wink"_qs;
constexpr SharingService sharedTo = SharingService::copyGif;

// The folder is private (0700), so it serves as the runtime folder too.
void usePrivateHome(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.toUtf8());
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(folder, (home + u'/' + QLatin1StringView(folder)).toUtf8());
}

// The app's log lines stay in the private home, out of the system log.
void logQuietly()
{
    LoggerSettings logging = LoggerSettings::fromEnvironment();
    logging.systemLog = false;
    Logger::configureShared(logging);
}

// The sharing manager over the stage phone: the desktop's own kits, which reach other apps only
// through the phone, and a pictures folder in the private home.
struct StageSharing
{
    explicit StageSharing(const QString& home)
        : pictures(home + u"/Pictures")
    {
    }
    StagePhone phone;
    LinuxFacebookKit facebook {QLatin1StringView(ZibbitConfig::facebookAppId), phone};
    LinuxSnapchatKit snapchat {phone};
    LinuxTikTokKit tikTok {QLatin1StringView(ZibbitConfig::productHost), phone};
    PicturesFolderLibrary pictures;
    SharingManager manager {{phone, phone, facebook, snapchat, tikTok, pictures, phone}, AssetDownloader::shared()};
    SharedSlot<SharingManager>::Scope installed = SharingManager::install(manager);
};

// Open the animals, pick one, copy it as a GIF, go back and find it first among the favorites.
QList<Walkthrough::Tap> script()
{
    const QString tobble = tobbles().tobble(sharedTobble).value_or(Tobble()).localizedDescription;
    return {
        {2000ms, tabTitle(animalsSet)},
        {4500ms, tobble},
        {7500ms, u"Copy Gif"_qs},
        {11000ms, u"Back"_qs},
        {12500ms, tabTitle(favoritesSet)},
    };
}

// The file the share sends, drawn into the install folder as a download would have put it.
QString placeSharedFile()
{
    const Asset asset(sharedTobble, SharingServices::assetConfig(sharedTo));
    const auto folder = asset.config.assetFolder();
    const QList<TobbleDesign> designs = CatalogContent::themedSets();
    const auto design = std::ranges::find(designs, sharedTobble, &TobbleDesign::name);
    if (!folder || design == designs.end())
        return u"no place for "_qs + asset.filename();
    const QSize side(480, 480); // the asset tree's facebook size
    const VideoWriter::Loop loop {
        MediaWriter::loop(*design, side, true), design->matte, {{true, side, *folder + asset.filename()}}};
    return VideoWriter::write({loop}).join(u'\n');
}

QStringList namesOfSets(std::initializer_list<int> sets)
{
    QStringList names;
    for (int set : sets)
        for (const Tobble& tobble : tobbles().tobbles().value(set))
            names.append(tobble.name());
    return names;
}

// The window at phone size, filmed through the script.
QString film(const QString& output)
{
    setActiveTab(favoritesSet); // as the user left it: the clip starts and ends there
    SceneWindow window;
    const auto installedHud = Platform::install(static_cast<Hud&>(*window.hud()));
    window.hud()->setMargins(5.0, 5.0);
    window.resize(phone);
    window.show();
    Walkthrough walkthrough(window, script(), 16s);
    ClipWriter clip(output, phone, Walkthrough::framesPerSecond);
    const QString error = walkthrough.record(clip);
    const QString written = clip.finish();
    return error.isEmpty() ? written : error;
}

QString stageAndFilm(const QString& home, const QString& output)
{
    const StageSharing sharing(home);
    DrawnImageLoader loader;
    loader.addCoder(std::make_shared<WebPCoder>());
    const auto installedLoader = Platform::install(loader);
    QString error = loader.prepare(namesOfSets({favoritesSet, animalsSet}));
    if (error.isEmpty())
        error = placeSharedFile();
    return error.isEmpty() ? film(output) : error;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    usePrivateHome(home.path());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(u"zibbit"_qs);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: walkthrough OUTPUT.mp4\n");
        return 2;
    }
    logQuietly();
    const QString error = stageAndFilm(home.path(), arguments.at(1));
    if (!error.isEmpty())
        std::fprintf(stderr, "walkthrough: %s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}
