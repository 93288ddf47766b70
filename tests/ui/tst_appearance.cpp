/*
 * Tests that Appearance follows a fake desktop's colour scheme and reduced-motion wish, that a
 * stored user choice overrides the motion wish, and that screens built after Appearance::install
 * take its palette and motion rules. Each test gives a FakeDesktopAppearance to an Appearance,
 * drives changes through the fake's change and changeMotion, and counts signals with QSignalSpy.
 * Most tests create a ScreenEnvironment first. The screenshot test also installs a FixedChassis
 * and saves one image per data row. m_lightWindow holds the application's Window colour from
 * before any Appearance touched the palette.
 */
#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/Tobbles.h"
#include "support/FakeDesktopAppearance.h"
#include "support/FixedChassis.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/kit/Appearance.h"
#include "views/kit/CollectionView.h"
#include "views/kit/NavigationController.h"
#include "views/kit/ViewController.h"
#include "views/main/AppViewController.h"
#include "views/main/SceneWindow.h"
#include "views/main/TobblesCollectionViewController.h"
#include "views/notices/HudOverlay.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
using ColorScheme = DesktopAppearance::ColorScheme;
using FormFactor = DeviceChassis::FormFactor;
} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT
private slots:
    void theSchemeFollowsTheDesktop_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<bool>("dark");
        // No preference is expected to give light, the same as an explicit light scheme.
        QTest::newRow("no preference: light") << ColorScheme::noPreference << false;
        QTest::newRow("dark") << ColorScheme::dark << true;
        QTest::newRow("light") << ColorScheme::light << false;
    }

    // Read at start and followed while the screens show, down to the palettes they set themselves.
    void theSchemeFollowsTheDesktop()
    {
        QFETCH(ColorScheme, scheme);
        QFETCH(bool, dark);
        ScreenEnvironment environment;
        FakeDesktopAppearance desktop;
        desktop.scheme = scheme;
        Appearance appearance(desktop);
        // The returned value is held to the end of the test. The grid is created after install,
        // and its viewport Base colour is expected to match the scheme's grid colour.
        const auto installed = Appearance::install(appearance);
        TobblesCollectionViewController grid;
        // The palette is read again on each call, so the checks after a change see the new colour
        // and not a captured one.
        const auto gridGround = [&] { return grid.collectionView()->viewport()->palette().color(QPalette::Base); };
        const SchemeColors& expected = dark ? HouseColors::dark : HouseColors::light;
        QCOMPARE(appearance.isDark(), dark);
        QCOMPARE(gridGround(), expected.grid);

        QSignalSpy changed(&appearance, &Appearance::colorsChanged);
        // The scheme flips to its opposite. For example, a dark row changes to light, and
        // colorsChanged must fire exactly once.
        desktop.change(dark ? ColorScheme::light : ColorScheme::dark);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(appearance.isDark(), !dark);
        QCOMPARE(gridGround(), (dark ? HouseColors::light : HouseColors::dark).grid);
        // Going light returns the application Window colour to the one recorded before any
        // Appearance existed. Going dark sets it to HouseColors::dark.screen.
        QCOMPARE(QApplication::palette().color(QPalette::Window), dark ? m_lightWindow : HouseColors::dark.screen);
        desktop.change(dark ? ColorScheme::noPreference : ColorScheme::light); // light again, once
        // In the dark row the scheme is already light after the flip, and noPreference also counts
        // as light, so no second signal comes and the count stays 1. In the other rows the scheme
        // is dark by now, so light is a real change and the count reaches 2.
        QCOMPARE(changed.size(), dark ? 1 : 2);
    }

    void theAppsLightPaletteComesBackWhenItEnds()
    {
        FakeDesktopAppearance desktop;
        desktop.scheme = ColorScheme::dark;
        {
            Appearance appearance(desktop);
            QCOMPARE(QApplication::palette().color(QPalette::Window), HouseColors::dark.screen);
        }
        QCOMPARE(QApplication::palette().color(QPalette::Window), m_lightWindow);
    }

    // The user's choice, once made, wins over the desktop's wish either way.
    void lessMotionFollowsTheDesktopUnlessTheUserChose_data()
    {
        QTest::addColumn<bool>("desktopReduces");
        QTest::addColumn<std::optional<bool>>("choice");
        QTest::addColumn<bool>("reduces");
        // An empty choice lets the desktop's wish decide. A set choice decides by itself.
        QTest::newRow("no choice, the desktop asks") << true << std::optional<bool>() << true;
        QTest::newRow("no choice, the desktop does not ask") << false << std::optional<bool>() << false;
        QTest::newRow("the user turned it on") << false << std::optional<bool>(true) << true;
        QTest::newRow("the user turned it off") << true << std::optional<bool>(false) << false;
    }

    void lessMotionFollowsTheDesktopUnlessTheUserChose()
    {
        QFETCH(bool, desktopReduces);
        QFETCH(std::optional<bool>, choice);
        QFETCH(bool, reduces);
        ScreenEnvironment environment;
        // The shared store is written before the Appearance is built, so its first answer already
        // reflects the choice.
        DataStore::shared().reduceMotion.set(choice);
        FakeDesktopAppearance desktop;
        desktop.reduces = desktopReduces;
        Appearance appearance(desktop);
        QCOMPARE(appearance.reducesMotion(), reduces);

        QSignalSpy changed(&appearance, &Appearance::motionChanged);
        // The desktop's wish flips. With a choice the answer stays and motionChanged never fires.
        // For example, in the "turned it off" row the desktop goes from true to false and the
        // answer stays false. Without a choice the answer flips and the signal fires once.
        desktop.changeMotion(!desktopReduces);
        QCOMPARE(appearance.reducesMotion(), choice ? reduces : !reduces);
        QCOMPARE(changed.size(), choice ? 0 : 1);
    }

    void theUsersChoiceIsKeptAndAnnounced()
    {
        ScreenEnvironment environment;
        FakeDesktopAppearance desktop;
        Appearance appearance(desktop);
        QSignalSpy changed(&appearance, &Appearance::motionChanged);
        appearance.setReducesMotion(true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(DataStore::shared().reduceMotion.get(), std::optional<bool>(true));
        // Setting the same value again must not emit a second motionChanged.
        appearance.setReducesMotion(true);
        QCOMPARE(changed.size(), 1);
    }

    void pushesAndPopsCutWithLessMotion_data()
    {
        QTest::addColumn<bool>("reduces");
        QTest::newRow("less motion: cut") << true;
        QTest::newRow("otherwise: slide") << false;
    }

    void pushesAndPopsCutWithLessMotion()
    {
        QFETCH(bool, reduces);
        ScreenEnvironment environment;
        FakeDesktopAppearance desktop;
        desktop.reduces = reduces;
        Appearance appearance(desktop);
        const auto installed = Appearance::install(appearance);
        NavigationController navigation(new ViewController);
        navigation.resize(390, 844);
        navigation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigation));
        navigation.pushViewController(new ViewController, true);
        // With less motion the push finishes at once, so nothing is transitioning right after the
        // call. Otherwise a slide is still running.
        QCOMPARE(navigation.isTransitioning(), !reduces);
        // This waits for the slide to end so the pop starts from rest and its own transition state
        // can be checked.
        QTRY_VERIFY(!navigation.isTransitioning());
        navigation.popViewController(true);
        QCOMPARE(navigation.isTransitioning(), !reduces);
    }

    // With less motion the progress notice is a still ring.
    void theProgressNoticeHoldsStillWithLessMotion()
    {
        ScreenEnvironment environment;
        FakeDesktopAppearance desktop;
        desktop.reduces = true;
        Appearance appearance(desktop);
        const auto installed = Appearance::install(appearance);
        SceneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hud()->showProgress();
        const QImage first = window.hud()->grab().toImage();
        // After 300 ms the grab must be pixel-identical, which shows the ring does not move.
        QTest::qWait(300);
        QCOMPARE(window.hud()->grab().toImage(), first);
        // Hiding first makes the next showProgress start anew under the changed motion setting.
        window.hud()->hide();

        desktop.changeMotion(false);
        window.hud()->showProgress();
        const QImage turning = window.hud()->grab().toImage();
        // With motion allowed, a later grab must differ from the first one, which shows the ring
        // turns.
        QTRY_VERIFY(window.hud()->grab().toImage() != turning);
    }

    // Screenshots to look at: build/default/screenshots/look-*.png.
    void screenshots_data()
    {
        QTest::addColumn<QString>("screen"); // the main screen, a tobble's share screen or the options
        QTest::addColumn<QSize>("size");
        QTest::addColumn<FormFactor>("chassis");
        QTest::addColumn<ColorScheme>("scheme");
        // Each scheme gets three screens at two sizes plus one large desktop main screen, which
        // makes 14 rows in all. The tags become the file names.
        for (const auto& [name, scheme] : {std::pair {"light", ColorScheme::light}, {"dark", ColorScheme::dark}}) {
            for (const char* screen : {"main", "share", "options"}) {
                QTest::addRow("look-%s-handset-%s", screen, name)
                    << QString::fromLatin1(screen) << QSize(390, 844) << FormFactor::handset << scheme;
                QTest::addRow("look-%s-desktop-1280-%s", screen, name)
                    << QString::fromLatin1(screen) << QSize(1280, 800) << FormFactor::desktop << scheme;
            }
            QTest::addRow("look-main-desktop-1920-%s", name)
                << u"main"_qs << QSize(1920, 1080) << FormFactor::desktop << scheme;
        }
    }

    void screenshots()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        QFETCH(FormFactor, chassis);
        QFETCH(ColorScheme, scheme);
        ScreenEnvironment environment(13);
        FixedChassis machine(chassis);
        // The chassis stays installed while the returned value lives, so the window is laid out
        // for this row's form factor.
        const auto installedChassis = Platform::install(machine);
        FakeDesktopAppearance desktop;
        desktop.scheme = scheme;
        Appearance appearance(desktop);
        const auto installed = Appearance::install(appearance);
        SceneWindow window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* main = window.findChild<AppViewController*>();
        QVERIFY(main);
        // This waits until the main controller stops animating, so that a selection or click does
        // not land mid-animation.
        QTRY_VERIFY(!main->isAnimating());
        if (screen == u"share")
            AppEvents::publishTobbleSelected(tobbles().tobbles().at(1).at(0));
        else if (screen == u"options")
            window.findChild<QToolButton*>(u"gearButton"_qs)->click();
        QTRY_VERIFY(!window.navigationController()->isTransitioning());
        // A further 200 ms pause follows the transition before the window is saved under the row's
        // data tag.
        QTest::qWait(200);
        saveScreenshot(window, QString::fromLatin1(QTest::currentDataTag()));
    }

private:
    // This is set when the test object is constructed, after QTEST_MAIN has made the application
    // and before any test has built an Appearance.
    const QColor m_lightWindow = QApplication::palette().color(QPalette::Window);
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
