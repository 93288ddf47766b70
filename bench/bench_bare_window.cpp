// A bare Qt Widgets window, the baseline of bench_launch: its process loads Qt Widgets alone,
// shows a phone-sized window and reports its first paint.
#include "support/PaintedReport.h"

#include <QApplication>
#include <QWidget>

namespace {
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            reportPaintedAndQuit();
        }
        return false;
    }

private:
    bool m_done = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    QWidget window;
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}
