#include "app/MediaModule.h"

#include "core/Logger.h"
#include "platform/RuntimeModule.h"
#include "views/kit/ViewController.h"
#include "views/options/VideoPlayerScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>

namespace {
constexpr auto moduleFile = "zibbit-media.so";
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

std::expected<MediaScreens*, MediaScreensError> find()
{
    const QString file = QLatin1StringView(moduleFile);
    makeSharedOpenGLContext();
    const auto entry = RuntimeModule::resolve(file, entryPoint);
    if (entry)
        return reinterpret_cast<Entry>(*entry)();
    if (entry.error().code == RuntimeModule::Error::Code::cannotLoad)
        return std::unexpected(MediaScreensError {MediaScreensError::Code::cannotLoad,
            QCoreApplication::translate("MediaModule", "The help pages and the demo video could not be loaded (%1).")
                .arg(entry.error().message)});
    return std::unexpected(MediaScreensError {MediaScreensError::Code::notInstalled,
        QCoreApplication::translate("MediaModule",
            "The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to "
            "use them.")
            .arg(file, QDir::toNativeSeparators(QFileInfo(RuntimeModule::candidates(file).constLast()).path()))});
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
