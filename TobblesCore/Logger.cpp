#include "core/Logger.h"

#include "core/AppInfo.h"
#include "core/ZibbitConfig.h"

#include <QStandardPaths>

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/sinks/syslog_sink.h>
#include <spdlog/version.h>

#include <syslog.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace {

spdlog::level::level_enum toSpdlog(LogLevel level)
{
    switch (level) {
    case LogLevel::verbose:
        return spdlog::level::trace;
    case LogLevel::debug:
        return spdlog::level::debug;
    case LogLevel::info:
        return spdlog::level::info;
    case LogLevel::warning:
        return spdlog::level::warn;
    case LogLevel::error:
        return spdlog::level::err;
    case LogLevel::severe:
        break;
    }
    return spdlog::level::critical;
}

// %* prints our own level names (verbose … severe) instead of spdlog's.
class LevelNameFlag : public spdlog::custom_flag_formatter
{
public:
    void format(const spdlog::details::log_msg& message, const std::tm&, spdlog::memory_buf_t& dest) override
    {
        static constexpr std::string_view names[] = {"verbose", "debug", "info", "warning", "error", "severe", "off"};
        const auto name = names[static_cast<int>(message.level)];
        dest.append(name.data(), name.data() + name.size());
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelNameFlag>(); }
};

std::unique_ptr<spdlog::formatter> makeFormatter(const std::string& pattern)
{
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<LevelNameFlag>('*').set_pattern(pattern);
    return formatter;
}

// System log: function, file, line and level; no thread, no logger name (syslog adds its own).
constexpr auto systemLogPattern = "[%*] [%s:%#] %! > %v";
// Files: date, thread, level, file, line and function.
constexpr auto filePattern = "%Y-%m-%d %H:%M:%S.%e [%*] [%t] [%s:%#] %! > %v";
// The terminal: the level and the message.
constexpr auto terminalPattern = "zibbit [%*] %v";

// "scheme://user:password@host/…" becomes "scheme://host/…": a password typed into a host setting
// must not reach the log.
std::string withoutUserInfo(std::string text)
{
    for (std::size_t from = text.find("://"); from != std::string::npos; from = text.find("://", from)) {
        from += 3;
        const std::size_t end = std::min(text.find_first_of("/?#\\ \t\r\n\"'<>", from), text.size());
        const std::size_t at = text.rfind('@', end - 1);
        if (at != std::string::npos && at >= from && end > from)
            text.erase(from, at + 1 - from);
    }
    return text;
}

void addFileSink(std::vector<spdlog::sink_ptr>& sinks, const std::filesystem::path& path, const LogRotation& rotation,
    bool ansiColours)
{
    auto sink = Logger::openFileSink(path, rotation, ansiColours);
    if (!sink) {
        // A read-only or full home, or a refused file, must not stop the app; the other
        // destinations still work.
        std::fprintf(stderr, "zibbit: no log file: %s\n", qPrintable(sink.error().message));
        return;
    }
    (*sink)->set_formatter(makeFormatter(filePattern));
    sinks.push_back(std::move(*sink));
}

// How the shared logger is made on first use.
struct SharedSettings
{
    std::mutex mutex;
    std::optional<LoggerSettings> settings;
    std::FILE* bannerStream = stdout;
};

SharedSettings& sharedSettings()
{
    static SharedSettings state;
    return state;
}

SharedSlot<Logger>& slot()
{
    static SharedSlot<Logger> shared([] {
        auto& state = sharedSettings();
        std::lock_guard lock(state.mutex);
        std::fprintf(state.bannerStream, "Zibbit logging with spdlog %d.%d.%d\n", SPDLOG_VER_MAJOR, SPDLOG_VER_MINOR,
            SPDLOG_VER_PATCH);
        std::fflush(state.bannerStream);
        auto logger = std::make_unique<Logger>(state.settings.value_or(LoggerSettings::fromEnvironment()));
        logger->writeApplicationDetails(AppInfo::details());
        return logger;
    });
    return shared;
}

} // namespace

std::expected<std::shared_ptr<LogFileSink>, LogFileError> Logger::openFileSink(
    const std::filesystem::path& path, const LogRotation& rotation, bool ansiColours)
{
    // spdlog's sinks report a failure by throwing, so LogFileSink's constructor does too; this
    // catch is where that becomes an error value.
    try {
        return std::make_shared<LogFileSink>(path, rotation, ansiColours);
    } catch (const spdlog::spdlog_ex& failure) {
        return std::unexpected(LogFileError {LogFileError::Code::notOpened, QString::fromUtf8(failure.what())});
    }
}

