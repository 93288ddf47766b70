#pragma once

#include "platform/SharedSlot.h"

#include <QString>

#include <memory>

class VideoPlayerScreen;
class ViewController;

// The help pages and the demo player, made on the web engine and the media framework. Loading
// those takes longer than the rest of the app takes to start, so the composition root installs
// screens that load them the first time one is wanted. A maker answers null when it cannot.
class MediaScreens
{
public:
    virtual ~MediaScreens() = default;

    // A help page, fileName inside the bundle's "www" folder; it loads once it has appeared.
    virtual std::unique_ptr<ViewController> makeHelpPage(const QString& fileName) = 0;
    virtual std::unique_ptr<VideoPlayerScreen> makeVideoPlayer() = 0;

    static MediaScreens& shared();
    static SharedSlot<MediaScreens>::Scope install(MediaScreens& screens);
};
