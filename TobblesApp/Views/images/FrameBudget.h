#pragma once

#include "platform/SharedSlot.h"

#include <QHash>

#include <functional>
#include <map>
#include <memory>

class FrameCache;

// One byte budget for everything the views keep decoded: the frames in play, their decoders'
// canvases and the loops they keep to play again. A view first gets the frame it shows, which it
// keeps while it plays; the frames it decodes ahead come from what is left. A view with nothing to
// show goes first: while one waits that could be seated, nobody gets frames ahead, so the frames
// ahead drain to it as views move on. Kept loops of views out of sight are given up for a frame to
// show or a loop in sight, the longest out of sight first.
class FrameBudget
{
public:
    // A phone page of 48 views keeps its loops in about 21 MB and peaks near 40 MB while it first
    // decodes them.
    static constexpr qsizetype defaultLimit = qsizetype(64) * 1024 * 1024;
    // A desktop page shows about three times a phone page's stickers, each decoding at first, on a
    // machine with the memory for them.
    static constexpr qsizetype desktopLimit = qsizetype(192) * 1024 * 1024;

    // The budget all views share.
    static FrameBudget& shared();
    static SharedSlot<FrameBudget>::Scope install(FrameBudget& budget);
    explicit FrameBudget(qsizetype limitBytes);
    ~FrameBudget();
    FrameBudget(const FrameBudget&) = delete;
    FrameBudget& operator=(const FrameBudget&) = delete;

    // The frame a holder will show; refused, the holder waits in line until it asks again and fits.
    bool acquireFirst(const void* holder, qsizetype bytes);
    // A frame decoded ahead of the one shown.
    bool acquireAhead(qsizetype bytes);
    void release(qsizetype bytes);
    // The holder is done: its first frame's seat and its place in line are given up (not its other bytes).
    void leave(const void* holder);

    // More bytes a keeper holds on to; evicted runs when the budget takes them all back, after
    // which the keeper is forgotten. Refused while a view waits for its first frame, or when even
    // evicting every idle keeper leaves no room.
    bool acquireKept(const void* keeper, qsizetype bytes, std::function<void()> evicted);
    void releaseKept(const void* keeper);
    // An idle keeper's bytes may be evicted.
    void setIdle(const void* keeper, bool idle);

    // Loops no view plays now, by what they show, for the view that shows it next (a grid's cell
    // given another tobble hands its loop on); they stay until evicted like any idle loop.
    void shelve(const QString& key, std::unique_ptr<FrameCache> loop);
    // The loop shelved under key, taken off the shelf; none when there is none.
    std::unique_ptr<FrameCache> unshelve(const QString& key);

    qsizetype limit() const { return m_limit; }
    // Lowered under what is in use, it refuses more until enough is given back; nothing is evicted.
    void setLimit(qsizetype limitBytes) { m_limit = limitBytes; }
    qsizetype usedBytes() const { return m_used; }
    qsizetype peakBytes() const { return m_peak; }

private:
    bool fits(qsizetype bytes) const { return m_used + bytes <= m_limit; }
    void take(qsizetype bytes);
    bool someoneWaitsWhoCouldSit() const;
    bool makeRoom(qsizetype bytes);
    qsizetype idleBytes() const;

    struct Kept
    {
        qsizetype bytes = 0;
        std::function<void()> evicted;
        quint64 idleSince = 0; // 0 while busy; else the order it went idle in
    };

    qsizetype m_limit;
    qsizetype m_used = 0;
    qsizetype m_peak = 0;
    qsizetype m_seatedBytes = 0; // the first frames, which are not given back while their views play
    QHash<const void*, qsizetype> m_seated;
    QHash<const void*, qsizetype> m_line;
    QHash<const void*, Kept> m_kept;
    quint64 m_idleCount = 0;
    std::map<QString, std::unique_ptr<FrameCache>> m_shelf; // last: its loops give their bytes back to the above
};
