#pragma once

#include "platform/SharedSlot.h"

#include <QHash>

// One byte budget for the decoded frames of every playing view. A view first gets the frame it
// shows, which it keeps while it plays; the frames it decodes ahead come from what is left. A view
// with nothing to show goes first: while one waits that could be seated, nobody gets frames ahead,
// so the frames ahead drain to it as views move on.
class FrameBudget
{
public:
    static constexpr qsizetype defaultLimit = 32 * 1024 * 1024;

    // The budget all views share.
    static FrameBudget& shared();
    static SharedSlot<FrameBudget>::Scope install(FrameBudget& budget);
    explicit FrameBudget(qsizetype limitBytes);

    // The frame a holder will show; refused, the holder waits in line until it asks again and fits.
    bool acquireFirst(const void* holder, qsizetype bytes);
    // A frame decoded ahead of the one shown.
    bool acquireAhead(qsizetype bytes);
    void release(qsizetype bytes);
    // The holder is done: its first frame's seat and its place in line are given up (not its other bytes).
    void leave(const void* holder);

    qsizetype limit() const { return m_limit; }
    qsizetype usedBytes() const { return m_used; }
    qsizetype peakBytes() const { return m_peak; }

private:
    bool fits(qsizetype bytes) const { return m_used + bytes <= m_limit; }
    void take(qsizetype bytes);
    bool someoneWaitsWhoCouldSit() const;

    qsizetype m_limit;
    qsizetype m_used = 0;
    qsizetype m_peak = 0;
    qsizetype m_seatedBytes = 0; // the first frames, which are not given back while their views play
    QHash<const void*, qsizetype> m_seated;
    QHash<const void*, qsizetype> m_line;
};
