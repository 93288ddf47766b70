/*
 * Qt Test suite that drives the sticker grid controller in a test screen environment. It checks
 * which tobbles a page shows for a set and a skin tone, how cells are sized for each chassis, zoom
 * and scale, and that zoom changes are stored in SQLite preference files and read back. It also
 * covers keyboard, pointer and reduced-motion behavior, and how placeholders are requested,
 * cached, decoded and delivered to cells. Each test builds a ScreenEnvironment first, then
 * installs any chassis, zoom or appearance, and only then creates a Page, so the first layout
 * already sees them. Launch ties two SQLite files to a DataStore and a GridZoom, so a second
 * Launch over the same folder reads back what an earlier one wrote.
 */
#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/SkinToneChoice.h"
#include "core/SkinTones.h"
#include "core/SqlitePreferenceStore.h"
#include "core/Tobbles.h"
#include "linux/CachingImageLoader.h"
#include "linux/CurlHttpClient.h"
#include "linux/WebPCoder.h"
#include "platform/Platform.h"
#include "support/DefaultLocale.h"
#include "support/FakeDesktopAppearance.h"
#include "support/FixedChassis.h"
#include "support/HttpsTestServer.h"
#include "support/RecordingLogSink.h"
#include "support/ScreenEnvironment.h"
#include "support/TestCertificates.h"
#include "support/WebPFixtures.h"
#include "views/images/AnimatedImageView.h"
#include "views/images/PlaceholderImages.h"
#include "views/kit/Appearance.h"
#include "views/kit/CollectionView.h"
#include "views/kit/CollectionViewFlowLayout.h"
#include "views/kit/OverlayButton.h"
#include "views/main/GridZoom.h"
#include "views/main/TobblesCollectionViewCell.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {
using FormFactor = DeviceChassis::FormFactor;

// The settings in SQLite files that outlive one "launch" of the grid, and the zoom read from them.
struct Launch
{
    // The initializers run in declaration order, so both SQLite files are open before the
    // DataStore is built from them, and the DataStore exists before the GridZoom reads it.
    explicit Launch(const QString& folder)
        : standard(folder + u"/standard.sqlite")
        , suite(folder + u"/suite.sqlite")
        , store(standard, suite, nullptr, std::nullopt)
        , zoom(store)
    {
    }
    SqlitePreferenceStore standard;
    SqlitePreferenceStore suite;
    DataStore store;
    GridZoom zoom;
    // Kept as a member so the install lasts exactly as long as the Launch. Members are destroyed
    // in reverse order, so this scope ends before zoom is destroyed.
    SharedSlot<GridZoom>::Scope installedZoom = GridZoom::install(zoom);
};

// A page of the grid in a window of the given size, laid out and shown.
struct Page
{
    // activeSet is assigned before show() and reloadGrid(), so the first load already uses the
    // set. The default window of 390 by 844 matches the phone rows below.
    Page(std::optional<int> set, QSize window = {390, 844})
    {
        page.activeSet = set;
        page.resize(window);
        page.show();
        page.reloadGrid();
    }
    // qobject_cast yields null for any visible cell that is not a TobblesCollectionViewCell, so
    // the list still has one entry per visible cell.
    QList<TobblesCollectionViewCell*> cells() const
    {
        QList<TobblesCollectionViewCell*> cells;
        for (CollectionViewCell* cell : page.collectionView()->visibleCells())
            cells.append(qobject_cast<TobblesCollectionViewCell*>(cell));
        return cells;
    }
    // Only section 0 is used. The result is null whenever cellForItem has no cell for that row,
    // for example a row scrolled out of sight.
    TobblesCollectionViewCell* cell(qsizetype row) const
    {
        return qobject_cast<TobblesCollectionViewCell*>(page.collectionView()->cellForItem({0, row}));
    }
    TobblesCollectionViewController page;
};
} // namespace

// QTEST_MAIN runs each private slot in turn. A slot ending in _data supplies the rows for the test
// slot of the same name, which then runs once per row.
class TestStickerGrid : public QObject
{
    Q_OBJECT
private slots:
    // Asks the data-source method directly, and also checks that no cells were created.
    void aPageWithoutASetShowsNothing()
    {
        ScreenEnvironment environment;
        Page page(std::nullopt);
        QCOMPARE(page.page.numberOfItems(*page.page.collectionView(), 0), 0);
        QVERIFY(page.cells().isEmpty());
    }

    // Catalog sets are indexed from zero, so setCount() names a set past the last one. The page
    // must show nothing for it rather than fail.
    void aSetTheCatalogDoesNotHaveShowsNothing()
    {
        ScreenEnvironment environment;
        Page page(tobbles().setCount());
        QVERIFY(page.cells().isEmpty());
    }

