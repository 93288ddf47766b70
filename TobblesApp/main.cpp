#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/FirstPaintFile.h"
#include "app/MediaModule.h"
#include "app/PickerWindow.h"
#include "app/SceneDelegate.h"
#include "app/Translations.h"
#include "core/AppEvents.h"
#include "core/AssetDownloader.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/Notices.h"
#include "core/Tobbles.h"
#include "core/ZibbitConfig.h"
#include "linux/CachingImageLoader.h"
#include "linux/ClipboardServer.h"
#include "linux/DesktopNotificationCenter.h"
#include "linux/FeedbackdSelectionFeedback.h"
#include "linux/GifCoder.h"
#include "linux/GioDesktopApplications.h"
#include "linux/HostnamedChassis.h"
#include "linux/HttpModuleClient.h"
#include "linux/LauncherEntryBadge.h"
#include "linux/LinuxReviewPrompt.h"
#include "linux/LinuxSharingKits.h"
#include "linux/PortalAppearance.h"
#include "linux/PortalGlobalShortcuts.h"
#include "linux/RunningAppLauncher.h"
#include "linux/SingleInstance.h"
#include "linux/StoreVersionChecker.h"
#include "linux/TerminalHud.h"
#include "linux/WebPCoder.h"
#include "linux/XTestPasteKeystroke.h"
#include "linux/XdgEmailComposer.h"
#include "platform/Platform.h"
#include "platform/SelectionFeedback.h"
#include "sharing/SharingManager.h"
#include "views/images/AnimationClock.h"
#include "views/images/DecodeBatch.h"
#include "views/images/FittedImageCache.h"
#include "views/images/FrameBudget.h"
#include "views/images/PlaceholderImages.h"
#include "views/kit/Appearance.h"
#include "views/main/FirstGridPage.h"
#include "views/main/SceneWindow.h"
#include "views/notices/HudOverlay.h"
#include "views/share/ShareRequest.h"
#include "views/share/SystemScreens.h"

#include <QApplication>
#include <QDBusConnection>
#include <QThreadPool>
#include <QTimer>

#include <optional>

namespace {

QStringList arguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

// The latest-release look-up; ZIBBIT_STORE_LOOKUP_URL points at another (the development server's).
QUrl storeLookupUrl()
{
    return {qEnvironmentVariable("ZIBBIT_STORE_LOOKUP_URL", QLatin1StringView(ZibbitConfig::storeLookupUrl))};
}

// Update notices: the desktop's notification server, the launcher badge and the store look-up.
struct UpdateNoticeServices
{
    explicit UpdateNoticeServices(HttpClient& http)
        : checker(http, storeLookupUrl(), QLatin1StringView(ZibbitConfig::version), DataStore::shared().standardStore())
    {
    }
    DesktopNotificationCenter center {QLatin1StringView(ZibbitConfig::appId)};
    LauncherEntryBadge badge {QLatin1StringView(ZibbitConfig::appId)};
    StoreVersionChecker checker;
    SharedSlot<NotificationCenter>::Scope installedCenter = Platform::install(center);
    SharedSlot<AppBadge>::Scope installedBadge = Platform::install(badge);
    SharedSlot<VersionChecker>::Scope installedChecker = Platform::install(checker);
};

// What every animated cell shares: one clock, one frame budget, one decode batch a turn of the event
// loop, and the placeholders with their fitted copies on disk.
struct ImagePipeline
{
    AnimationClock clock;
    FrameBudget frameBudget {FrameBudget::defaultLimit};
    DecodeBatch decodeBatch;
    FittedImageCache fittedImages {FittedImageCache::defaultFolder()};
    PlaceholderImages placeholders {fittedImages};
    SharedSlot<AnimationClock>::Scope installedClock = AnimationClock::install(clock);
    SharedSlot<FrameBudget>::Scope installedBudget = FrameBudget::install(frameBudget);
    SharedSlot<DecodeBatch>::Scope installedBatch = DecodeBatch::install(decodeBatch);
    SharedSlot<FittedImageCache>::Scope installedFitted = FittedImageCache::install(fittedImages);
    SharedSlot<PlaceholderImages>::Scope installedPlaceholders = PlaceholderImages::install(placeholders);
};

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("zibbit"));
    QCoreApplication::setApplicationVersion(QLatin1StringView(ZibbitConfig::version));
}

