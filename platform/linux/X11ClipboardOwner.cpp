/*
 * Owns the X11 clipboard through a Qt GUI application forced onto the xcb platform. take creates
 * that application, so it must run before serve, which runs the event loop until another client
 * takes the clipboard.
 */
#include "linux/X11ClipboardOwner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

X11ClipboardOwner::X11ClipboardOwner(int argc, char** argv)
    : m_argc(argc)
    , m_argv(argv)
{
}

X11ClipboardOwner::~X11ClipboardOwner() = default;

std::expected<void, ClipboardError> X11ClipboardOwner::take(std::unique_ptr<QMimeData> content)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the MIME data, hence the release.
    clipboard->setMimeData(content.release());
    if (!clipboard->ownsClipboard())
        return std::unexpected(ClipboardError {ClipboardError::Code::refused, u"the X server kept the clipboard"_qs});
    return {};
}

int X11ClipboardOwner::serve()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, m_app.get(), [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