LoggerSettings LoggerSettings::fromEnvironment()
{
    LoggerSettings settings;
    settings.directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    settings.fileBaseName = ZibbitConfig::appId;
    // scripts/run sets it, so one build serves the tests (shipped behaviour) and development runs.
    settings.ansiFile = qgetenv("ZIBBIT_DEVELOPMENT") == "1";
    if (const char* level = std::getenv("ZIBBIT_LOG_LEVEL")) {
        if (auto parsed = logLevelFromName(level))
            settings.threshold = *parsed;
    }
    return settings;
}

Logger::Logger(const LoggerSettings& settings)
    : m_threshold(settings.threshold)
{
    std::vector<spdlog::sink_ptr> sinks;
    if (settings.systemLog) {
        auto sink = std::make_shared<spdlog::sinks::syslog_sink_mt>(
            settings.identifier + ".appleSystemLogDestination", LOG_PID, LOG_USER, false);
        sink->set_formatter(makeFormatter(systemLogPattern));
        sinks.push_back(std::move(sink));
    }
    if (!settings.directory.empty()) {
        if (settings.ansiFile)
            addFileSink(sinks, settings.directory / (settings.fileBaseName + "-ANSI.log"), settings.rotation, true);
        addFileSink(sinks, settings.plainLogFile(), settings.rotation, false);
    }
    if (settings.standardError) {
        m_terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        m_terminal->set_formatter(makeFormatter(terminalPattern));
        sinks.push_back(m_terminal);
    }
    for (const auto& sink : settings.extraSinks) {
        sink->set_formatter(makeFormatter(filePattern));
        sinks.push_back(sink);
    }

    if (settings.background) {
        // Each queued line is a few hundred bytes, all allocated and touched up front: a thousand
        // outlasts any burst (a full queue makes the writer wait, nothing is lost), where eight
        // thousand cost every launch some milliseconds of page faults.
        m_pool = std::make_shared<spdlog::details::thread_pool>(1024, 1);
        m_logger = std::make_shared<spdlog::async_logger>(
            settings.identifier, sinks.begin(), sinks.end(), m_pool, spdlog::async_overflow_policy::block);
    } else {
        m_logger = std::make_shared<spdlog::logger>(settings.identifier, sinks.begin(), sinks.end());
    }
    m_logger->set_level(spdlog::level::trace);
    m_logger->flush_on(spdlog::level::err);
    setThreshold(settings.threshold);
}

Logger::~Logger()
{
    flush();
}

void Logger::setThreshold(LogLevel level)
{
    m_threshold = level;
    for (auto& sink : m_logger->sinks())
        sink->set_level(toSpdlog(level));
}

void Logger::flush()
{
    m_logger->flush();
}

void Logger::record(LogLevel level, const std::string& text, const LogSite& site)
{
    const auto decoration = logDecoration(level);
    std::string decorated;
    decorated.reserve(decoration.prefix.size() + text.size() + decoration.suffix.size());
    decorated.append(decoration.prefix).append(withoutUserInfo(text)).append(decoration.suffix);
    const char* function = site.function != nullptr ? site.function : site.where.function_name();
    const spdlog::source_loc location {site.where.file_name(), static_cast<int>(site.where.line()), function};
    m_logger->log(location, toSpdlog(level), decorated);
}

void Logger::writeApplicationDetails(const std::string& details)
{
    m_logger->flush();
    const spdlog::details::log_msg message(spdlog::source_loc {__FILE__, __LINE__, "writeApplicationDetails"},
        m_logger->name(), spdlog::level::info, details);
    for (auto& sink : m_logger->sinks()) {
        if (sink == m_terminal)
            continue; // a record for the files and the system log, not for the person at the terminal
        // Sinks check their threshold in the logger, not in log(), so this reaches them all.
        sink->log(message);
        sink->flush();
    }
}

Logger& Logger::shared()
{
    return slot().get();
}

void Logger::configureShared(LoggerSettings settings, std::FILE* bannerStream)
{
    auto& state = sharedSettings();
    std::lock_guard lock(state.mutex);
    state.settings = std::move(settings);
    state.bannerStream = bannerStream;
}

SharedSlot<Logger>::Scope Logger::install(Logger& logger)
{
    return slot().install(logger);
}

Logger& log()
{
    return Logger::shared();
}
