#pragma once

#include "platform/SharedSlot.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

// One clock for every playing animation, so a page of cells advances and repaints together
// instead of through a timer each. It ticks only while something listens.
class AnimationClock : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval {16};
    // Milliseconds on a clock that never goes back; tests give one they move themselves.
    using TimeSource = std::function<qint64()>;

    static AnimationClock& shared();
    static SharedSlot<AnimationClock>::Scope install(AnimationClock& clock);
    // Without a source, the time since the clock was made.
    explicit AnimationClock(TimeSource source = {}, QObject* parent = nullptr);

    void subscribe(QObject* listener);
    void unsubscribe(QObject* listener);
    qint64 nowMs() const { return m_source(); }
    qsizetype listenerCount() const { return m_listeners.size(); }
    // Tells the listeners the time now, as the timer does every interval.
    void tickNow() { emit tick(nowMs()); }

signals:
    void tick(qint64 nowMs);

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    TimeSource m_source;
    QSet<QObject*> m_listeners;
};
