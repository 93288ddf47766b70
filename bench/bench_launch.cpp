// Launch to the first painted grid page, against a bare Qt window's launch (bench_bare_window,
// which loads Qt Widgets alone): each run is a fresh process (libraries loaded, catalog read,
// window built) that reports when its first full picture was painted, on the monotonic clock both
// processes share, and exits. A launch is warm when an earlier one left its fitted placeholders on
// disk, cold when it decodes them all.
//   bench_launch                   runs each kind 7 times and prints the medians and ratios
//   bench_launch grid|cold-grid    one launch of that kind (what the driver spawns)
#include "support/PaintedReport.h"
#include "support/ScreenEnvironment.h"
#include "views/images/FittedImageCache.h"
#include "views/main/FirstGridPage.h"
#include "views/main/SceneWindow.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
constexpr int runs = 7;

int launchOnce(int argc, char** argv, const char* kind)
{
    QApplication app(argc, argv);
    FirstGridPage firstPage;
    app.installEventFilter(&firstPage);
    QObject::connect(&firstPage, &FirstGridPage::painted, &reportPaintedAndQuit);
    ScreenEnvironment environment; // stores in memory; the bundled catalog
    if (qstrcmp(kind, "cold-grid") == 0)
        FittedImageCache::shared().clear();
    SceneWindow window;
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}

double medianLaunchMs(const QString& program, const QStringList& arguments)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        const qint64 started = monotonicNs();
        process.start(program, arguments);
        process.waitForFinished(60000);
        const qint64 painted = process.readAllStandardOutput().trimmed().split('\n').constLast().toLongLong();
        if (painted <= started) {
            std::fprintf(stderr, "%s reported no paint\n", qPrintable(program));
            return -1;
        }
        times.append(double(painted - started) / 1e6);
    }
    std::ranges::sort(times);
    return times.at(runs / 2);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return launchOnce(argc, argv, argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString self = QString::fromLocal8Bit(argv[0]);
    const double bare = medianLaunchMs(QFileInfo(self).dir().filePath(u"bench_bare_window"_qs), {});
    const double cold = medianLaunchMs(self, {u"cold-grid"_qs});
    const double warm = medianLaunchMs(self, {u"grid"_qs});
    if (bare <= 0 || cold <= 0 || warm <= 0)
        return 1;
    std::printf("launch to first paint, median of %d: bare Qt window %.0f ms; first grid page with its placeholders "
                "%.0f ms warm, %.2fx (goal <= 2x), %.0f ms cold, %.2fx\n",
        runs, bare, warm, warm / bare, cold, cold / bare);
    return 0;
}
