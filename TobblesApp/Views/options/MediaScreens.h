#pragma once

#include "platform/SharedSlot.h"
#include "views/options/MediaScreensError.h"

#include <QString>

#include <expected>
#include <memory>

class VideoPlayerScreen;
class ViewController;

// The help pages and the demo player, made on the web engine and the media framework. Loading
// those takes longer than the rest of the app takes to start, so the composition root installs
// screens that load them the first time one is wanted. A maker that cannot says why, for the
// user to read.
class MediaScreens
{
public:
    template <typename Screen>
    using Made = std::expected<std::unique_ptr<Screen>, MediaScreensError>;

    virtual ~MediaScreens() = default;

    // A help page, fileName inside the bundle's "www" folder; it loads once it has appeared.
    virtual Made<ViewController> makeHelpPage(const QString& fileName) = 0;
    virtual Made<VideoPlayerScreen> makeVideoPlayer() = 0;

    static MediaScreens& shared();
    static SharedSlot<MediaScreens>::Scope install(MediaScreens& screens);
};
