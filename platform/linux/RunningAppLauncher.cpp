#include "linux/RunningAppLauncher.h"

#include "linux/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

constexpr unsigned long pollIntervalMs = 100;

using HandOver = std::expected<QString, SingleInstance::HandOverError>;

// Anything but an absent instance is an answer: a foreign owner of the name is not started around.
bool answered(const HandOver& handOver)
{
    return handOver || handOver.error().code != SingleInstance::HandOverError::Code::noInstance;
}

std::expected<QString, ShareRefusal> answerOf(const HandOver& handOver)
{
    if (handOver)
        return *handOver;
    return std::unexpected(ShareRefusal {ShareRefusal::Code::refused, handOver.error().message});
}

std::unexpected<ShareRefusal> notStarted(QString message)
{
    return std::unexpected(ShareRefusal {ShareRefusal::Code::notStarted, std::move(message)});
}

// Whole sentences, so that each language words them as it needs.
QString howItEnded(int status)
{
    if (WIFSIGNALED(status)) {
        return QCoreApplication::translate("RunningAppLauncher",
            "Zibbit was started for this, but it was stopped by a signal (%1) before it answered "
            "(it needs a display; run zibbit to see what it says)")
            .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
    }
    return QCoreApplication::translate("RunningAppLauncher",
        "Zibbit was started for this, but it ended with status %1 before it answered (it needs a "
        "display; run zibbit to see what it says)")
        .arg(WEXITSTATUS(status));
}

} // namespace

RunningAppLauncher::RunningAppLauncher(
    SingleInstance& instance, QString executable, std::chrono::milliseconds startTimeout)
    : m_instance(instance)
    , m_executable(std::move(executable))
    , m_startTimeout(startTimeout)
{
}

std::expected<QString, ShareRefusal> RunningAppLauncher::share(const QString& tobbleName, const QString& service)
{
    HandOver handOver = m_instance.handOverShare(tobbleName, service);
    if (answered(handOver))
        return answerOf(handOver);
    const auto started = start();
    if (!started)
        return notStarted(
            QCoreApplication::translate("RunningAppLauncher", "no Zibbit runs, and it could not be started: %1")
                .arg(QString::fromLocal8Bit(::strerror(started.error()))));
    const QDeadlineTimer deadline(m_startTimeout);
    for (;;) {
        QThread::msleep(pollIntervalMs);
        handOver = m_instance.handOverShare(tobbleName, service);
        if (answered(handOver))
            return answerOf(handOver);
        int status = 0;
        if (::waitpid(*started, &status, WNOHANG) == *started) {
            // Another start may have won the race, and this one stepped aside for it.
            handOver = m_instance.handOverShare(tobbleName, service);
            if (answered(handOver))
                return answerOf(handOver);
            return notStarted(howItEnded(status));
        }
        if (deadline.hasExpired()) {
            stop(*started);
            return notStarted(QCoreApplication::translate("RunningAppLauncher",
                "Zibbit was started for this, but did not answer within %1 s, so it was "
                "stopped (run zibbit to see what it says)")
                                  .arg(std::chrono::duration_cast<std::chrono::seconds>(m_startTimeout).count()));
        }
    }
}

// A start that never answered is not left behind; it may hang, so it gets no say.
void RunningAppLauncher::stop(pid_t started)
{
    ::kill(started, SIGKILL);
    ::waitpid(started, nullptr, 0);
}

// The app gets a session of its own and no terminal: it goes on after the command, and its output
// does not mix into the command's (it keeps its own log).
std::expected<pid_t, int> RunningAppLauncher::start() const
{
    const QByteArray program = QFile::encodeName(m_executable);
    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char* arguments[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.constData(), &files, &attributes, arguments, environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        return std::unexpected(error);
    return pid;
}
