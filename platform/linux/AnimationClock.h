#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

// One clock for every playing animation, so a page of cells advances and repaints together
// instead of through a timer each. It ticks only while something listens.
class AnimationClock : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval {16};

    static AnimationClock& shared();

    void subscribe(QObject* listener);
    void unsubscribe(QObject* listener);
    qint64 nowMs() const { return m_elapsed.elapsed(); }
    qsizetype listenerCount() const { return m_listeners.size(); }

signals:
    void tick(qint64 nowMs);

private:
    AnimationClock();

    QTimer m_timer;
    QElapsedTimer m_elapsed;
    QSet<QObject*> m_listeners;
};
