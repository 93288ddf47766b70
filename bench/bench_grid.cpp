// A grid page of 48 animated cells (tobbles of every set in turn) scrolled up and down at 60 px a
// frame for 10 s, its animations from memory (the generated grid WebPs by name when given their folder, else a
// synthetic loop): CPU per second and peak frame-buffer bytes, against the image loader's goals (≤ 0.5 core, ≤ 30 MB).
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "support/MemoryImageLoader.h"
#include "support/ScreenEnvironment.h"
#include "views/images/FrameBudget.h"
#include "views/kit/CollectionView.h"
#include "views/main/TobblesCollectionViewCell.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
// The grid with 48 cells whatever the size of the catalog's sets.
class PageOf48 : public TobblesCollectionViewController
{
public:
    static constexpr qsizetype cells = 48;

    qsizetype numberOfItems(CollectionView&, qsizetype) override { return cells; }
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
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenEnvironment environment;
    MemoryImageLoader loader(MemoryImageLoader::samples(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    const auto installed = Platform::install(loader);

    PageOf48 page;
    page.activeSet = 0;
    page.resize(390, 844);
    page.show();
    page.reloadGrid();

    QScrollBar* bar = page.collectionView()->verticalScrollBar();
    int step = 60;
    QTimer scroller;
    QObject::connect(&scroller, &QTimer::timeout, [&] {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
    });
    QTimer::singleShot(1000, [&] { scroller.start(16); }); // after the first page has loaded
    double cpuBefore = 0;
    QTimer::singleShot(1000, [&] { cpuBefore = cpuSeconds(); });
    QTimer::singleShot(11000, &app, &QApplication::quit);
    QApplication::exec();
    const double cpuPerSecond = (cpuSeconds() - cpuBefore) / 10.0;
    std::printf("| grid page of %lld animated cells scrolled at 60 px a frame, 10 s | value | goal |\n"
                "|---|---|---|\n",
        static_cast<long long>(PageOf48::cells));
    std::printf("| CPU per second | %.3f cores | ≤ 0.5 |\n", cpuPerSecond);
    std::printf("| peak frame bytes | %.1f MB | ≤ 30 MB |\n", FrameBudget::shared().peakBytes() / 1e6);
    return 0;
}
