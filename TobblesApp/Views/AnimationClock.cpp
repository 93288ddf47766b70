/*
 * Keeps one process-wide clock whose precise timer runs only while listeners are subscribed,
 * reading time from the given source or, without one, from its own elapsed timer.
 */
#include "views/AnimationClock.h"

AnimationClock& AnimationClock::shared()
{
    static AnimationClock* clock = new AnimationClock; // lives to the end of the process
    return *clock;
}

AnimationClock::AnimationClock(TimeSource source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
{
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
    m_listeners.insert(listener);
    if (!m_timer.isActive())
        m_timer.start();
}

void AnimationClock::unsubscribe(QObject* listener)
{
    m_listeners.remove(listener);
    // The timer stops once the last listener leaves; the next subscribe starts it again.
    if (m_listeners.isEmpty())
        m_timer.stop();
}
