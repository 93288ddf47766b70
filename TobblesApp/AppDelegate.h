/*
 * Declares the delegate the platform layer calls on launch, backgrounding, background fetch and
 * incoming links. The kits, loader and HUD are held by reference, so they must outlive it; the
 * WebP coder is shared.
 */
#pragma once

#include "app/UserActivity.h"
#include "core/BackgroundFetchResult.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

class FacebookKit;
class TikTokKit;
class ImageCoder;
class ImageLoader;
class Hud;

// The application's entry points: launch, background, incoming URLs and user activities.
class AppDelegate
{
public:
    struct Services
    {
        FacebookKit& facebook;
        TikTokKit& tikTok;
        ImageLoader& imageLoader;
        Hud& hud;
        std::shared_ptr<ImageCoder> webPCoder;
    };

    explicit AppDelegate(Services services);

    // Set from outside before didFinishLaunching; the QPointer turns null if the widget is
    // destroyed, and launch then skips showing it.
    QPointer<QWidget> window;

    bool didFinishLaunching(const QVariantMap& launchOptions);
    void didEnterBackground();
    void performFetch(const std::function<void(BackgroundFetchResult)>& completion);
    bool openUrl(const QUrl& url, const QVariantMap& options);
    bool continueUserActivity(const UserActivity& activity);

private:
    bool handOnToTikTok(const std::optional<QUrl>& url);

    Services m_services;
};
