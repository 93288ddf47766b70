/*
 * Tracks how many of a known number of files are done and writes progress lines. advance and
 * finish both take the mutex before calling print, so callers on several threads never interleave
 * output or race on the counts. The caller ends with finish, which always prints and ends the
 * line.
 */
#include "common/Progress.h"

#include <QString>

#include <unistd.h>

namespace {

QString minutes(qint64 milliseconds)
{
    // Rounds to the nearest second: 89,500 ms gives 90 s, printed as "1:30", with the seconds
    // padded to two digits.
    const qint64 seconds = (milliseconds + 500) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace

Progress::Progress(qsizetype total, std::FILE* out)
    : m_out(out)
    , m_terminal(isatty(fileno(out)) != 0)
    , m_total(total)
{
    m_clock.start();
}

void Progress::advance(qsizetype files)
{
    std::lock_guard lock(m_mutex);
    m_done += files;
    // A terminal line is cheap to rewrite; a log gets a line every few seconds.
    const qint64 interval = m_terminal ? 200 : 5000;
    // The first call prints at once because m_printedAt starts at -1. Once the count reaches the
    // total, advance prints nothing more and leaves the closing line to finish.
    if (m_done < m_total && (m_printedAt < 0 || m_clock.elapsed() - m_printedAt >= interval))
        print(false);
}

void Progress::finish()
{
    std::lock_guard lock(m_mutex);
    print(true);
}

void Progress::print(bool last)
{
    const qint64 elapsed = m_clock.elapsed();
    m_printedAt = elapsed;
    QString line = QStringLiteral("%1 of %2 files, %3 elapsed").arg(m_done).arg(m_total).arg(minutes(elapsed));
    if (!last && m_done > 0 && m_done < m_total)
        line += u", about " % minutes(elapsed * (m_total - m_done) / m_done) % u" left";
    if (m_terminal)
        std::fprintf(m_out, "\r\033[K%s%s", qPrintable(line), last ? "\n" : "");
    else
        std::fprintf(m_out, "%s\n", qPrintable(line));
    std::fflush(m_out);
}
