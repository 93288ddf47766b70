#include "AppDelegate.h"
#include "CachingImageLoader.h"
#include "ClipboardServer.h"
#include "CommandLine.h"
#include "CurlHttpClient.h"
#include "DataStore.h"
#include "GioUrlOpener.h"
#include "HudOverlay.h"
#include "LinuxFacebookKit.h"
#include "LinuxReviewPrompt.h"
#include "LinuxTikTokKit.h"
#include "Logger.h"
#include "Platform.h"
#include "SceneDelegate.h"
#include "SceneWindow.h"
#include "SingleInstance.h"
#include "TerminalHud.h"
#include "WebPCoder.h"
#include "ZibbitConfig.h"

#include <QApplication>

namespace {

QStringList arguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("zibbit"));
    QCoreApplication::setApplicationVersion(QLatin1StringView(ZibbitConfig::version));
}

int runCommand(int argc, char** argv, const CommandLine::Request& request)
{
    QCoreApplication app(argc, argv);
    setApplicationNames();
    // Standard output carries the command's result, so the logger's banner goes to stderr.
    Logger::setSharedSettings(LoggerSettings::fromEnvironment(), stderr);
    Platform::setHud(std::make_shared<TerminalHud>());
    Platform::setHttpClient(std::make_shared<CurlHttpClient>());
    const int status = CommandLine::run(request);
    Platform::setHttpClient(nullptr);
    Platform::setHud(nullptr);
    return status;
}

int runApp(int argc, char** argv, const CommandLine::StartApp& start)
{
    QApplication app(argc, argv);
    setApplicationNames();
    QGuiApplication::setDesktopFileName(QLatin1StringView(ZibbitConfig::appId));

    SingleInstance instance(QLatin1StringView(ZibbitConfig::appId));
    if (!instance.claim()) {
        if (!start.url || instance.forward(*start.url))
            return CommandLine::success;
        std::fprintf(stderr, "zibbit: the running Zibbit did not take the URL\n");
        return CommandLine::failure;
    }

    GioUrlOpener urlOpener;
    LinuxFacebookKit facebook(QLatin1StringView(ZibbitConfig::facebookAppId), urlOpener);
    LinuxTikTokKit tikTok(QLatin1StringView(ZibbitConfig::productHost), urlOpener);
    SceneWindow window;
    auto hud = std::shared_ptr<HudOverlay>(window.hud(), [](HudOverlay*) { /* the window owns it */ });
    Platform::setHud(hud);
    Platform::setHttpClient(std::make_shared<CurlHttpClient>());
    Platform::setImageLoader(std::make_shared<CachingImageLoader>(
        Platform::httpClient(), ImageDiskCache::defaultFolder(), CachingImageLoader::Limits {}));
    ReviewPromptPolicy reviewPolicy(DataStore::shared().standardStore(), QLatin1StringView(ZibbitConfig::buildVersion));
    reviewPolicy.recordLaunch();
    Platform::setReviewPrompt(std::make_shared<LinuxReviewPrompt>(reviewPolicy, urlOpener,
        QLatin1StringView(ZibbitConfig::appId), QUrl(QLatin1StringView(ZibbitConfig::storePage)), &window));

    AppDelegate appDelegate({facebook, tikTok, Platform::imageLoader(), *hud, std::make_shared<WebPCoder>()});
    SceneDelegate sceneDelegate(facebook, tikTok);
    sceneDelegate.window = &window;
    appDelegate.window = &window;

    QObject::connect(&instance, &SingleInstance::urlReceived, &window, [&](const QUrl& url) {
        window.showNormal();
        window.activateWindow();
        sceneDelegate.route(url);
    });
    QObject::connect(&window, &SceneWindow::enteredBackground, &window, [&] { appDelegate.didEnterBackground(); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &window, [&](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            appDelegate.didEnterBackground();
    });

    appDelegate.didFinishLaunching({});
    sceneDelegate.willConnect({});
    if (start.url)
        appDelegate.openUrl(*start.url, {});
    const int status = QApplication::exec();
    Platform::setReviewPrompt(nullptr);
    Platform::setImageLoader(nullptr);
    Platform::setHttpClient(nullptr);
    Platform::setHud(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine::Request request = CommandLine::parse(arguments(argc, argv));
    if (const auto* start = std::get_if<CommandLine::StartApp>(&request))
        return runApp(argc, argv, *start);
    // Before any application object: the server detaches itself first.
    if (const auto* serve = std::get_if<CommandLine::ServeClipboard>(&request))
        return ClipboardServer::detachAndServe(argc, argv, serve->mimeType, serve->path);
    return runCommand(argc, argv, request);
}
