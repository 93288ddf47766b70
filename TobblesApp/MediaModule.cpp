#include "app/MediaModule.h"

#include "core/Logger.h"
#include "views/kit/ViewController.h"
#include "views/options/VideoPlayerScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringBuilder>

namespace {
constexpr auto moduleFile = "zibbit-media.so";
constexpr auto installedFolder = "../lib/zibbit";
constexpr auto entryPoint = "zibbitMediaScreens";
using Entry = MediaScreens* (*)();

const LogSite site("MediaModule::loaded()");

// Where the module is looked for, in order.
QStringList candidates()
{
    const QDir executableDir(QCoreApplication::applicationDirPath());
    const QString name = QLatin1StringView(moduleFile);
    return {executableDir.filePath(name),
        QDir::cleanPath(executableDir.filePath(QLatin1StringView(installedFolder) % u'/' % name))};
}

MediaScreens* load(const QString& path)
{
    QLibrary library(path);
    // Every symbol now: a module from another build fails here, not in the middle of a screen.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto entry = reinterpret_cast<Entry>(library.resolve(entryPoint));
    if (entry)
        return entry();
    log().error([&]() -> QString { return u"cannot load " % path % u": " % library.errorString(); }, site);
    return nullptr;
}
} // namespace

MediaScreens* MediaModule::loaded()
{
    if (m_tried)
        return m_loaded;
    m_tried = true;
    for (const QString& path : candidates()) {
        if (QFileInfo(path).isFile())
            return m_loaded = load(path);
    }
    log().error([] { return QStringLiteral("the help pages and the video player are not installed"); }, site);
    return nullptr;
}

std::unique_ptr<ViewController> MediaModule::makeHelpPage(const QString& fileName)
{
    MediaScreens* screens = loaded();
    return screens ? screens->makeHelpPage(fileName) : nullptr;
}

std::unique_ptr<VideoPlayerScreen> MediaModule::makeVideoPlayer()
{
    MediaScreens* screens = loaded();
    return screens ? screens->makeVideoPlayer() : nullptr;
}
