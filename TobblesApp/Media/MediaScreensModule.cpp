#include "media/MediaScreensModule.h"

#include "media/PlayerViewController.h"
#include "media/WebViewController.h"

std::unique_ptr<ViewController> MediaScreensModule::makeHelpPage(const QString& fileName)
{
    auto page = std::make_unique<WebViewController>();
    page->url = fileName;
    return page;
}

std::unique_ptr<VideoPlayerScreen> MediaScreensModule::makeVideoPlayer()
{
    return std::make_unique<PlayerViewController>();
}
