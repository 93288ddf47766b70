#pragma once

#include "views/options/MediaScreens.h"

// The help pages on Qt WebEngine and the player on Qt Multimedia.
class MediaScreensModule final : public MediaScreens
{
public:
    std::unique_ptr<ViewController> makeHelpPage(const QString& fileName) override;
    std::unique_ptr<VideoPlayerScreen> makeVideoPlayer() override;
};
