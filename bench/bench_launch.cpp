// Launch to the first painted grid page, against a bare Qt window's launch: each run is a fresh
// process (libraries loaded, catalog read, window built) that exits at its first paint.
//   bench_launch             runs both kinds 7 times each and prints the medians and their ratio
//   bench_launch bare|grid   one launch of that kind (what the driver spawns)
#include "core/DataStore.h"
#include "sharing/SharingManager.h"
#include "support/ScreenEnvironment.h"
#include "views/SceneWindow.h"
#include "views/TobblesCollectionViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int runs = 7;

// Quits the application at the first paint of the watched widget.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits(m_className))
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
    const char* m_className = "QWidget";
};

int launchOnce(int argc, char** argv, bool grid)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    if (!grid) {
        QWidget window;
        window.resize(390, 844);
        window.show();
        return QApplication::exec();
    }
    ScreenEnvironment environment; // stores in memory; the bundled catalog
    firstPaint.m_className = "CollectionViewCell"; // a grid page has painted a tobble
    SceneWindow window;
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}

double medianLaunchMs(const QString& program, const QString& kind)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        QProcess process;
        process.start(program, {kind});
        process.waitForFinished(60000);
        times.append(double(clock.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times.at(runs / 2);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return launchOnce(argc, argv, qstrcmp(argv[1], "grid") == 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString self = QString::fromLocal8Bit(argv[0]);
    const double bare = medianLaunchMs(self, QStringLiteral("bare"));
    const double grid = medianLaunchMs(self, QStringLiteral("grid"));
    std::printf("launch to first paint, median of %d: bare Qt window %.0f ms, first grid page %.0f ms: %.2fx "
                "(goal <= 2x)\n",
        runs, bare, grid, grid / bare);
    return 0;
}
