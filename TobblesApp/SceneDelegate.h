#pragma once

#include "app/UserActivity.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class FacebookKit;
class TikTokKit;

// What a scene is connected with: user activities (web links) and URLs to open.
struct SceneConnectionOptions
{
    QList<UserActivity> userActivities;
    QList<QUrl> urlContexts;
};

// Connects the window and passes URLs that reach the running window on to the sharing kits.
class SceneDelegate
{
public:
    SceneDelegate(FacebookKit& facebook, TikTokKit& tikTok);

    QPointer<QWidget> window;

    void willConnect(const SceneConnectionOptions& options);
    void continueUserActivity(const UserActivity& activity);
    void openUrlContexts(const QList<QUrl>& urls);

    // Routes a URL that arrives while the app runs: web links continue as activities, other URLs
    // are opened.
    void route(const QUrl& url);

private:
    FacebookKit& m_facebook;
    TikTokKit& m_tikTok;
};