    // The first cell's button uses the tobble's localized description as its accessible name and
    // the catalog name as its accessible description.
    void aPageShowsItsSetInCatalogOrder()
    {
        ScreenEnvironment environment;
        Page page(2);
        QVERIFY(!page.cells().isEmpty());
        const QList<Tobble>& set = tobbles().tobbles().at(2);
        QCOMPARE(page.page.collectionView()->numberOfItems(0), set.size());
        QCOMPARE(page.cell(0)->tobble->name(), set.at(0).name());
        QCOMPARE(page.cell(0)->button()->accessibleName(), set.at(0).localizedDescription);
        QCOMPARE(page.cell(0)->button()->accessibleDescription(), set.at(0).name());
    }

    // The catalog description stays in English while the button's accessible name is given in
    // Japanese, so the name comes from the active locale, not from the catalog text.
    void aCellIsNamedInThePersonsLanguage()
    {
        ScreenEnvironment environment;
        const DefaultLocale japanese(QLocale(u"ja_JP"_qs));
        Page page(2);
        QVERIFY(!page.cells().isEmpty());
        QCOMPARE(tobbles().tobbles().at(2).at(1).localizedDescription, u"Fuming with steam, light skin tone"_qs);
        QCOMPARE(page.cell(1)->button()->accessibleName(), u"湯気が出るほど激怒（明るい肌色）"_qs);
    }

    // Each design with tones in the chosen tone alone, in catalog order; the others as they are; the
    // favorites as the user sent them.
    void aPageShowsTheChosenSkinTone_data()
    {
        // Option 0 means all tones (see SkinTones::all in the test). In the rows below, love shows
        // 96 cells with all tones and 16 with any single tone.
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("ending"); // of every name shown; empty for the plain names
        // Sets 5 and 6 keep the same count whatever tone is chosen, because none of their designs
        // have tones.
        QTest::newRow("love, all tones") << 1 << 0 << 96 << QString();
        QTest::newRow("love, yellow") << 1 << 1 << 16 << QString();
        QTest::newRow("love, medium") << 1 << 4 << 16 << u"-tan"_qs;
        QTest::newRow("angry, light") << 2 << 2 << 16 << u"-light"_qs;
        QTest::newRow("whoa, dark") << 4 << 6 << 16 << u"-dark"_qs;
        QTest::newRow("animals, dark: no tones") << 5 << 6 << 20 << QString();
        QTest::newRow("poo, medium-dark: no tones") << 6 << 5 << 16 << QString();
    }

    // Every shown tobble must either have no tones or carry the chosen tone. Names must end with
    // the row's ending, and catalog rows must strictly increase.
    void aPageShowsTheChosenSkinTone()
    {
        QFETCH(int, set);
        QFETCH(int, option);
        QFETCH(int, cells);
        QFETCH(QString, ending);
        ScreenEnvironment environment;
        // Set before the Page exists, so the first reload already filters by this tone.
        DataStore::shared().setSkinTone(option);
        Page page(set);
        const QList<Tobble> shown = page.page.shownTobbles();
        QCOMPARE(page.page.collectionView()->numberOfItems(0), cells);
        QCOMPARE(shown.size(), cells);
        // Starting at -1 lets catalog row 0 pass the strict increase check.
        qsizetype last = -1;
        for (const Tobble& tobble : shown) {
            QVERIFY2(option == SkinTones::all || !tobble.tones || SkinTones::toneOf(tobble) == option,
                qPrintable(tobble.name()));
            // A toneless tobble counts as tone 1 here. For "love, yellow" (option 1), both
            // plain-toned and toneless names pass; with option 0, anything passes.
            QVERIFY2(ending.isEmpty() ? option == 0 || SkinTones::toneOf(tobble).value_or(1) == 1
                                      : tobble.name().endsWith(ending),
                qPrintable(tobble.name()));
            QVERIFY(tobble.row > last);
            last = tobble.row;
        }
        QCOMPARE(page.cell(0)->tobble->name(), shown.front().name());
    }

    // Set 0 holds the favorites. It is shown exactly as the catalog holds it, with both sent
    // tones, even though tone 4 is chosen. The share published later, light, comes first.
    void theFavoritesShowEveryToneSent()
    {
        ScreenEnvironment environment;
        AppEvents::publishTobbleShared(*tobbles().tobble(u"love-kiss-dark"_qs));
        AppEvents::publishTobbleShared(*tobbles().tobble(u"love-kiss-light"_qs));
        DataStore::shared().setSkinTone(4);
        Page page(0);
        QCOMPARE(page.page.shownTobbles(), tobbles().tobbles().at(0));
        QCOMPARE(page.cell(0)->tobble->name(), u"love-kiss-light"_qs);
        QCOMPARE(page.cell(1)->tobble->name(), u"love-kiss-dark"_qs);
    }

