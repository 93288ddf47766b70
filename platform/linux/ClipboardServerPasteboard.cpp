/*
 * Puts a copy on the clipboard by running the program as a clipboard server on the kept file and
 * waiting for that process to end, which it does once the detached server holds the clipboard or
 * has failed to.
 */
#include "linux/ClipboardServerPasteboard.h"

#include "core/Logger.h"

#include <QProcess>

ClipboardServerPasteboard::ClipboardServerPasteboard(QString folder, QString program)
    : ClipboardPasteboard(std::move(folder))
    , m_program(std::move(program))
{
}

bool ClipboardServerPasteboard::offer(const QByteArray&, const QString& mimeType, const QString& path)
{
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(m_program, {QStringLiteral("serve-clipboard"), QStringLiteral("--type"), mimeType, path});
    // The server answers once it owns the clipboard; it keeps serving in the background.
    if (!server.waitForFinished(15000)) {
        // A server that has not answered within 15 s is killed and reaped, so the QProcess is not
        // destroyed while it still runs, and the copy counts as failed.
        server.kill();
        server.waitForFinished();
        log().error([&]() -> QString { return u"clipboard server did not answer: " % server.errorString(); });
        return false;
    }
    return server.exitStatus() == QProcess::NormalExit && server.exitCode() == 0;
}
