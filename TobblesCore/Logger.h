#pragma once

#include "core/LogFileSink.h"
#include "core/LogLevel.h"
#include "core/LogSite.h"
#include "platform/SharedSlot.h"

#include <QString>

#include <spdlog/logger.h>

namespace spdlog::details {
class thread_pool;
}

#include <atomic>
#include <concepts>
#include <cstdio>
#include <expected>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

struct LoggerSettings
{
    std::string identifier = "advancedLogger";
    // Folder of the log files; empty means no file destinations.
    std::filesystem::path directory;
    std::string fileBaseName;
    LogLevel threshold = LogLevel::severe;
    bool systemLog = true;
    bool ansiFile = false;
    // Also to the error stream, for command-line runs: what ZIBBIT_LOG_LEVEL lets through shows on
    // the terminal (never on standard output, which carries the command's result).
    bool standardError = false;
    // Write on a background thread; tests write synchronously to read what was written at once.
    bool background = true;
    LogRotation rotation;
    std::vector<spdlog::sink_ptr> extraSinks;

    // The shipped configuration, lowered by ZIBBIT_LOG_LEVEL when set.
    static LoggerSettings fromEnvironment();
    // The file destination without colours.
    std::filesystem::path plainLogFile() const { return directory / (fileBaseName + ".log"); }
};

// The application's one logger. Messages are functions, so nothing is built for a call whose
// level does not pass the threshold.
class Logger
{
public:
    explicit Logger(const LoggerSettings& settings);
    ~Logger();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    template <std::invocable F>
    void verbose(F&& message, LogSite site = LogSite())
    {
        write(LogLevel::verbose, message, site);
    }
    template <std::invocable F>
    void debug(F&& message, LogSite site = LogSite())
    {
        write(LogLevel::debug, message, site);
    }
    template <std::invocable F>
    void info(F&& message, LogSite site = LogSite())
    {
        write(LogLevel::info, message, site);
    }
    template <std::invocable F>
    void warning(F&& message, LogSite site = LogSite())
    {
        write(LogLevel::warning, message, site);
    }
    template <std::invocable F>
    void error(F&& message, LogSite site = LogSite())
    {
        write(LogLevel::error, message, site);
    }
    template <std::invocable F>
    void severe(F&& message, LogSite site = LogSite())
    {
        write(LogLevel::severe, message, site);
    }

    bool passes(LogLevel level) const { return level >= m_threshold.load(); }
    LogLevel threshold() const { return m_threshold.load(); }
    void setThreshold(LogLevel level);
    void flush();

    // The application's details, written once to every destination whatever the threshold.
    void writeApplicationDetails(const std::string& details);

    // The shared logger: made on first use with the settings configured before (or the shipped
    // ones), its banner on bannerStream.
    static Logger& shared();
    static void configureShared(LoggerSettings settings, std::FILE* bannerStream = stdout);
    static SharedSlot<Logger>::Scope install(Logger& logger);

    // A file destination, or why there is none.
    static std::expected<std::shared_ptr<LogFileSink>, LogFileError> openFileSink(
        const std::filesystem::path& path, const LogRotation& rotation, bool ansiColours);

private:
    template <typename F>
    void write(LogLevel level, F& message, const LogSite& site)
    {
        // A lambda returning a string-builder expression would dangle; ask for a finished string.
        using Result = std::invoke_result_t<F&>;
        static_assert(std::is_same_v<Result, QString> || std::is_same_v<Result, std::string>,
            "log messages return QString or std::string");
        if (passes(level))
            record(level, toStdString(message()), site);
    }
    static std::string toStdString(const QString& text) { return text.toStdString(); }
    static std::string toStdString(std::string text) { return text; }

    void record(LogLevel level, const std::string& text, const LogSite& site);

    std::atomic<LogLevel> m_threshold;
    std::shared_ptr<spdlog::details::thread_pool> m_pool;
    std::shared_ptr<spdlog::logger> m_logger;
    spdlog::sink_ptr m_terminal;
};

Logger& log();
