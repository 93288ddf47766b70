/*
 * Supplies the media screens. Constructing the module first prepares the WebEngine switches; after
 * that, each call makes a new screen, and a help page gets only its file name set.
 */
#include "media/MediaScreensModule.h"

#include "media/PlayerViewController.h"
#include "media/WebEngineSwitches.h"
#include "media/WebViewController.h"

MediaScreensModule::MediaScreensModule()
{
    WebEngineSwitches::prepare();
}

MediaScreens::Made<ViewController> MediaScreensModule::makeHelpPage(const QString& fileName)
{
    auto page = std::make_unique<WebViewController>();
    page->url = fileName;
    return page;
}

MediaScreens::Made<VideoPlayerScreen> MediaScreensModule::makeVideoPlayer()
{
    return std::make_unique<PlayerViewController>();
}
