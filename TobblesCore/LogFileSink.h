#pragma once

#include <QString>

#include <spdlog/sinks/base_sink.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>

struct LogRotation
{
    std::uintmax_t maxBytes = 104857600;
    std::chrono::seconds maxAge {3600};
    int maxArchives = 255;
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
};

// Why there is no log file.
struct LogFileError
{
    enum class Code {
        notOpened, // it could not be opened or made, or it is a link or not a regular file
    };

    Code code;
    QString message;
};

// A log file that appends to what an earlier run left (after a marker line), is private to the
// user (mode 0600), and moves itself aside into a dated archive when it grows too big or too old.
class LogFileSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    static constexpr std::string_view appendMarker = "-- ** ** ** --";

    // Throws spdlog_ex when the file cannot be opened, as spdlog's own sinks do.
    LogFileSink(std::filesystem::path path, LogRotation rotation, bool ansiColours);
    ~LogFileSink() override;

    LogFileSink(const LogFileSink&) = delete;
    LogFileSink& operator=(const LogFileSink&) = delete;

    // Writes a record bypassing the sink's threshold (the application's details).
    void writeUnfiltered(const spdlog::details::log_msg& message);

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;

private:
    void open();
    void close();
    void rotate();
    void pruneArchives() const;
    std::filesystem::path archivePath() const;
    void writeLine(std::string_view line);

    std::filesystem::path m_path;
    LogRotation m_rotation;
    bool m_ansi;
    std::FILE* m_file = nullptr;
    std::uintmax_t m_size = 0;
    std::chrono::system_clock::time_point m_openedAt;
};
