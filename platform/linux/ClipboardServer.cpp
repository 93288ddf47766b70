#include "linux/ClipboardServer.h"

#include "linux/WaylandClipboardOwner.h"
#include "linux/X11ClipboardOwner.h"
#include "platform/FileMimeData.h"

#include <QFile>
#include <QMimeData>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// What the server tells the caller on the pipe: this byte once it holds the clipboard, or the
// reason it could not, as text after the other byte.
constexpr char ready = '1';
constexpr char failed = '0';

void fail(const QString& reason)
{
    std::fprintf(stderr, "zibbit: %s\n", qPrintable(reason));
}

void detachFromCaller()
{
    ::setsid();
    // A paster that stops reading must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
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

void tell(int pipe, char answer, const QString& reason = {})
{
    const QByteArray message = answer + reason.toUtf8();
    [[maybe_unused]] const auto written = ::write(pipe, message.constData(), static_cast<size_t>(message.size()));
    ::close(pipe);
}

ClipboardError withoutX11(ClipboardError error)
{
    if (error.code == ClipboardError::Code::noClipboardAccess)
        error.message += u", and DISPLAY is not set to reach it through XWayland"_qs;
    return error;
}

// The one choice of display server: the compositor's data control on Wayland, else X11, which
// is also how a Wayland desktop without data control (through XWayland) is reached.
std::expected<std::unique_ptr<ClipboardOwner>, ClipboardError> ownerForThisSession(int argc, char** argv)
{
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        auto wayland = WaylandClipboardOwner::connect();
        if (wayland)
            return std::move(*wayland);
        if (!x11)
            return std::unexpected(withoutX11(wayland.error()));
    }
    return std::make_unique<X11ClipboardOwner>(argc, argv);
}

// In the detached process: takes the clipboard, reports on the pipe, serves until replaced.
int serve(int argc, char** argv, const QByteArray& data, const QString& mimeType, const QString& path, int readyPipe)
{
    detachFromCaller();
    auto owner = ownerForThisSession(argc, argv);
    if (!owner) {
        tell(readyPipe, failed, owner.error().message);
        return 1;
    }
    if (const auto taken = (*owner)->take(std::unique_ptr<QMimeData>(FileMimeData::make(data, mimeType, path)));
        !taken) {
        tell(readyPipe, failed, taken.error().message);
        return 1;
    }
    tell(readyPipe, ready);
    return (*owner)->serve();
}

QByteArray readAll(int fd)
{
    QByteArray all;
    char chunk[512];
    ssize_t count = 0;
    while ((count = ::read(fd, chunk, sizeof chunk)) > 0)
        all.append(chunk, count);
    return all;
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
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        fail(u"copying from the command line needs a Wayland or X11 display (neither WAYLAND_DISPLAY nor DISPLAY "
             u"is set)"_qs);
        return 1;
    }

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
    const QByteArray answer = readAll(pipe[0]);
    ::close(pipe[0]);
    if (answer.startsWith(ready))
        return 0;
    fail(answer.startsWith(failed) ? QString::fromUtf8(answer.mid(1))
                                   : u"the clipboard server could not take the clipboard"_qs);
    return 1;
}
