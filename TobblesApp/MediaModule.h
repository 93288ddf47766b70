#pragma once

#include "views/options/MediaScreens.h"

// The media screens from their own module, loaded the first time one is wanted: beside the
// executable in the build tree, else where it is installed. A module that cannot be loaded is
// logged once, and then every maker answers why.
class MediaModule final : public MediaScreens
{
public:
    Made<ViewController> makeHelpPage(const QString& fileName) override;
    Made<VideoPlayerScreen> makeVideoPlayer() override;

private:
    std::expected<MediaScreens*, MediaScreensError> loaded();

    std::optional<std::expected<MediaScreens*, MediaScreensError>> m_loaded;
};
