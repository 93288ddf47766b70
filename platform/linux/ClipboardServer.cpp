#include "linux/ClipboardServer.h"

#include "linux/ClipboardPasteboard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char ready = '1';

void fail(const QString& reason)
{
    std::fprintf(stderr, "zibbit: %s\n", qPrintable(reason));
}

void detachFromCaller()
{
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0)
        return;
    // The caller may wait for its pipes to close; the server must not hold them.
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    if (null > STDERR_FILENO)
        ::close(null);
}

// In the detached process: owns the clipboard, reports that on the pipe, serves until replaced.
int serve(int argc, char** argv, const QByteArray& data, const QString& mimeType, const QString& path, int readyPipe)
{
    detachFromCaller();
    QGuiApplication app(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(ClipboardPasteboard::mimeData(data, mimeType, path));
    if (!clipboard->ownsClipboard())
        return 1;
    [[maybe_unused]] const auto written = ::write(readyPipe, &ready, 1);
    ::close(readyPipe);
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}

} // namespace

int ClipboardServer::detachAndServe(int argc, char** argv, const QString& mimeType, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(u"cannot read " % path % u": " % file.errorString());
        return 1;
    }
    const QByteArray data = file.readAll();
    // Only X11 lets a process without a window own the clipboard; Wayland desktops bridge it.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        fail(QStringLiteral("copying from the command line needs an X11 display (DISPLAY is not set)"));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");

    int pipe[2];
    if (::pipe(pipe) != 0) {
        fail(QStringLiteral("cannot start the clipboard server"));
        return 1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        fail(QStringLiteral("cannot start the clipboard server"));
        return 1;
    }
    if (child == 0) {
        ::close(pipe[0]);
        ::_exit(serve(argc, argv, data, mimeType, path, pipe[1]));
    }
    ::close(pipe[1]);
    char answer = 0;
    const bool served = ::read(pipe[0], &answer, 1) == 1 && answer == ready;
    ::close(pipe[0]);
    if (!served)
        fail(QStringLiteral("the clipboard server could not take the clipboard"));
    return served ? 0 : 1;
}
