// Grid pages of animated cells (tobbles of every set in turn) scrolled up and down at 60 px a frame,
// their animations from memory (the generated grid WebPs by name when given their folder, else a
// synthetic loop), each with a frame budget of its own: 5 s to warm up (the first loops), then 10 s
// measured. A phone page of 48 cells (390 × 844) and a desktop page (1920 × 1080, the desktop
// chassis and its zoom's default cell side) of 400 cells: CPU per second and per cell in sight,
// peak frame bytes against the budget. Then the desktop page zoomed in a step: the time until it
// is laid out and painted again.
#include "core/Tobbles.h"
#include "linux/HostnamedChassis.h"
#include "platform/Platform.h"
#include "support/MemoryImageLoader.h"
#include "support/ScreenEnvironment.h"
#include "views/images/AnimatedImageView.h"
#include "views/images/FrameBudget.h"
#include "views/kit/CollectionView.h"
#include "views/main/GridZoom.h"
#include "views/main/TobblesCollectionViewCell.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// This thread's CPU time: on a machine shared with other work, time waited for a core is not cost.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The grid with a set number of cells whatever the size of the catalog's sets.
class Page : public TobblesCollectionViewController
{
public:
    explicit Page(qsizetype cells)
        : m_cells(cells)
    {
    }

    qsizetype numberOfItems(CollectionView&, qsizetype) override { return m_cells; }
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) override
    {
        auto* cell = qobject_cast<TobblesCollectionViewCell*>(view.dequeueReusableCell(reuseIdentifier, indexPath));
        QList<Tobble> all;
        for (const QList<Tobble>& set : tobbles().tobbles())
            all.append(set);
        cell->tobble = all.at(indexPath.row % all.size());
        cell->setAnimatedImageCloud();
        return cell;
    }

    // Animated views of which something can be seen.
    QList<const AnimatedImageView*> viewsInSight() const
    {
        QList<const AnimatedImageView*> views;
        for (const AnimatedImageView* view : collectionView()->findChildren<AnimatedImageView*>()) {
            if (view->isVisible() && !view->visibleRegion().isEmpty())
                views.append(view);
        }
        return views;
    }

private:
    qsizetype m_cells;
};

struct Measured
{
    double cores = 0;
    double inSight = 0; // on average over the measured ticks
    qsizetype blank = 0; // in sight at the end without a frame
    qsizetype fromMemory = 0; // in sight at the end
    qsizetype peakBytes = 0;
    qsizetype limit = 0;
};

// The budget outlives the page: its views give their frames back to it as they go.
Measured scrolled(Page& page, QSize size, FrameBudget& budget)
{
    const auto installedBudget = FrameBudget::install(budget);
    page.activeSet = 0;
    page.resize(size);
    page.show();
    page.reloadGrid();

    QScrollBar* bar = page.collectionView()->verticalScrollBar();
    int step = 60;
    qint64 ticks = 0;
    qint64 inSight = 0;
    bool measuring = false;
    QTimer scroller;
    QObject::connect(&scroller, &QTimer::timeout, [&] {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        if (measuring) {
            ++ticks;
            inSight += page.viewsInSight().size();
        }
    });
    QTimer::singleShot(1000, [&] { scroller.start(16); }); // after the first page has loaded
    double cpuBefore = 0;
    QTimer::singleShot(6000, [&] {
        cpuBefore = cpuSeconds();
        measuring = true;
    });
    QEventLoop playing; // not the application's: quitting that would close the page
    QTimer::singleShot(16000, &playing, &QEventLoop::quit);
    playing.exec();
    scroller.stop();
    const auto views = page.viewsInSight();
    return {(cpuSeconds() - cpuBefore) / 10.0, double(inSight) / std::max<qint64>(ticks, 1),
        std::count_if(views.begin(), views.end(), [](const auto* view) { return view->showsPlaceholder(); }),
        std::count_if(views.begin(), views.end(), [](const auto* view) { return view->playsFromMemory(); }),
        budget.peakBytes(), budget.limit()};
}

void print(const char* name, const Measured& page)
{
    std::printf("| %s: CPU per second | %.3f cores |\n", name, page.cores);
    std::printf("| %s: cells in sight | %.1f; at the end %lld playing from memory, %lld blank |\n", name, page.inSight,
        static_cast<long long>(page.fromMemory), static_cast<long long>(page.blank));
    std::printf("| %s: CPU per cell in sight | %.2f millicores |\n", name, page.cores / page.inSight * 1000);
    std::printf("| %s: peak frame bytes | %.1f MB (budget %.1f MB) |\n", name, page.peakBytes / 1e6, page.limit / 1e6);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenEnvironment environment;
    MemoryImageLoader loader(MemoryImageLoader::samples(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    const auto installed = Platform::install(loader);

    FrameBudget phoneBudget(FrameBudget::defaultLimit);
    Page phone(48);
    const Measured onPhone = scrolled(phone, {390, 844}, phoneBudget);
    phone.hide();

    qputenv(HostnamedChassis::overrideVariable, "desktop");
    HostnamedChassis chassis(QDBusConnection::systemBus());
    const auto installedChassis = Platform::install(chassis);
    FrameBudget desktopBudget(FrameBudget::desktopLimit);
    Page desktop(400);
    const Measured onDesktop = scrolled(desktop, {1920, 1080}, desktopBudget);

    QElapsedTimer zooming;
    zooming.start();
    const double zoomCpuBefore = threadCpuMs();
    GridZoom::shared().zoomIn();
    desktop.repaint();
    const double zoomMs = double(zooming.nsecsElapsed()) / 1e6;
    const double zoomCpuMs = threadCpuMs() - zoomCpuBefore;

    std::printf("| grid pages scrolled at 60 px a frame, 10 s after 5 s of warming up | value |\n|---|---|\n");
    print("phone, 48 cells in 390 × 844", onPhone);
    print("desktop, 400 cells in 1920 × 1080", onDesktop);
    std::printf("| desktop CPU per cell in sight against the phone's | %.2f× |\n",
        (onDesktop.cores / onDesktop.inSight) / (onPhone.cores / onPhone.inSight));
    std::printf(
        "| desktop zoomed in a step: laid out and painted | %.1f ms, %.1f ms of the main thread's CPU (a frame: "
        "16.7 ms) |\n",
        zoomMs, zoomCpuMs);
    return 0;
}
