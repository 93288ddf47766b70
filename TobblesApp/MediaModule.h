#pragma once

#include "views/options/MediaScreens.h"

// The media screens from their own module, loaded the first time one is wanted: beside the
// executable in the build tree, else where it is installed. A module that cannot be loaded is
// logged once, and then every maker answers null.
class MediaModule final : public MediaScreens
{
public:
    std::unique_ptr<ViewController> makeHelpPage(const QString& fileName) override;
    std::unique_ptr<VideoPlayerScreen> makeVideoPlayer() override;

private:
    MediaScreens* loaded();

    MediaScreens* m_loaded = nullptr;
    bool m_tried = false;
};
