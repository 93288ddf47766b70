/*
 * Drives a real SceneWindow inside a ScreenEnvironment and checks what its widgets expose: the
 * navigation bar and title logo found by object name, the HUD overlay's progress and timed flashes
 * and what screen readers read from it, the background signal on hide, the first and remembered
 * window geometry, and a sticker-size menu that only a desktop chassis shows. Each test builds its
 * environment and window as locals, so they are destroyed when the test returns. Only what
 * SceneWindow keeps between instances carries over, and the geometry test depends on that. Tests
 * that depend on the form factor install a FixedChassis through Platform::install and hold the
 * returned value until the test ends.
 */
#include "core/DataStore.h"
#include "platform/Platform.h"
#include "support/FixedChassis.h"
#include "support/ScreenEnvironment.h"
#include "views/kit/NavigationController.h"
#include "views/main/GridZoom.h"
#include "views/main/SceneWindow.h"
#include "views/notices/HudOverlay.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
using FormFactor = DeviceChassis::FormFactor;
}

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void windowShowsNavigationBarAndTitleLogo()
    {
        // The environment is built before the window so the window is created under it; as locals
        // they are destroyed in reverse order, window first.
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        // Waiting for exposure makes the isVisible checks below refer to a window that is really
        // on screen, not one still being mapped.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* bar = window.findChild<QWidget*>(QStringLiteral("navigationBar"));
        auto* logo = window.findChild<QLabel*>(QStringLiteral("titleLogo"));
        QVERIFY(bar && bar->isVisible());
        QVERIFY(logo && logo->isVisible());
        // The logo has a fixed size of 54 × 38, whatever the window's size.
        QCOMPARE(logo->size(), QSize(54, 38));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("appViewController")));
        // The HUD starts hidden until something asks for progress or a flash.
        QVERIFY(!window.hud()->isVisible());
        // Resizing to 360 wide must be honoured, so nothing in the layout may force a minimum
        // width above 360.
        window.resize(360, 640);
        QCOMPARE(window.width(), 360);
    }

    void hudShowsProgressAndFlashesForTheirDuration()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HudOverlay* hud = window.hud();
        hud->showProgress();
        QVERIFY(hud->isVisible());
        // The overlay covers the whole window: its geometry equals window.rect(), origin 0,0 and
        // the window's size.
        QCOMPARE(hud->geometry(), window.rect());
        QCOMPARE(hud->content(), HudOverlay::Content::progress);
        // A flash replaces the progress content in place. Its subtitle is absent and it lasts 100
        // ms.
        hud->flash(Hud::Kind::success, QStringLiteral("GIF Copied!"), std::nullopt, std::chrono::milliseconds(100));
        QCOMPARE(hud->content(), HudOverlay::Content::success);
        QCOMPARE(hud->title(), QStringLiteral("GIF Copied!"));
        // QTRY_VERIFY polls until its timeout, so the flash must hide itself once its 100 ms pass,
        // with no call from the test.
        QTRY_VERIFY(!hud->isVisible());
        // Without a title the subtitle is not shown either: the bare symbol.
        hud->flash(Hud::Kind::error, std::nullopt, QStringLiteral("ignored"), std::chrono::milliseconds(100));
        // The "ignored" subtitle passed above reads back as an empty string.
        QCOMPARE(hud->subtitle(), QString());
        // hide() also ends a flash whose one minute has not run out.
        hud->hide();
        QVERIFY(!hud->isVisible());
    }

    // Each row pairs a notice with the accessible name expected for it. Progress is named
    // "Working…", a titled notice by its title, and a bare symbol falls back to "Done" or "Error".
    void theHudIsANotificationNamedByItsNotice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("name");
        QTest::newRow("progress") << u"progress"_qs << QString() << QString() << u"Working…"_qs;
        QTest::newRow("success") << u"success"_qs << u"GIF Downloaded!"_qs << QString() << u"GIF Downloaded!"_qs;
        QTest::newRow("error with its reason")
            << u"error"_qs << u"Download Error"_qs << u"Not a GIF."_qs << u"Download Error"_qs;
        QTest::newRow("bare success symbol") << u"success"_qs << QString() << QString() << u"Done"_qs;
        QTest::newRow("bare error symbol") << u"error"_qs << QString() << QString() << u"Error"_qs;
    }

    // Screen readers meet each notice as a notification named by it, its reason as description.
    void theHudIsANotificationNamedByItsNotice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, name);
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        HudOverlay* hud = window.hud();
        // A titled one-minute flash with a subtitle goes up first. Each row therefore also shows
        // that the next notice replaces that name and description instead of keeping them.
        hud->flash(Hud::Kind::success, u"Earlier"_qs, u"notice"_qs, std::chrono::minutes(1));
        // A null QString from the data table becomes nullopt, so the QString() columns mean
        // "absent" rather than an empty title or subtitle.
        const auto optional = [](const QString& text) { return text.isNull() ? std::nullopt : std::optional(text); };
        // Any kind other than "progress" is flashed, and any kind other than "success" flashes as
        // an error.
        if (kind == u"progress")
            hud->showProgress();
        else
            hud->flash(kind == u"success" ? Hud::Kind::success : Hud::Kind::error, optional(title), optional(subtitle),
                std::chrono::minutes(1));
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(hud);
        QVERIFY(notice);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), name);
        // The description is the subtitle. When none was given it must be empty, not the "notice"
        // text of the earlier flash.
        QCOMPARE(notice->text(QAccessible::Description), subtitle.isNull() ? QString() : subtitle);
        // The HUD was just shown, so its accessible state must not be invisible.
        QVERIFY(!notice->state().invisible);
    }

    void hidingTheWindowEntersTheBackground()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The spy attaches after the window is exposed, so showing it is not counted. One hide
        // must emit enteredBackground exactly once.
        QSignalSpy background(&window, &SceneWindow::enteredBackground);
        window.hide();
        QCOMPARE(background.size(), 1);
    }

    // A desktop's first window has room for the grid, within the screen; after that the window
    // opens as it was left.
    void theWindowOpensAtItsFirstSizeThenAsItWasLeft_data()
    {
        // One row per form factor whose first size differs: a handset gets a phone-sized window, a
        // desktop a wider one.
        QTest::addColumn<FormFactor>("chassis");
        QTest::newRow("handset") << FormFactor::handset;
        QTest::newRow("desktop") << FormFactor::desktop;
    }

    void theWindowOpensAtItsFirstSizeThenAsItWasLeft()
    {
        QFETCH(FormFactor, chassis);
        ScreenEnvironment environment;
        FixedChassis machine(chassis);
        // The chassis stays installed while `installed` lives, which covers both windows below.
        const auto installed = Platform::install(machine);
        // availableSize is the primary screen minus the areas the system reserves, the bound that
        // both branches below are checked against.
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QRect left;
        {
            SceneWindow window;
            // On a handset the first size is 390 × 844 clipped to the screen. For example, an
            // available 1280 × 720 gives 390 × 720.
            if (chassis == FormFactor::handset)
                QCOMPARE(window.size(), QSize(390, 844).boundedTo(screen));
            else
                QVERIFY(window.width() > 390 && window.width() <= screen.width() && window.height() <= screen.height());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The geometry is read back after setGeometry rather than assumed, since the window
            // system may place the window differently.
            window.setGeometry(40, 50, 500, 520);
            left = window.geometry();
            // The first window is closed and, at the end of the block, destroyed before the second
            // is built, so any carried-over geometry must outlive the first instance.
            window.close();
        }
        SceneWindow again;
        // The second window is never shown, so it takes this geometry when it is built.
        QCOMPARE(again.geometry(), left);
    }

    void theStickerSizeMenuIsOnADesktopOnly_data()
    {
        QTest::addColumn<FormFactor>("chassis");
        QTest::newRow("handset") << FormFactor::handset;
        QTest::newRow("tablet") << FormFactor::tablet;
        QTest::newRow("desktop") << FormFactor::desktop;
    }

    void theStickerSizeMenuIsOnADesktopOnly()
    {
        QFETCH(FormFactor, chassis);
        ScreenEnvironment environment;
        FixedChassis machine(chassis);
        const auto installed = Platform::install(machine);
        // The zoom works on the shared DataStore and is installed for the test's scope, so the
        // window's button acts on this instance, which the test can read.
        GridZoom zoom(DataStore::shared());
        const auto installedZoom = GridZoom::install(zoom);
        SceneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = window.findChild<QToolButton*>(QStringLiteral("zoomButton"));
        QVERIFY(button);
        // The button exists on every chassis but is visible only on a desktop, and only that row
        // goes on to test the menu.
        QCOMPARE(button->isVisible(), chassis == FormFactor::desktop);
        if (chassis != FormFactor::desktop)
            return;
        QCOMPARE(button->accessibleName(), QStringLiteral("Sticker Size"));
        auto* menu = button->findChild<QMenu*>(QStringLiteral("zoomMenu"));
        QVERIFY(menu);
        QTest::mouseClick(button, Qt::LeftButton);
        // The menu is opened by a real click, and QTRY_VERIFY keeps processing events until it
        // shows.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 3);
        // Zoom in is checked against the side read just before, so it holds whatever size earlier
        // runs stored.
        const int side = zoom.side();
        menu->findChild<QAction*>(QStringLiteral("zoomInAction"))->trigger();
        QCOMPARE(zoom.side(), side + GridZoom::step);
        menu->findChild<QAction*>(QStringLiteral("resetZoomAction"))->trigger();
        // Reset returns the side to DataStore::defaultGridCellSize regardless of the zoom in
        // above.
        QCOMPARE(zoom.side(), int(DataStore::defaultGridCellSize));
        // Screen readers take the same steps as the button's named actions.
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(u"Smaller Stickers"_qs);
        // Since reset just ran, one "Smaller Stickers" step leaves defaultGridCellSize minus one
        // GridZoom::step.
        QCOMPARE(zoom.side(), int(DataStore::defaultGridCellSize) - GridZoom::step);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