// A copy goes with the window that made it unless a clipboard manager keeps it, and many desktops
// have none (on Wayland hardly any), so the window's copies go through the clipboard server, as a
// command's do. Offscreen (tests) there is no desktop clipboard to hand them to.
LinuxSharingKits::Clipboard windowClipboard()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland") ? LinuxSharingKits::Clipboard::detachedServer
                                                                 : LinuxSharingKits::Clipboard::application;
}

int runCommand(int argc, char** argv, const CommandLine::Request& request)
{
    QCoreApplication app(argc, argv);
    setApplicationNames();
    Translations::install(app);
    // Standard output carries the command's result, so the logger's banner and lines go to stderr,
    // written at once so that they keep their place among the command's own lines.
    LoggerSettings logging = LoggerSettings::fromEnvironment();
    logging.standardError = true;
    logging.background = false;
    Logger::configureShared(logging, stderr);
    Notices::setDelays({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    TerminalHud hud;
    HttpModuleClient http;
    const auto installedHud = Platform::install(hud);
    const auto installedHttp = Platform::install(http);
    UpdateNoticeServices updateNotices(http);
    // A command's copy is served on after the command ends.
    LinuxSharingKits desktop(LinuxSharingKits::Clipboard::detachedServer);
    SingleInstance instance {QLatin1StringView(ZibbitConfig::appId)};
    RunningAppLauncher window(instance, QCoreApplication::applicationFilePath());
    // The shared catalog, so that a send's favorite reaches it as in the app.
    Tobbles catalog(DataStore::shared());
    const auto installedCatalog = Tobbles::install(catalog);
    // Only a send needs the sharing manager, which asks the desktop which apps it has.
    std::optional<SharingManager> sharing;
    if (std::holds_alternative<CommandLine::Send>(request))
        sharing.emplace(desktop.kits(), AssetDownloader::shared());
    // Parsed again now that the translations are in: a usage error reads in the user's language.
    return CommandLine::run(
        CommandLine::parse(arguments(argc, argv)), {catalog, sharing ? &*sharing : nullptr, window});
}

// Hands each link to the running app in order, stopping at the first it does not take; with none,
// checks that the running app may be stepped aside for.
int forwardLinks(const SingleInstance& instance, const QList<QUrl>& urls)
{
    const auto failed = [](const SingleInstance::ForwardError& error) {
        std::fprintf(stderr, "zibbit: %s\n", qPrintable(error.message));
        return CommandLine::failure;
    };
    if (urls.isEmpty()) {
        const auto mayStepAside = instance.checkRunningInstance();
        return mayStepAside ? CommandLine::success : failed(mayStepAside.error());
    }
    for (const QUrl& url : urls) {
        if (const auto forwarded = instance.forward(url); !forwarded)
            return failed(forwarded.error());
    }
    return CommandLine::success;
}

// `zibbit pick`: the running app shows its picker at once. Without one, the picker runs in this
// process, and its copy is served on after it ends, as a command's is.
int runPicker(int argc, char** argv)
{
    QApplication app(argc, argv);
    setApplicationNames();
    QGuiApplication::setDesktopFileName(QLatin1StringView(ZibbitConfig::appId));
    SingleInstance instance {QLatin1StringView(ZibbitConfig::appId)};
    const auto forwarded = instance.forward(PickerWindow::link());
    if (forwarded)
        return CommandLine::success;
    if (forwarded.error().code != SingleInstance::ForwardError::Code::noAnswer) {
        std::fprintf(stderr, "zibbit: %s\n", qPrintable(forwarded.error().message));
        return CommandLine::failure;
    }
    AppEvents events;
    const auto installedEvents = AppEvents::install(events);
    TerminalHud hud;
    HttpModuleClient http;
    const auto installedHud = Platform::install(hud);
    const auto installedHttp = Platform::install(http);
    XTestPasteKeystroke pasteKeystroke;
    const auto installedKeystroke = Platform::install(pasteKeystroke);
    LinuxSharingKits desktop(LinuxSharingKits::Clipboard::detachedServer);
    SharingManager sharing(desktop.kits(), AssetDownloader::shared());
    const auto installedSharing = SharingManager::install(sharing);
    // The window hides as soon as a tobble is picked, and the copy is made after that.
    QApplication::setQuitOnLastWindowClosed(false);
    PickerWindow picker;
    QObject::connect(&picker, &PickerWindow::cancelled, &app, [] { QCoreApplication::exit(CommandLine::failure); });
    QObject::connect(&picker, &PickerWindow::finished, &app, [](bool sent) {
        if (!sent)
            std::fprintf(stderr, "zibbit: the tobble was not copied (ZIBBIT_LOG_LEVEL=error shows why)\n");
        QCoreApplication::exit(sent ? CommandLine::success : CommandLine::failure);
    });
    picker.present();
    return QApplication::exec();
}

int runApp(int argc, char** argv, const CommandLine::StartApp& start)
{
    // No OpenGL at start: the media module makes the help pages' shared context when it loads.
    QApplication app(argc, argv);
    setApplicationNames();
    Translations::install(app);
    QGuiApplication::setDesktopFileName(QLatin1StringView(ZibbitConfig::appId));
    FirstGridPage firstPage;
    app.installEventFilter(&firstPage);
    FirstPaintFile::writeWhenPainted(firstPage);

    SingleInstance instance {QLatin1StringView(ZibbitConfig::appId)};
    if (!instance.claim())
        return forwardLinks(instance, start.urls);

    // What the screens share, in place before the first screen is made. The chassis is asked for
    // without waiting; its answer normally comes before the first paint.
    HostnamedChassis chassis(QDBusConnection::systemBus());
    const auto installedChassis = Platform::install(chassis);
    // Dark or light and less motion, as the desktop asks, followed live.
    PortalAppearance desktopLook(QDBusConnection::sessionBus());
    const auto installedDesktopLook = Platform::install(desktopLook);
    Appearance appearance(desktopLook);
    const auto installedAppearance = Appearance::install(appearance);
    AppEvents events;
    const auto installedEvents = AppEvents::install(events);
    ImagePipeline images;
    const auto fitBudgetToChassis = [&images, &chassis] {
        images.frameBudget.setLimit(chassis.isDesktop() ? FrameBudget::desktopLimit : FrameBudget::defaultLimit);
    };
    fitBudgetToChassis();
    QObject::connect(&chassis, &DeviceChassis::formFactorChanged, fitBudgetToChassis);

    // Every Linux service of the window, made once here and handed down.
    LinuxSharingKits desktop(windowClipboard());
    const SharingKits kits = desktop.kits();
    SceneWindow window;
    // The network module loads once the first page shows (at the latest after two seconds, should
    // the window open on another screen): its requests wait for it meanwhile.
    HttpModuleClient http(HttpModuleClient::Loading::whenAllowed);
    QObject::connect(&firstPage, &FirstGridPage::painted, &http, &HttpModuleClient::allowLoading);
    QTimer::singleShot(std::chrono::seconds(2), &http, &HttpModuleClient::allowLoading);
    CachingImageLoader imageLoader(http, ImageDiskCache::defaultFolder(), CachingImageLoader::Limits {});
    imageLoader.addCoder(std::make_shared<GifCoder>()); // launch adds the WebP one
    ReviewPromptPolicy reviewPolicy(DataStore::shared().standardStore(), QLatin1StringView(ZibbitConfig::buildVersion));
    reviewPolicy.recordLaunch();
    LinuxReviewPrompt reviewPrompt(reviewPolicy, kits.urlOpener, QLatin1StringView(ZibbitConfig::appId),
        QUrl(QLatin1StringView(ZibbitConfig::storePage)), &window);
    const auto installedHud = Platform::install(*window.hud());
    const auto installedHttp = Platform::install(http);
    const auto installedLoader = Platform::install(imageLoader);
    const auto installedPrompt = Platform::install(reviewPrompt);
    const auto installedOpener = Platform::install(kits.urlOpener);
    FeedbackdSelectionFeedback haptics {QLatin1StringView(ZibbitConfig::appId)};
    const auto installedHaptics = Platform::install(haptics);
    XTestPasteKeystroke pasteKeystroke;
    const auto installedKeystroke = Platform::install(pasteKeystroke);
    UpdateNoticeServices updateNotices(http);
    SharingManager sharing(kits, AssetDownloader::shared());
    const auto installedSharing = SharingManager::install(sharing);
    GioDesktopApplications applications;
    XdgEmailComposer mailComposer;
    SystemScreens systemScreens {
        kits.urlOpener, kits.composers, applications, mailComposer, kits.photoLibrary, kits.pasteboard};
    const auto installedScreens = SystemScreens::install(systemScreens);
    MediaModule media;
    const auto installedMedia = MediaScreens::install(media);

    AppDelegate appDelegate({kits.facebook, kits.tikTok, imageLoader, *window.hud(), std::make_shared<WebPCoder>()});
    SceneDelegate sceneDelegate(kits.facebook, kits.tikTok);
    sceneDelegate.window = &window;
    appDelegate.window = &window;

    const auto bringToFront = [&window] {
        if (window.isMinimized())
            window.showNormal();
        window.show();
        window.raise();
        window.activateWindow();
    };
    std::unique_ptr<PickerWindow> picker; // made when first asked for
    const auto showPicker = [&picker] {
        if (!picker)
            picker = std::make_unique<PickerWindow>();
        picker->present();
    };
    QObject::connect(&instance, &SingleInstance::urlReceived, &window, [&](const QUrl& url) {
        if (url == PickerWindow::link()) {
            showPicker();
            return;
        }
        bringToFront();
        sceneDelegate.route(url);
    });
    instance.setShareHandler([&](const QString& tobbleName, const QString& service) {
        auto shown = ShareRequest::perform(*window.navigationController(), tobbleName, service);
        if (shown)
            bringToFront();
        return shown;
    });
    // The picker's desktop-wide shortcut, where the desktop has the portal: asked for once the first page shows.
    PortalGlobalShortcuts shortcuts(QDBusConnection::sessionBus());
    QObject::connect(&firstPage, &FirstGridPage::painted, &shortcuts,
        [&shortcuts] { shortcuts.registerShortcuts({PickerWindow::shortcut()}); });
    QObject::connect(&shortcuts, &GlobalShortcuts::activated, &window, [&](const QString& id) {
        if (id == PickerWindow::shortcut().id)
            showPicker();
    });
    QObject::connect(&window, &SceneWindow::enteredBackground, &window, [&] { appDelegate.didEnterBackground(); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &window, [&](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            appDelegate.didEnterBackground();
    });

    // Background fetch while the app runs: soon after launch, then every few hours.
    QTimer fetchTimer;
    QObject::connect(&fetchTimer, &QTimer::timeout, &window, [&] {
        fetchTimer.setInterval(std::chrono::hours(6));
        appDelegate.performFetch([](BackgroundFetchResult) {});
    });
    fetchTimer.start(std::chrono::minutes(1));

    appDelegate.didFinishLaunching({});
    sceneDelegate.willConnect({});
    for (const QUrl& url : start.urls)
        appDelegate.openUrl(url, {});
    const int status = QApplication::exec();
    // Decodes on the pool still use the image pipeline, which ends with this function.
    QThreadPool::globalInstance()->waitForDone();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine::Request request = CommandLine::parse(arguments(argc, argv));
    if (const auto* start = std::get_if<CommandLine::StartApp>(&request))
        return runApp(argc, argv, *start);
    if (std::holds_alternative<CommandLine::Pick>(request))
        return runPicker(argc, argv);
    // Before any application object: the server detaches itself first.
    if (const auto* serve = std::get_if<CommandLine::ServeClipboard>(&request))
        return ClipboardServer::detachAndServe(argc, argv, serve->mimeType, serve->path);
    return runCommand(argc, argv, request);
}