    // The design at the top stays there when the tone changes under it, and the cells follow at once.
    void aNewToneKeepsTheDesignInView()
    {
        // The page uses set 1, love, with every tone shown at first.
        ScreenEnvironment environment;
        Page page(1, {390, 400}); // short enough that a single tone scrolls too
        CollectionView& view = *page.page.collectionView();
        const QList<Tobble> all = page.page.shownTobbles();
        // Position of the brown swoon variant in the all-tones list, used to find its frame before
        // the tone changes.
        const qsizetype row = all.indexOf(*tobbles().tobble(u"love-swoon-brown"_qs));
        const QRectF frame = *view.collectionViewLayout().frameFor({0, row});
        // Scrolls so the brown variant's top sits 20 pixels below the top of the viewport.
        view.verticalScrollBar()->setValue(int(frame.top()) - 20);
        // Lays out at the new offset, so the tone change starts from a settled scroll position.
        view.layoutIfNeeded();
        // Tone 6 is the dark variant, so brown swoon should be replaced in place by
        // love-swoon-dark.
        chooseSkinTone(6);
        // 16 cells: one per love design once a single tone is chosen, as in the data rows above.
        QCOMPARE(view.numberOfItems(0), 16);
        const qsizetype top = page.page.shownTobbles().indexOf(*tobbles().tobble(u"love-swoon-dark"_qs));
        // The dark variant's frame sits the same 20 pixels below the scroll value, so the offset
        // was carried across the change.
        QCOMPARE(view.collectionViewLayout().frameFor({0, top})->top() - view.verticalScrollBar()->value(), 20.0);
        // Cells are created during layout, so this is needed before asking for the cell at the new
        // row.
        view.layoutIfNeeded();
        QVERIFY(page.cell(top));
        QCOMPARE(page.cell(top)->button()->accessibleName(), u"Swooning, dark skin tone"_qs);
    }

