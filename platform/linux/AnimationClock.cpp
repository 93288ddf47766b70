/*
 * Runs one process-wide timer that emits tick with the elapsed milliseconds, and only while at
 * least one listener is subscribed.
 */
#include "linux/AnimationClock.h"

AnimationClock& AnimationClock::shared()
{
    static AnimationClock* clock = new AnimationClock; // lives to the end of the process
    return *clock;
}

AnimationClock::AnimationClock()
{
    m_elapsed.start();
    m_timer.setInterval(interval);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { emit tick(nowMs()); });
}

void AnimationClock::subscribe(QObject* listener)
{
    // A set: subscribing twice counts once, and a single unsubscribe removes the listener.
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
