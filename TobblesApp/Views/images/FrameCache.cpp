/*
 * Keeps one loop of frames, each converted to premultiplied ARGB32, LZ4-compressed into its own
 * slot and stored with its played duration, and pays the budget for every byte through
 * acquireKept. Frames may arrive in any order; m_missing counts the empty slots down to zero. Once
 * complete, indexAt maps a time onto the summed durations, and frame unpacks that slot into a new
 * image. A refused budget, a failed compression or an eviction all go through clear, which empties
 * every slot and hands the bytes back.
 */
#include "views/images/FrameCache.h"

#include "views/images/FrameBudget.h"

#include <lz4.h>

#include <numeric>

using std::chrono::milliseconds;

FrameCache::FrameCache(FrameBudget& budget, int frameCount, QSize canvas, QSize pixels, qreal devicePixelRatio,
    std::function<void()> evicted)
    : m_budget(budget)
    , m_canvas(canvas)
    , m_pixels(pixels)
    , m_ratio(devicePixelRatio)
    , m_evicted(std::move(evicted))
    , m_packed(frameCount)
    , m_durations(frameCount, 0)
    , m_missing(frameCount)
{
}

FrameCache::~FrameCache()
{
    m_budget.releaseKept(this);
}

bool FrameCache::holds(QSize pixels, qreal devicePixelRatio) const
{
    return pixels == m_pixels && devicePixelRatio == m_ratio;
}

bool FrameCache::add(int index, milliseconds played, const QImage& fitted)
{
    // Such calls still return true, because nothing went wrong with the budget; a duplicate, an
    // out-of-range index or a frame of another size is ignored and nothing is kept.
    if (index < 0 || index >= m_packed.size() || !m_packed[index].isEmpty() || fitted.size() != m_pixels)
        return true; // kept already, or not a frame of this loop at this size
    const QImage image = fitted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int rawBytes = int(image.sizeInBytes());
    // LZ4_compressBound is the worst-case packed size for rawBytes, so compression cannot run out
    // of room; resize and squeeze then drop the unused tail.
    QByteArray packed(LZ4_compressBound(rawBytes), Qt::Uninitialized);
    const int packedBytes = LZ4_compress_default(
        reinterpret_cast<const char*>(image.constBits()), packed.data(), rawBytes, int(packed.size()));
    // A failed compression throws away every frame kept so far, so the caller sees the same false
    // as when the budget refuses.
    if (packedBytes <= 0) {
        clear();
        return false;
    }
    packed.resize(packedBytes);
    packed.squeeze();
    // The first frame also pays for the one unpacked to be shown.
    const qsizetype bytes = packedBytes + (m_bytes == 0 ? rawBytes : 0);
    if (!m_budget.acquireKept(this, bytes, [this] { evict(); })) {
        clear();
        return false;
    }
    m_bytes += bytes;
    m_packed[index] = std::move(packed);
    m_durations[index] = played.count();
    // isComplete turns true once this reaches 0.
    --m_missing;
    return true;
}

int FrameCache::indexAt(qint64 time) const
{
    // For example, durations 100, 50 and 100 give a loop of 250; time 380 leaves 130, which passes
    // frame 0 (130 ≥ 100, leaving 30) and stops at frame 1 (30 < 50). Negative times count as 0,
    // and an all-zero loop gives index 0.
    const qint64 loop = std::accumulate(m_durations.begin(), m_durations.end(), qint64(0));
    qint64 left = loop > 0 ? std::max<qint64>(time, 0) % loop : 0;
    int index = 0;
    while (index + 1 < m_durations.size() && left >= m_durations[index])
        left -= m_durations[index++];
    return index;
}

QImage FrameCache::frame(int index) const
{
    QImage image(m_pixels, QImage::Format_ARGB32_Premultiplied);
    const QByteArray& packed = m_packed.at(index);
    const int unpacked = LZ4_decompress_safe(
        packed.constData(), reinterpret_cast<char*>(image.bits()), int(packed.size()), int(image.sizeInBytes()));
    // A short or failed unpack returns a null image rather than a partly filled one.
    if (unpacked != image.sizeInBytes())
        return {};
    image.setDevicePixelRatio(m_ratio);
    return image;
}

void FrameCache::setIdle(bool idle)
{
    m_budget.setIdle(this, idle);
}

void FrameCache::clear()
{
    m_budget.releaseKept(this);
    m_bytes = 0;
    m_missing = int(m_packed.size());
    for (QByteArray& packed : m_packed)
        packed = QByteArray();
}

// The budget has taken the bytes back already; the owner may delete the cache from here on.
void FrameCache::evict()
{
    // The copy is taken before clear and the call, so it still runs if the callback deletes this
    // cache.
    const std::function<void()> evicted = m_evicted; // lives on if the owner deletes the cache
    clear();
    evicted();
}
