#include "views/images/FrameBudget.h"

#include "views/images/FrameCache.h"

#include <algorithm>

namespace {
SharedSlot<FrameBudget>& slot()
{
    static SharedSlot<FrameBudget> budget([] { return std::make_unique<FrameBudget>(FrameBudget::defaultLimit); });
    return budget;
}
} // namespace

FrameBudget& FrameBudget::shared()
{
    return slot().get();
}

SharedSlot<FrameBudget>::Scope FrameBudget::install(FrameBudget& budget)
{
    return slot().install(budget);
}

FrameBudget::FrameBudget(qsizetype limitBytes)
    : m_limit(limitBytes)
{
}

FrameBudget::~FrameBudget() = default;

bool FrameBudget::acquireFirst(const void* holder, qsizetype bytes)
{
    if (!makeRoom(bytes)) {
        m_line.insert(holder, bytes);
        return false;
    }
    m_line.remove(holder);
    m_seated.insert(holder, bytes);
    m_seatedBytes += bytes;
    take(bytes);
    return true;
}

bool FrameBudget::acquireAhead(qsizetype bytes)
{
    if (!fits(bytes) || someoneWaitsWhoCouldSit())
        return false;
    take(bytes);
    return true;
}

void FrameBudget::release(qsizetype bytes)
{
    m_used -= bytes;
}

void FrameBudget::leave(const void* holder)
{
    m_line.remove(holder);
    m_seatedBytes -= m_seated.take(holder);
}

bool FrameBudget::acquireKept(const void* keeper, qsizetype bytes, std::function<void()> evicted)
{
    if (someoneWaitsWhoCouldSit())
        return false;
    // Out of the table while room is made, so it is not evicted for its own sake.
    Kept kept = m_kept.take(keeper);
    if (!makeRoom(bytes)) {
        if (kept.bytes > 0)
            m_kept.insert(keeper, kept);
        return false;
    }
    kept.bytes += bytes;
    kept.evicted = std::move(evicted);
    m_kept.insert(keeper, kept);
    take(bytes);
    return true;
}

void FrameBudget::releaseKept(const void* keeper)
{
    m_used -= m_kept.take(keeper).bytes;
}

void FrameBudget::setIdle(const void* keeper, bool idle)
{
    const auto kept = m_kept.find(keeper);
    if (kept != m_kept.end())
        kept->idleSince = idle ? ++m_idleCount : 0;
}

void FrameBudget::shelve(const QString& key, std::unique_ptr<FrameCache> loop)
{
    loop->setIdle(true);
    loop->setEvicted([this, key] { m_shelf.erase(key); });
    m_shelf.insert_or_assign(key, std::move(loop));
}

std::unique_ptr<FrameCache> FrameBudget::unshelve(const QString& key)
{
    const auto shelved = m_shelf.find(key);
    if (shelved == m_shelf.end())
        return nullptr;
    std::unique_ptr<FrameCache> loop = std::move(shelved->second);
    m_shelf.erase(shelved);
    return loop;
}

// Evicts idle keepers, the longest idle first, until the bytes fit; false, evicting nobody, when
// even that would not make room.
bool FrameBudget::makeRoom(qsizetype bytes)
{
    if (fits(bytes))
        return true;
    if (!fits(bytes - idleBytes()))
        return false;
    while (!fits(bytes)) {
        auto oldest = m_kept.end();
        for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
            if (kept->idleSince != 0 && (oldest == m_kept.end() || kept->idleSince < oldest->idleSince))
                oldest = kept;
        }
        if (oldest == m_kept.end())
            return false;
        const Kept evicted = *oldest;
        m_kept.erase(oldest);
        m_used -= evicted.bytes;
        evicted.evicted();
    }
    return true;
}

qsizetype FrameBudget::idleBytes() const
{
    qsizetype bytes = 0;
    for (const Kept& kept : m_kept)
        bytes += kept.idleSince != 0 ? kept.bytes : 0;
    return bytes;
}

void FrameBudget::take(qsizetype bytes)
{
    m_used += bytes;
    m_peak = std::max(m_peak, m_used);
}

// A view in line whose frame fits beside every shown frame gets it once the frames ahead and the
// loops being kept drain; one that would not fit even then must not stop everyone else.
bool FrameBudget::someoneWaitsWhoCouldSit() const
{
    return std::ranges::any_of(m_line, [this](qsizetype bytes) { return m_seatedBytes + bytes <= m_limit; });
}
