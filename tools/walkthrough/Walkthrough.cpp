#include "Walkthrough.h"

#include "ClipWriter.h"

#include "views/images/AnimationClock.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace {

constexpr int markFrames = Walkthrough::framesPerSecond * 2 / 5; // a touch shows for 0.4 s
constexpr int markRadius = 22;
// Before the first frame the window is shown this long: laid out, its loops decoded and playing.
constexpr std::chrono::milliseconds settleTime {1000};

std::chrono::milliseconds momentOf(int frame)
{
    return std::chrono::milliseconds(qint64(frame) * 1000 / Walkthrough::framesPerSecond);
}

// The button on screen with that name; a button scrolled out of view or covered by a transition
// is not on screen.
QAbstractButton* buttonNamed(QWidget& window, const QString& name)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == name && button->isVisible()
            && button->visibleRegion().contains(button->rect().center()))
            return button;
    }
    return nullptr;
}

// Runs the event loop this long; with no time, the events already waiting.
void runEvents(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A finger's touch: a light disc with a dark rim, fading.
void paintMark(QPainter& painter, QPoint point, double strength)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, int(90 * strength)), 2));
    painter.setBrush(QColor(255, 255, 255, int(150 * strength)));
    painter.drawEllipse(point, markRadius, markRadius);
}

} // namespace

Walkthrough::Walkthrough(QWidget& window, QList<Tap> taps, std::chrono::milliseconds length)
    : m_window(window)
    , m_taps(std::move(taps))
    , m_length(length)
{
}

QString Walkthrough::record(ClipWriter& clip)
{
    const int frames = int(m_length.count() * framesPerSecond / 1000);
    qsizetype nextTap = 0;
    runEvents(settleTime);
    m_window.grab(); // the first paint sets up what later ones reuse
    m_clock.start();
    for (int index = 0; index < frames; ++index) {
        waitUntil(momentOf(index));
        for (; nextTap < m_taps.size() && m_taps[nextTap].at <= momentOf(index); ++nextTap) {
            const QString missing = tap(m_taps[nextTap].target, index);
            if (!missing.isEmpty())
                return missing;
        }
        AnimationClock::shared().tickNow(); // every animation on its frame due now
        clip.write(frame(index));
    }
    return {};
}

QString Walkthrough::tap(const QString& target, int frame)
{
    QAbstractButton* button = buttonNamed(m_window, target);
    if (button == nullptr)
        return u"no button \"" % target % u"\" on the screen at " % QString::number(momentOf(frame).count()) % u" ms";
    const QPoint point = button->rect().center();
    m_marks.append({button->mapTo(&m_window, point), frame});
    QTest::mouseClick(button, Qt::LeftButton, {}, point);
    return {};
}

// A frame that comes late (the machine was busy) is taken at once and the frames after it slip by
// as much, as a screen recorder drops what it missed: the app's timers and the clip's keep in step.
void Walkthrough::waitUntil(std::chrono::milliseconds moment)
{
    const qint64 left = (moment + m_slip).count() - m_clock.elapsed();
    if (left < 0)
        m_slip -= std::chrono::milliseconds(left);
    runEvents(std::chrono::milliseconds(std::max<qint64>(0, left)));
}

QImage Walkthrough::frame(int index) const
{
    QImage image = m_window.grab().toImage();
    QPainter painter(&image);
    for (const Mark& mark : m_marks) {
        const int age = index - mark.frame;
        if (age >= 0 && age < markFrames)
            paintMark(painter, mark.point, 1.0 - double(age) / markFrames);
    }
    return image;
}
