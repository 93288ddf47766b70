#include "core/LogFileSink.h"

#include "core/PrivateFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string_view ansiColour(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::trace:
        return "\033[37m";
    case spdlog::level::debug:
        return "\033[36m";
    case spdlog::level::info:
        return "\033[32m";
    case spdlog::level::warn:
        return "\033[33m";
    case spdlog::level::err:
        return "\033[31m";
    default:
        return "\033[1;41;37m";
    }
}

constexpr std::string_view ansiReset = "\033[0m";

} // namespace

LogFileSink::LogFileSink(fs::path path, LogRotation rotation, bool ansiColours)
    : m_path(std::move(path))
    , m_rotation(std::move(rotation))
    , m_ansi(ansiColours)
{
    open();
}

LogFileSink::~LogFileSink()
{
    close();
}

// Throws spdlog_ex, the one way a spdlog sink can fail: Logger::openFileSink catches it for the
// first opening, spdlog's logger for a reopening after rotation.
void LogFileSink::open()
{
    PrivateFolder::make(QFile::decodeName(m_path.parent_path().c_str())); // a failure shows in the open
    // Never through a link: a planted one would take our lines, and the mode change, to its target.
    const int fd = ::open(
        m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == ELOOP)
        throw spdlog::spdlog_ex("refusing the log file " + m_path.string() + ": it is a symbolic link");
    if (fd < 0)
        throw spdlog::spdlog_ex("cannot open log file " + m_path.string(), errno);
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw spdlog::spdlog_ex("refusing the log file " + m_path.string() + ": not a regular file");
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, S_IRUSR | S_IWUSR); // an older file may have been made with wider rights
    m_file = ::fdopen(fd, "a");
    if (m_file == nullptr) {
        ::close(fd);
        throw spdlog::spdlog_ex("cannot open log file " + m_path.string(), errno);
    }
    m_size = static_cast<std::uintmax_t>(info.st_size);
    m_openedAt = m_rotation.now();
    if (m_size > 0) {
        writeLine(appendMarker);
    }
}

void LogFileSink::close()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void LogFileSink::writeLine(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
    m_size += line.size() + 1;
}

void LogFileSink::sink_it_(const spdlog::details::log_msg& message)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    std::string line;
    if (m_ansi) {
        line.append(ansiColour(message.level));
        line.append(formatted.data(), formatted.size());
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        line.append(ansiReset);
        line.push_back('\n');
    } else {
        line.assign(formatted.data(), formatted.size());
    }
    const bool tooBig = m_size > 0 && m_size + line.size() > m_rotation.maxBytes;
    const bool tooOld = m_rotation.now() - m_openedAt >= m_rotation.maxAge;
    if (tooBig || tooOld)
        rotate();
    std::fwrite(line.data(), 1, line.size(), m_file);
    m_size += line.size();
    // Writes run on the logger's own thread, so flushing each line costs the caller nothing and
    // keeps the last lines when the process dies.
    std::fflush(m_file);
}

void LogFileSink::writeUnfiltered(const spdlog::details::log_msg& message)
{
    std::lock_guard lock(mutex_);
    sink_it_(message);
    flush_();
}

void LogFileSink::flush_()
{
    std::fflush(m_file);
}

fs::path LogFileSink::archivePath() const
{
    const std::string stamp
        = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::chrono::system_clock::to_time_t(m_rotation.now())));
    const std::string prefix = m_path.stem().string() + "_" + stamp + "_";
    const std::string extension = m_path.extension().string();
    // Several rotations in one second count up, past every archive of that second still there.
    int next = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(extension)) {
            const std::string counter = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
            next = std::max(next, std::atoi(counter.c_str()) + 1);
        }
    }
    return m_path.parent_path() / fmt::format("{}{:03}{}", prefix, next, extension);
}

void LogFileSink::rotate()
{
    close();
    std::error_code error;
    fs::rename(m_path, archivePath(), error);
    pruneArchives();
    open();
}

void LogFileSink::pruneArchives() const
{
    const std::string prefix = m_path.stem().string() + "_";
    const std::string extension = m_path.extension().string();
    std::vector<fs::path> archives;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(extension))
            archives.push_back(entry.path());
    }
    if (std::cmp_less_equal(archives.size(), m_rotation.maxArchives))
        return;
    // Archive names carry a fixed-width time stamp, so name order is age order.
    std::ranges::sort(archives);
    const auto excess = archives.size() - static_cast<std::size_t>(m_rotation.maxArchives);
    for (std::size_t i = 0; i < excess; ++i)
        fs::remove(archives[i], error);
}
