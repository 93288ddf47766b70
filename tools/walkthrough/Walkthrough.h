#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <chrono>

class ClipWriter;
class QWidget;

// A scripted visit of the app's real screens, filmed: at set times a button, found by the name a
// screen reader reads, is clicked as a finger would tap it, and the window is grabbed at a fixed
// frame rate. The app runs in real time, paced to the frames: each frame waits until its moment
// has come, so timers, transitions and animations show as they would on a phone. A frame that
// comes late moves the moments after it.
class Walkthrough
{
public:
    static constexpr int framesPerSecond = 20;

    struct Tap
    {
        std::chrono::milliseconds at;
        QString target; // the button's accessible name
    };

    Walkthrough(QWidget& window, QList<Tap> taps, std::chrono::milliseconds length);

    // Empty on success, else what went wrong (a button that was not on the screen).
    QString record(ClipWriter& clip);

private:
    struct Mark
    {
        QPoint point;
        int frame;
    };

    QString tap(const QString& target, int frame);
    void waitUntil(std::chrono::milliseconds moment);
    QImage frame(int index) const;

    QWidget& m_window;
    QList<Tap> m_taps;
    std::chrono::milliseconds m_length;
    QList<Mark> m_marks;
    QElapsedTimer m_clock;
    std::chrono::milliseconds m_slip {0}; // how far the frames have fallen behind their moments
};
