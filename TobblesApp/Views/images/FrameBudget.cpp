#include "views/images/FrameBudget.h"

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

bool FrameBudget::acquireFirst(const void* holder, qsizetype bytes)
{
    if (!fits(bytes)) {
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

void FrameBudget::take(qsizetype bytes)
{
    m_used += bytes;
    m_peak = std::max(m_peak, m_used);
}

// A view in line whose frame fits beside every shown frame gets it once the frames ahead drain; one
// that would not fit even then must not stop everyone else.
bool FrameBudget::someoneWaitsWhoCouldSit() const
{
    for (const qsizetype bytes : m_line) {
        if (m_seatedBytes + bytes <= m_limit)
            return true;
    }
    return false;
}
