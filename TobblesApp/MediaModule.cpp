#include "app/MediaModule.h"

#include "core/Logger.h"
#include "views/kit/ViewController.h"
#include "views/options/VideoPlayerScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringBuilder>

namespace {
constexpr auto moduleFile = "zibbit-media.so";
constexpr auto installedFolder = "../lib/zibbit";
constexpr auto entryPoint = "zibbitMediaScreens";
using Entry = MediaScreens* (*)();

const LogSite site("MediaModule::loaded()");

} // namespace

// Qt's own, which Qt WebEngine declares the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {
// Qt WebEngine draws through a global OpenGL context that it expects QGuiApplication to have made
// (Qt::AA_ShareOpenGLContexts set before the app exists). Made at start, that context cost every
// launch Mesa and LLVM for pages that open rarely, so it is made here, just before the module loads
// the web engine, as QGuiApplication would have; our widgets draw no OpenGL, so none needs to share
// with it.
void makeSharedOpenGLContext()
{
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        log().warning([] { return std::string("No OpenGL context: the help pages draw without one."); }, site);
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        delete qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
    });
}

// Where the module is looked for, in order.
QStringList candidates()
{
    const QDir executableDir(QCoreApplication::applicationDirPath());
    const QString name = QLatin1StringView(moduleFile);
    return {executableDir.filePath(name),
        QDir::cleanPath(executableDir.filePath(QLatin1StringView(installedFolder) % u'/' % name))};
}

std::expected<MediaScreens*, MediaScreensError> load(const QString& path)
{
    makeSharedOpenGLContext();
    QLibrary library(path);
    // Every symbol now: a module from another build fails here, not in the middle of a screen.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (const auto entry = reinterpret_cast<Entry>(library.resolve(entryPoint)))
        return entry();
    return std::unexpected(MediaScreensError {MediaScreensError::Code::cannotLoad,
        QCoreApplication::translate("MediaModule", "The help pages and the demo video could not be loaded (%1).")
            .arg(library.errorString())});
}

std::expected<MediaScreens*, MediaScreensError> find()
{
    for (const QString& path : candidates()) {
        if (QFileInfo(path).isFile())
            return load(path);
    }
    return std::unexpected(MediaScreensError {MediaScreensError::Code::notInstalled,
        QCoreApplication::translate("MediaModule",
            "The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to "
            "use them.")
            .arg(QLatin1StringView(moduleFile), QDir::toNativeSeparators(QFileInfo(candidates().constLast()).path()))});
}
} // namespace

std::expected<MediaScreens*, MediaScreensError> MediaModule::loaded()
{
    if (!m_loaded) {
        m_loaded = find();
        if (!*m_loaded)
            log().error([this] { return m_loaded->error().message; }, site);
    }
    return *m_loaded;
}

MediaScreens::Made<ViewController> MediaModule::makeHelpPage(const QString& fileName)
{
    const auto screens = loaded();
    if (!screens)
        return std::unexpected(screens.error());
    return (*screens)->makeHelpPage(fileName);
}

MediaScreens::Made<VideoPlayerScreen> MediaModule::makeVideoPlayer()
{
    const auto screens = loaded();
    if (!screens)
        return std::unexpected(screens.error());
    return (*screens)->makeVideoPlayer();
}
