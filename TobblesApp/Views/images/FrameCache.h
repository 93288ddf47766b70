#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <chrono>
#include <functional>
#include <optional>

class FrameBudget;

// One loop of a view's frames, scaled to the size it shows them at and kept compressed (LZ4, a
// fifth of a decode to unpack), so that after its first loop a view plays from memory and lets its
// decoder go. Every byte, and the one frame unpacked for showing, is paid for from the shared frame
// budget; while its view is out of sight the budget may take it back for others.
//
// Times are on the animation's own time line, as in FrameBuffer: milliseconds since its first
// frame began, running on across loops.
class FrameCache
{
public:
    // Frames of a canvas of this size, fitted to pixels. evicted runs when the budget takes the
    // frames back; the cache is empty by then and may be deleted from there.
    FrameCache(FrameBudget& budget, int frameCount, QSize canvas, QSize pixels, qreal devicePixelRatio,
        std::function<void()> evicted);
    ~FrameCache();
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    void setEvicted(std::function<void()> evicted) { m_evicted = std::move(evicted); }
    QSize canvas() const { return m_canvas; }
    // When its first frame began, on the clock, for the next view to play it on the same time line
    // (and so, with a part of the loop kept, reach the frames it lacks).
    void setOrigin(std::optional<qint64> originMs) { m_origin = originMs; }
    std::optional<qint64> origin() const { return m_origin; }
    // Whether frames of this size are what it keeps.
    bool holds(QSize pixels, qreal devicePixelRatio) const;
    // Keeps one frame, already fitted; false when the budget has no room, and then nothing is kept.
    bool add(int index, std::chrono::milliseconds played, const QImage& fitted);
    bool isComplete() const { return m_missing == 0; }
    // The index of the frame due at this time; only when complete.
    int indexAt(qint64 time) const;
    // That frame unpacked, at the cache's size.
    QImage frame(int index) const;
    // Out of sight the budget may evict it, the longest idle first.
    void setIdle(bool idle);
    qsizetype keptBytes() const { return m_bytes; }

private:
    void clear();
    void evict();

    FrameBudget& m_budget;
    QSize m_canvas;
    std::optional<qint64> m_origin;
    QSize m_pixels;
    qreal m_ratio;
    std::function<void()> m_evicted;
    QList<QByteArray> m_packed; // by index; empty until the frame is added
    QList<qint64> m_durations;
    int m_missing;
    qsizetype m_bytes = 0;
};
