/*
 * Keeps what spdlog passes to sink_it_ (level, payload and function name) in memory for tests to
 * read. ScopedLogRecorder builds a Logger that writes into one such sink and installs it as the
 * shared logger for its own lifetime.
 */
#include "support/RecordingLogSink.h"

#include "core/Logger.h"

QList<RecordingLogSink::Entry> RecordingLogSink::entries() const
{
    // Takes the same mutex base_sink holds around sink_it_, so a copy never catches an append half
    // made.
    std::lock_guard lock(const_cast<std::mutex&>(mutex_));
    return m_entries;
}

QStringList RecordingLogSink::messages() const
{
    QStringList texts;
    for (const Entry& entry : entries()) {
        const auto level = static_cast<LogLevel>(entry.level);
        const auto decoration = logDecoration(level);
        QString text = entry.message;
        // Removes the level's prefix and suffix by their lengths only.
        text.remove(0, QString::fromUtf8(decoration.prefix.data(), qsizetype(decoration.prefix.size())).size());
        text.chop(QString::fromUtf8(decoration.suffix.data(), qsizetype(decoration.suffix.size())).size());
        texts.append(text);
    }
    return texts;
}

void RecordingLogSink::sink_it_(const spdlog::details::log_msg& message)
{
    m_entries.append({message.level, QString::fromUtf8(message.payload.data(), qsizetype(message.payload.size())),
        QString::fromUtf8(message.source.funcname)});
}

ScopedLogRecorder::ScopedLogRecorder(LogLevel threshold)
    : m_sink(std::make_shared<RecordingLogSink>())
{
    LoggerSettings settings;
    settings.systemLog = false;
    settings.background = false;
    settings.threshold = threshold;
    settings.extraSinks = {m_sink};
    m_logger = std::make_unique<Logger>(settings);
    // Made last, so this scope is destroyed before the Logger it installed.
    m_installed.emplace(Logger::install(*m_logger));
}

ScopedLogRecorder::~ScopedLogRecorder() = default;