    void cellsAreSizedForPhonesAndTablets_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSizeF>("cell");
        // The three phone sizes, including landscape, all get the same 118-point cell; only the
        // tablet row differs.
        QTest::newRow("phone") << QSize(390, 844) << QSizeF(118, 118);
        QTest::newRow("narrow phone") << QSize(360, 640) << QSizeF(118, 118);
        QTest::newRow("phone on its side") << QSize(844, 390) << QSizeF(118, 118);
        // floor((768 - 10 - 10) / 5) - 10: five across, less the layout's own line spacing
        QTest::newRow("tablet") << QSize(768, 1024) << QSizeF(139, 139);
    }

    void cellsAreSizedForPhonesAndTablets()
    {
        QFETCH(QSize, window);
        QFETCH(QSizeF, cell);
        ScreenEnvironment environment;
        Page page(1, window);
        CollectionView& view = *page.page.collectionView();
        // The delegate answer, the line spacing and the real widget size are checked separately,
        // so a layout that ignored the delegate would fail here.
        QCOMPARE(page.page.sizeForItem(view, view.collectionViewLayout(), {0, 0}), cell);
        QCOMPARE(page.page.minimumLineSpacing(view, view.collectionViewLayout(), 0), 5.0);
        QCOMPARE(QSizeF(page.cell(0)->size()), cell);
        const QRect first = page.cell(0)->geometry();
        const QRect second = page.cell(1)->geometry();
        // The first cell ends inside the viewport and the second starts to its right, so they
        // share a row.
        QVERIFY(first.right() < view.viewport()->width() && second.left() > first.right());
    }

    // Rows for another scale than the run's are left to the run at that scale (QT_SCALE_FACTOR=2).
    void cellsFollowTheChassisZoomAndScale_data()
    {
        // The variant column is the animation asset config the cell picks: gridAnimationConfig or
        // largeGridAnimationConfig.
        QTest::addColumn<FormFactor>("chassis");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("columns");
        QTest::addColumn<AssetConfig>("variant");
        const AssetConfig small = gridAnimationConfig;
        const AssetConfig large = largeGridAnimationConfig;
        // Handsets and tablets ignore the zoom of 120: they get 118 and 139.
        QTest::newRow("handset") << FormFactor::handset << QSize(390, 844) << 1.0 << 120 << 118 << 3 << small;
        QTest::newRow("tablet") << FormFactor::tablet << QSize(768, 1024) << 1.0 << 120 << 139 << 5 << small;
        // A handset's big window is laid out as before: five across, large enough for the large loop.
        QTest::newRow("handset, desktop-sized window")
            << FormFactor::handset << QSize(1280, 800) << 1.0 << 120 << 242 << 5 << large;
        // On the desktop the cell side is the zoom itself, capped at 240 as the 999 row shows.
        // Columns grow with the window: 10 at 1280 wide, 15 at 1920.
        QTest::newRow("desktop") << FormFactor::desktop << QSize(1280, 800) << 1.0 << 120 << 120 << 10 << small;
        QTest::newRow("desktop, full HD")
            << FormFactor::desktop << QSize(1920, 1080) << 1.0 << 120 << 120 << 15 << small;
        QTest::newRow("desktop, narrow window")
            << FormFactor::desktop << QSize(390, 844) << 1.0 << 120 << 120 << 3 << small;
        QTest::newRow("desktop, smallest") << FormFactor::desktop << QSize(1280, 800) << 1.0 << 80 << 80 << 15 << small;
        QTest::newRow("desktop, 200 px") << FormFactor::desktop << QSize(1280, 800) << 1.0 << 200 << 200 << 6 << small;
        QTest::newRow("desktop, largest") << FormFactor::desktop << QSize(1280, 800) << 1.0 << 240 << 240 << 5 << large;
        QTest::newRow("desktop, beyond the largest")
            << FormFactor::desktop << QSize(1280, 800) << 1.0 << 999 << 240 << 5 << large;
        // The variant follows device pixels, not points. 120 at 2x (240 px) gets the large loop
        // like 240 at 1x, while 80 at 2x (160 px) and 200 at 1x stay small.
        QTest::newRow("desktop at 2x") << FormFactor::desktop << QSize(1280, 800) << 2.0 << 120 << 120 << 10 << large;
        QTest::newRow("desktop at 2x, smallest")
            << FormFactor::desktop << QSize(1280, 800) << 2.0 << 80 << 80 << 15 << small;
        QTest::newRow("handset at 2x") << FormFactor::handset << QSize(390, 844) << 2.0 << 120 << 118 << 3 << large;
    }

    // The chassis and the zoom are installed before the Page is created, so its first layout
    // already uses them.
    void cellsFollowTheChassisZoomAndScale()
    {
        QFETCH(FormFactor, chassis);
        QFETCH(QSize, window);
        QFETCH(qreal, scale);
        QFETCH(int, zoom);
        QFETCH(int, cell);
        QFETCH(int, columns);
        QFETCH(AssetConfig, variant);
        ScreenEnvironment environment;
        FixedChassis machine(chassis);
        const auto installedChassis = Platform::install(machine);
        // Writes the stored side first, because the GridZoom built on the next line starts from
        // what the DataStore holds.
        DataStore::shared().gridCellSize.set(zoom);
        GridZoom zoomed(DataStore::shared());
        const auto installedZoom = GridZoom::install(zoomed);
        Page page(1, window);
        // Rows are kept only when the window's device pixel ratio matches the row's scale.
        if (!qFuzzyCompare(page.page.devicePixelRatioF(), scale))
            QSKIP("a row for another scale");
        QCOMPARE(page.cell(0)->size(), QSize(cell, cell));
        int inFirstRow = 0;
        for (TobblesCollectionViewCell* shown : page.cells())
            inFirstRow += shown->y() == page.cell(0)->y() ? 1 : 0;
        QCOMPARE(inFirstRow, columns);
        QCOMPARE(page.cell(0)->animationConfig(), variant);
        if (chassis == FormFactor::desktop) // the block of columns sits in the middle
            QVERIFY(qAbs(page.cell(0)->x()
                        - (page.page.collectionView()->viewport()->width() - page.cell(columns - 1)->geometry().right()
                            - 1))
                <= 1);
    }

    void zoomByKeyboardAndWheelIsKeptAcrossARestart_data()
    {
        // From the rows below: zoom moves in steps of 20 between 80 and 240, and Ctrl+0 resets to
        // 120. A wheel delta of 120 is one step, so -240 goes from 120 to 80, and 60 changes
        // nothing.
        QTest::addColumn<int>("from");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<int>("to");
        const QKeyCombination none;
        QTest::newRow("Ctrl+plus") << 120 << QKeyCombination(Qt::CTRL, Qt::Key_Plus) << 0 << 140;
        QTest::newRow("Ctrl+=") << 120 << QKeyCombination(Qt::CTRL, Qt::Key_Equal) << 0 << 140;
        QTest::newRow("Ctrl+minus") << 120 << QKeyCombination(Qt::CTRL, Qt::Key_Minus) << 0 << 100;
        QTest::newRow("Ctrl+0") << 200 << QKeyCombination(Qt::CTRL, Qt::Key_0) << 0 << 120;
        QTest::newRow("Ctrl+plus at the largest") << 240 << QKeyCombination(Qt::CTRL, Qt::Key_Plus) << 0 << 240;
        QTest::newRow("Ctrl+minus at the smallest") << 80 << QKeyCombination(Qt::CTRL, Qt::Key_Minus) << 0 << 80;
        QTest::newRow("Ctrl+wheel up a notch") << 120 << none << 120 << 140;
        QTest::newRow("Ctrl+wheel down two notches") << 120 << none << -240 << 80;
        QTest::newRow("Ctrl+wheel, half a notch") << 120 << none << 60 << 120;
    }

    // Zoom is changed through real input on a desktop page. The inner block then destroys the page
    // and both Launches, so the final Launch only sees what reached the SQLite files.
    void zoomByKeyboardAndWheelIsKeptAcrossARestart()
    {
        QFETCH(int, from);
        QFETCH(QKeyCombination, key);
        QFETCH(int, wheel);
        QFETCH(int, to);
        ScreenEnvironment environment;
        FixedChassis desktop(FormFactor::desktop);
        const auto installedChassis = Platform::install(desktop);
        QTemporaryDir folder;
        {
            // The first Launch only writes the starting side. The second is built afterwards, so
            // its GridZoom starts from that stored value.
            Launch first(folder.path());
            first.store.gridCellSize.set(from);
            Launch launched(folder.path());
            Page page(1, {1280, 800});
            page.page.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&page.page));
            // Focus on a cell, so the key click sent to the focus widget reaches the grid.
            page.cell(0)->takeFocus();
            if (wheel != 0) {
                QWidget* viewport = page.page.collectionView()->viewport();
                const QPointF at = viewport->rect().center();
                // Ctrl-modified wheel event with only a vertical angle delta, sent straight to the
                // viewport, where the grid would otherwise scroll.
                QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, wheel}, Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
                QApplication::sendEvent(viewport, &event);
            } else {
                QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            }
            QCOMPARE(page.cell(0)->size(), QSize(to, to)); // laid out again at once
        }
        // A fresh Launch over the same folder, built after everything above is gone, reads the
        // zoom back from disk.
        Launch restarted(folder.path());
        QCOMPARE(restarted.zoom.side(), to);
    }

    // The first sticker in sight stays in sight, at the top, whichever way the zoom goes.
    void zoomKeepsTheFirstStickerInView_data()
    {
        QTest::addColumn<int>("steps"); // up is larger
        QTest::newRow("three steps larger") << 3;
        QTest::newRow("two steps smaller") << -2;
    }

    void zoomKeepsTheFirstStickerInView()
    {
        // Positive steps call zoomIn and negative steps call zoomOut, once per step.
        QFETCH(int, steps);
        ScreenEnvironment environment;
        FixedChassis desktop(FormFactor::desktop);
        const auto installedChassis = Platform::install(desktop);
        GridZoom zoom(DataStore::shared());
        const auto installedZoom = GridZoom::install(zoom);
        Page page(1, {1280, 800});
        CollectionView& view = *page.page.collectionView();
        // Item 60 of set 1 must have a frame so the view can be scrolled well past the top.
        const auto frame = view.collectionViewLayout().frameFor({0, 60});
        QVERIFY(frame);
        // Puts item 60 ten pixels below the top of the viewport.
        view.verticalScrollBar()->setValue(int(frame->top()) - 10);
        // Recomputed at each call. It returns the lowest visible row whose cell overlaps the
        // viewport rectangle, or -1 if there is none.
        const auto firstInSight = [&] {
            const QRect sight = view.viewport()->rect();
            qsizetype first = -1;
            for (const IndexPath& path : view.indexPathsForVisibleItems())
                if (sight.intersects(view.cellForItem(path)->geometry()) && (first < 0 || path.row < first))
                    first = path.row;
            return first;
        };
        const qsizetype before = firstInSight();
        // A row above zero shows that the scroll took effect, so keeping it in view is a real
        // check.
        QVERIFY(before > 0);
        for (int step = 0; step < qAbs(steps); ++step)
            steps > 0 ? zoom.zoomIn() : zoom.zoomOut();
        // The cell has already been laid out at the new side, and its top-left corner is still
        // inside the viewport.
        QCOMPARE(page.cell(before)->width(), zoom.side());
        QVERIFY(view.viewport()->rect().contains(page.cell(before)->geometry().topLeft()));
    }

    // Screenshots to look at: build/default/screenshots/grid-*.png.
    void screenshots_data()
    {
        QTest::addColumn<FormFactor>("chassis");
        QTest::addColumn<QSize>("window");
        // Each row's data tag becomes part of the saved file name.
        QTest::newRow("handset-390x844") << FormFactor::handset << QSize(390, 844);
        QTest::newRow("desktop-1280x800") << FormFactor::desktop << QSize(1280, 800);
        QTest::newRow("desktop-1920x1080") << FormFactor::desktop << QSize(1920, 1080);
    }

    void screenshots()
    {
        QFETCH(FormFactor, chassis);
        QFETCH(QSize, window);
        ScreenEnvironment environment;
        FixedChassis machine(chassis);
        const auto installedChassis = Platform::install(machine);
        GridZoom zoom(DataStore::shared());
        const auto installedZoom = GridZoom::install(zoom);
        Page page(1, window);
        // Waits for the first cell's placeholder to decode, so the grab does not capture empty
        // cells.
        QTRY_VERIFY(!page.cell(0)->animatedImageView()->placeholder().isNull());
        // SCREENSHOT_DIR must be defined as a string-literal macro when compiling.
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        // Adds an @2x suffix when the window is scaled, so runs at different scales save different
        // files.
        const QString scale = page.page.devicePixelRatioF() > 1 ? u"@2x"_qs : QString();
        QVERIFY(page.page.grab().save(
            QStringLiteral(SCREENSHOT_DIR "/grid-") + QLatin1StringView(QTest::currentDataTag()) + scale + u".png"));
    }

    // With less motion the grid holds still: only the cell under the pointer or with keyboard focus
    // plays, and every cell plays again once the desktop no longer asks.
    void lessMotionPlaysOnlyTheCellPointedAtOrFocused()
    {
        ScreenEnvironment environment;
        FakeDesktopAppearance desktop;
        // Reduced motion is switched on before the Appearance and the Page exist, so the cells
        // start still and show placeholders.
        desktop.reduces = true;
        Appearance appearance(desktop);
        const auto installed = Appearance::install(appearance);
        Page page(1);
        page.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.page));
        const QList<TobblesCollectionViewCell*> cells = page.cells();
        QVERIFY(cells.size() > 2);
        for (const TobblesCollectionViewCell* cell : cells)
            QVERIFY(!cell->playsAnimation() && cell->animatedImageView()->showsPlaceholder());

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // Synthetic enter and leave events go to the button directly, so no real pointer is
        // needed.
        QCoreApplication::sendEvent(cells.at(1)->button(), &enter);
        QVERIFY(cells.at(1)->playsAnimation());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(cells.at(1)->button(), &leave);
        QVERIFY(!cells.at(1)->playsAnimation());
        cells.at(2)->takeFocus();
        // QTRY is used because the focus change reaches the cell through the event loop.
        QTRY_VERIFY(cells.at(2)->playsAnimation());
        cells.at(0)->takeFocus();
        QTRY_VERIFY(!cells.at(2)->playsAnimation());
        QVERIFY(cells.at(0)->playsAnimation());

        // Every cell checks as playing right after the change, without waiting, so the motion
        // change is applied to cells at once.
        desktop.changeMotion(false);
        for (const TobblesCollectionViewCell* cell : cells)
            QVERIFY(cell->playsAnimation());
    }

    void aTapPublishesTheCellsTobbleOnce()
    {
        ScreenEnvironment environment;
        Page page(1);
        // The spy is attached only after the page is loaded, so only the click is counted.
        QSignalSpy selected(&AppEvents::shared(), &AppEvents::tobbleSelected);
        QTest::mouseClick(page.cell(2)->button(), Qt::LeftButton);
        QCOMPARE(selected.size(), 1);
        // Cell 2 of set 1 carries the catalog's third love tobble.
        QCOMPARE(selected.first().first().value<Tobble>().name(), tobbles().tobbles().at(1).at(2).name());
    }

    void anUnconfiguredCellPublishesNothing()
    {
        ScreenEnvironment environment;
        ScopedLogRecorder recorder(LogLevel::error);
        // The cell has no tobble, so setAnimatedImageCloud logs the asset problem at error level.
        // The recorder captures that error.
        TobblesCollectionViewCell cell;
        cell.resize(118, 118);
        cell.setAnimatedImageCloud();
        QVERIFY(recorder.messages().contains(u"problem with tobble or tobble assets"_qs));
        QSignalSpy selected(&AppEvents::shared(), &AppEvents::tobbleSelected);
        QTest::mouseClick(cell.button(), Qt::LeftButton);
        // Clicking a cell without a tobble publishes nothing.
        QCOMPARE(selected.size(), 0);
    }

    void arrowsMoveBetweenCellsAndEnterSelects()
    {
        ScreenEnvironment environment;
        Page page(1);
        page.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.page));
        page.cell(0)->takeFocus();
        QCOMPARE(QApplication::focusWidget(), page.cell(0)->button());
        // The Right arrow moves focus from cell 0's button to cell 1's button; QTRY waits for the
        // change.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTRY_COMPARE(QApplication::focusWidget(), page.cell(1)->button());
        // Created after the arrow key, so only the Return key can add a signal.
        QSignalSpy selected(&AppEvents::shared(), &AppEvents::tobbleSelected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().value<Tobble>().name(), tobbles().tobbles().at(1).at(1).name());
    }

    // A name holding "%2" is kept as it is, so it never names another tobble's placeholder.
    void namesThatLookAlikeGetTheirOwnPlaceholderKeys()
    {
        const QSize pixels(10, 20);
        // Keys are the name followed by @ and width x height in pixels.
        QCOMPARE(PlaceholderImages::key(QStringLiteral("a%2"), pixels), QStringLiteral("a%2@10x20"));
        QVERIFY(PlaceholderImages::key(QStringLiteral("a%2"), pixels)
            != PlaceholderImages::key(QStringLiteral("a10"), pixels));
    }

    // Placeholders are decoded off the main thread at the size the cell shows them.
    void cellsInSightGetTheirPlaceholdersAtTheirPixelSize()
    {
        ScreenEnvironment environment;
        Page page(1);
        const auto cells = page.cells();
        QVERIFY(!cells.isEmpty());
        for (auto* cell : cells) {
            QTRY_VERIFY(!cell->animatedImageView()->placeholder().isNull());
            const QSize shown = cell->animatedImageView()->placeholder().size();
            // Device pixels are the logical size times the pixel ratio, for example 118 by 118 at
            // 2x gives 236 by 236.
            const QSize pixels = (QSizeF(cell->size()) * cell->devicePixelRatioF()).toSize();
            QVERIFY2(
                shown.width() <= pixels.width() && shown.height() <= pixels.height(), qPrintable(cell->tobble->name()));
            // The placeholder fits inside the cell's pixels and fills at least one side, so its
            // aspect ratio is kept.
            QVERIFY(shown.width() == pixels.width() || shown.height() == pixels.height());
        }
    }

    // A reused cell asked for one tobble and then for another already at hand: the first answer,
    // coming last, does not replace the second; a cell gone before its answer is not called.
    void aReusedCellShowsOnlyItsLatestTobblesPlaceholder()
    {
        ScreenEnvironment environment;
        // Set 1 is love. Its tobbles 0, 1 and 2 are used below.
        const auto& love = tobbles().tobbles().at(1);
        TobblesCollectionViewCell cell;
        // 110 points matches the request below, which is 110 times the pixel ratio. The later
        // setAnimatedImageCloud for love.at(1) therefore asks for the same key and finds it
        // cached.
        cell.resize(110, 110);
        cell.show();
        QImage latest;
        PlaceholderImages::shared().request(love.at(1).name(), QSize(110, 110) * cell.devicePixelRatioF(), true, &cell,
            [&](const QImage& image) { latest = image; });
        QTRY_VERIFY(!latest.isNull());

        // This cell asks for a placeholder and is deleted before any answer can arrive. Its
        // callback must not run.
        auto* gone = new TobblesCollectionViewCell;
        gone->resize(90, 90);
        gone->show();
        gone->tobble = love.at(2);
        gone->setAnimatedImageCloud();
        delete gone;
        // love.at(0) is requested first and love.at(1), already cached, second. An answer for
        // love.at(0) could still be pending.
        cell.tobble = love.at(0);
        cell.setAnimatedImageCloud();
        cell.tobble = love.at(1);
        cell.setAnimatedImageCloud();
        QCOMPARE(cell.animatedImageView()->placeholder(), latest); // kept, so given at once
        // Drains the decode threads and delivers queued answers. A late answer for love.at(0) must
        // not replace the image shown now.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(cell.animatedImageView()->placeholder(), latest);
    }

    // A page reloads on every appearance; its cells keep what they show instead of blanking and
    // asking again.
    void aReloadKeepsThePlaceholdersShown()
    {
        ScreenEnvironment environment;
        Page page(1);
        const auto cells = page.cells();
        for (auto* cell : cells)
            QTRY_VERIFY(!cell->animatedImageView()->placeholder().isNull());
        // Straight after the reload, with no wait, the same cell objects must still hold their
        // images.
        page.page.reloadGrid();
        QCOMPARE(page.cells(), cells);
        for (auto* cell : cells)
            QVERIFY2(!cell->animatedImageView()->placeholder().isNull(), qPrintable(cell->tobble->name()));
    }

    // Another tab's page is laid out unseen: its cells ask for their placeholders when it appears.
    void aPageNotShownAsksForItsPlaceholdersWhenItAppears()
    {
        ScreenEnvironment environment;
        QWidget window;
        window.resize(390, 844);
        // A child of the shown window, but hidden itself, so it is laid out without being seen,
        // like another tab's page.
        auto* page = new TobblesCollectionViewController(&window);
        page->activeSet = 2;
        page->resize(window.size());
        page->hide();
        window.show();
        // Reloading while hidden creates the cells without their placeholders.
        page->reloadGrid();
        const QList<CollectionViewCell*> cells = page->collectionView()->visibleCells();
        QVERIFY(!cells.isEmpty());
        // Drains decoding and queued events, so a placeholder requested while hidden would have
        // arrived before the check.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        for (CollectionViewCell* cell : cells)
            QVERIFY(qobject_cast<TobblesCollectionViewCell*>(cell)->animatedImageView()->placeholder().isNull());
        // Showing the page is what makes its cells request their placeholders.
        page->show();
        for (CollectionViewCell* cell : cells)
            QTRY_VERIFY(!qobject_cast<TobblesCollectionViewCell*>(cell)->animatedImageView()->placeholder().isNull());
    }

    // Asked again while it is being decoded, a placeholder is decoded once and given to everyone
    // still there.
    void aPlaceholderAskedTwiceWhileDecodingReachesBoth()
    {
        ScreenEnvironment environment;
        // Clears the cache so this test's requests trigger a new decode instead of finding an
        // image from earlier tests.
        PlaceholderImages::shared().clear();
        const QString name = tobbles().tobbles().at(1).at(3).name();
        QObject first;
        QObject second;
        auto* gone = new QObject;
        QList<QImage> given;
        // Three requests for the same name and size. The middle receiver is deleted right after,
        // before any answer is delivered.
        for (QObject* receiver : {&first, gone, &second})
            PlaceholderImages::shared().request(
                name, QSize(64, 64), true, receiver, [&](const QImage& image) { given.append(image); });
        delete gone;
        // Exactly two answers, one each for first and second; the deleted receiver gets none.
        QTRY_COMPARE(given.size(), 2);
        QVERIFY(!given.at(0).isNull());
        QCOMPARE(given.at(1), given.at(0));
        QCOMPARE(given.at(0).cacheKey(), given.at(1).cacheKey()); // one decoded image, shared
    }

    // The animation comes from the asset server even when the placeholder is not on the device.
    void withoutAPlaceholderTheIndicatorShowsThenTheAnimation()
    {
        ScreenEnvironment environment;
        TestCertificates certificates;
        // Local HTTPS server signed by the test certificates. The two environment variables point
        // the image loader's CA file and asset host at it.
        HttpsTestServer server(certificates);
        QVERIFY(certificates.isValid() && server.listen());
        qputenv("ZIBBIT_CA_FILE", certificates.caFile().toUtf8());
        qputenv("ZIBBIT_ASSET_HOST", server.host().toUtf8());
        server.setReply(u"/assets/webp/200x200-matted/nowhere-local.webp"_qs,
            {200, "image/webp", animatedWebP(64, 64, {50, 50, 50}, false), 300});
        QTemporaryDir cache;
        CurlHttpClient http;
        // Cache in a temporary folder, with a WebP coder added, installed so cells load through
        // this loader.
        CachingImageLoader loader(http, cache.path(), {});
        loader.addCoder(std::make_shared<WebPCoder>());
        const auto installed = Platform::install(loader);

        TobblesCollectionViewCell cell;
        cell.resize(118, 118);
        cell.show();
        // A bare Tobble with only a name. The cell has nothing else to go on, so it shows the
        // placeholder while loading.
        Tobble tobble;
        tobble._name = u"nowhere-local"_qs;
        cell.tobble = tobble;
        cell.setAnimatedImageCloud();
        QVERIFY(cell.animatedImageView()->isLoading());
        QVERIFY(cell.animatedImageView()->showsPlaceholder());
        QTRY_VERIFY(!cell.animatedImageView()->showsPlaceholder());
        QVERIFY(cell.animatedImageView()->isAnimating());
        QVERIFY(!cell.animatedImageView()->isLoading());
        // Exactly one GET, for the matted 200x200 WebP path of the tobble's name.
        QCOMPARE(server.requests(), QStringList {u"GET /assets/webp/200x200-matted/nowhere-local.webp"_qs});
        // Leaves the asset host at port 1 on localhost rather than at this server, which is
        // destroyed when the test returns.
        qputenv("ZIBBIT_ASSET_HOST", "localhost:1");
    }
};

// QTEST_MAIN builds the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestStickerGrid)
#include "tst_stickergrid.moc"
