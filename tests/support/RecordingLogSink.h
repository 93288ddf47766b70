#pragma once

#include "core/LogLevel.h"
#include "core/Logger.h"

#include <QString>
#include <QStringList>

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <optional>

// Keeps every message that reaches it, with its level and function, for tests to read.
class RecordingLogSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    struct Entry
    {
        spdlog::level::level_enum level;
        QString message;
        QString function;
    };

    QList<Entry> entries() const;
    // The messages without the level decoration.
    QStringList messages() const;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override { }

private:
    QList<Entry> m_entries;
};

// Installs a synchronous shared logger at the given threshold that records into a sink, and
// restores a fresh shared logger when it goes.
class ScopedLogRecorder
{
public:
    explicit ScopedLogRecorder(LogLevel threshold = LogLevel::verbose);
    ~ScopedLogRecorder();
    ScopedLogRecorder(const ScopedLogRecorder&) = delete;
    ScopedLogRecorder& operator=(const ScopedLogRecorder&) = delete;

    RecordingLogSink& sink() { return *m_sink; }
    QStringList messages() const { return m_sink->messages(); }

private:
    std::shared_ptr<RecordingLogSink> m_sink;
    std::unique_ptr<Logger> m_logger;
    std::optional<SharedSlot<Logger>::Scope> m_installed;
};
