/*
 * Routes the app's life-cycle events to the services handed in at construction. Launch reads the
 * catalog, reports settings that cannot be opened, shows the window if one is set, and configures
 * the image loader, the Facebook kit and the HUD. Going to the background purges caches, and a
 * background fetch asks the notification controller whether an update exists. Incoming URLs and
 * user activities are logged, the URL also goes to the Facebook kit, and both end in
 * handOnToTikTok, whose answer becomes the returned bool.
 */
#include "app/AppDelegate.h"

#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/MemoryController.h"
#include "core/Notices.h"
#include "core/NotificationController.h"
#include "core/Tobbles.h"
#include "platform/FacebookKit.h"
#include "platform/Hud.h"
#include "platform/ImageLoader.h"
#include "platform/OpenUrlOptions.h"
#include "platform/TikTokKit.h"

#include <QCoreApplication>

AppDelegate::AppDelegate(Services services)
    : m_services(std::move(services))
{
}

bool AppDelegate::didFinishLaunching(const QVariantMap& launchOptions)
{
    tobbles(); // the catalog is read before the first screen shows
    // The app goes on with what it can read; why the settings cannot be opened is in the log.
    if (!DataStore::shared().opened())
        showError(QCoreApplication::translate("AppDelegate", "Error"),
            QCoreApplication::translate("AppDelegate", "Your settings could not be opened and will not be kept"));
    if (window) {
        window->show();
        window->activateWindow();
    }
    // The WebP coder is added to the loader on each launch call, after the window is shown.
    m_services.imageLoader.addCoder(m_services.webPCoder);
    m_services.facebook.applicationDidFinishLaunching(QCoreApplication::instance(), launchOptions);
    m_services.hud.setMargins(5.0, 5.0);
    return true;
}

void AppDelegate::didEnterBackground()
{
    MemoryController::purgeCaches();
}

void AppDelegate::performFetch(const std::function<void(BackgroundFetchResult)>& completion)
{
    // The check runs on the HTTP client's workers; its answer comes back to this thread.
    NotificationController::checkUpdateAvailableInBackground(completion);
}

bool AppDelegate::openUrl(const QUrl& url, const QVariantMap& options)
{
    log().verbose([&] { return url.toString(QUrl::FullyEncoded); });
    const QVariant source = options.value(QLatin1StringView(OpenUrlOptions::sourceApplication));
    // Only a source application stored as a string is passed on; any other type, or no value,
    // becomes nullopt.
    const std::optional<QString> sourceApplication
        = source.typeId() == QMetaType::QString ? std::optional(source.toString()) : std::nullopt;
    m_services.facebook.applicationOpenUrl(QCoreApplication::instance(), url, sourceApplication,
        options.value(QLatin1StringView(OpenUrlOptions::annotation)));
    return handOnToTikTok(url);
}

bool AppDelegate::continueUserActivity(const UserActivity& activity)
{
    // An absent or empty webpage URL changes only what is logged; it is still handed on as it is,
    // empty optional or empty URL.
    if (!activity.webpageUrl || activity.webpageUrl->isEmpty())
        log().verbose([] { return QStringLiteral("userActivity.webpageURL.absoluteString nil or empty??"); });
    else
        log().verbose([&] { return activity.webpageUrl->toString(QUrl::FullyEncoded); });
    return handOnToTikTok(activity.webpageUrl);
}

bool AppDelegate::handOnToTikTok(const std::optional<QUrl>& url)
{
    // The kit's answer is what openUrl and continueUserActivity report to their caller.
    const bool accepted = m_services.tikTok.handleOpenUrl(url);
    if (accepted)
        log().verbose([] { return QStringLiteral("TikTok URL handler accepted the URL"); });
    return accepted;
}
