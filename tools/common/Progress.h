#pragma once

#include <QElapsedTimer>

#include <cstdio>
#include <mutex>

// Files done of the total, the time spent and an estimate of the time left: one line rewritten in
// place on a terminal, a plain line every few seconds otherwise. Safe to call from any thread.
class Progress
{
public:
    Progress(qsizetype total, std::FILE* out);
    void advance(qsizetype files = 1);
    void finish();

private:
    void print(bool last);

    std::mutex m_mutex;
    std::FILE* m_out;
    bool m_terminal;
    qsizetype m_total;
    qsizetype m_done = 0;
    QElapsedTimer m_clock;
    qint64 m_printedAt = -1;
};
