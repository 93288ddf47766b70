/*
 * Keeps one process-wide clock in a shared slot that install can swap out. A precise timer emits
 * tick with the current time, and it runs only while at least one listener is subscribed.
 */
#include "views/images/AnimationClock.h"

namespace {
SharedSlot<AnimationClock>& slot()
{
    static SharedSlot<AnimationClock> clock([] { return std::make_unique<AnimationClock>(); });
    return clock;
}
} // namespace

AnimationClock& AnimationClock::shared()
{
    return slot().get();
}

SharedSlot<AnimationClock>::Scope AnimationClock::install(AnimationClock& clock)
{
    return slot().install(clock);
}

AnimationClock::AnimationClock(TimeSource source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
{
    // With no source given, time comes from m_elapsed, which is started here, so nowMs counts up
    // from this clock's construction.
    if (!m_source) {
        m_elapsed.start();
        m_source = [this] { return m_elapsed.elapsed(); };
    }
    m_timer.setInterval(interval);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationClock::tickNow);
}

void AnimationClock::subscribe(QObject* listener)
{
    // Listeners are kept in a set, so subscribing twice adds nothing and a single unsubscribe
    // removes the listener.
    m_listeners.insert(listener);
    if (!m_timer.isActive())
        m_timer.start();
}

void AnimationClock::unsubscribe(QObject* listener)
{
    m_listeners.remove(listener);
    if (m_listeners.isEmpty())
        m_timer.stop();
}
