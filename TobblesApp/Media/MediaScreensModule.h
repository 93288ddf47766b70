#pragma once

#include "views/options/MediaScreens.h"

// The help pages on Qt WebEngine and the player on Qt Multimedia.
class MediaScreensModule final : public MediaScreens
{
public:
    MediaScreensModule();

    Made<ViewController> makeHelpPage(const QString& fileName) override;
    Made<VideoPlayerScreen> makeVideoPlayer() override;
};
