/*
 * Tests the main screen (AppViewController) at the root of a navigation stack: the share panel's
 * constraints and open/close animation with the tint, the review prompt after a number of layout
 * passes, and the pushes to share, options and skin-tone screens. They also cover the dropping of
 * a storyboard scene of the wrong class, the keyboard Tab order, the on-screen reason for an
 * unreadable catalog, and screenshots at several sizes. Each test builds a ScreenEnvironment
 * before any view. Host gives a laid-out main screen inside a bare NavigationController, and
 * SceneWindow gives the whole window.
 */
#include "core/AppEvents.h"
#include "support/RecordingLogSink.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/kit/BarButtonItem.h"
#include "views/kit/CollectionView.h"
#include "views/kit/DesignableView.h"
#include "views/kit/Layer.h"
#include "views/kit/LayoutConstraint.h"
#include "views/kit/NavigationController.h"
#include "views/kit/OverlayButton.h"
#include "views/kit/Storyboard.h"
#include "views/kit/TintView.h"
#include "views/main/AppViewController.h"
#include "views/main/MainStoryboard.h"
#include "views/main/SceneWindow.h"
#include "views/main/SkinToneBarButton.h"
#include "views/main/TabBar.h"
#include "views/main/TabBarButton.h"
#include "views/options/OptionsViewController.h"
#include "views/options/SkinToneViewController.h"
#include "views/share/ShareViewController.h"
#include "views/share/SharingCollectionViewController.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The main screen at the root of a navigation stack, laid out once at the given width.
struct Host
{
    // The navigation controller starts with a new AppViewController as its root. It is shown width
    // by 700 and laid out once, so that first-layout state exists before any test reads it.
    explicit Host(int width = 375)
        : navigation(new AppViewController)
    {
        navigation.resize(width, 700);
        navigation.show();
        screen()->layoutIfNeeded();
    }
    // Null if the root controller is not an AppViewController.
    AppViewController* screen() const { return qobject_cast<AppViewController*>(navigation.viewControllers().first()); }
    NavigationController navigation;
};

// Only the name and description are set, which is all a share screen pushed for it needs in these
// tests.
Tobble someTobble()
{
    Tobble tobble;
    tobble._name = QStringLiteral("love-hearts");
    tobble.localizedDescription = QStringLiteral("Love hearts");
    return tobble;
}
} // namespace

// The main screen as the app shows it, over the bundled catalog.
class TestMainScreen : public QObject
{
    Q_OBJECT
private slots:
    void firstLayoutClosesThePanelWithoutAnimation()
    {
        ScreenEnvironment environment;
        Host host;
        AppViewController* screen = host.screen();
        QVERIFY(!screen->menuOpen);
        QVERIFY(!screen->isAnimating());
        // Once closed, the bottom constraint holds the closed constant, which equals the panel
        // height, so the panel sits just past the bottom edge.
        QCOMPARE(screen->menuViewContraintBottom->constant(), screen->menuViewContraintBottomClosedConstant);
        QVERIFY(screen->tintView->isHidden());
        QCOMPARE(screen->tintView->alpha(), 0.0);
        QCOMPARE(Layer::of(*screen->menuView).shadowOpacity(), 0.0F);
        QVERIFY(screen->tobblesCollectionContainerView->isEnabled());
        QVERIFY(screen->menuView->geometry().top() >= screen->height()); // below the bottom edge
        // Closed from the start: its services were never laid out, a launch's work for nothing.
        QVERIFY(screen->menuView->isHidden());
        QVERIFY(screen->sharingServiceViewController->collectionView()->visibleCells().isEmpty());
    }

    // The expected height grows by 85 per row of services (141, 226, 311). The row names show five
    // services per row at a width of 375, so 13 services take three rows.
    void panelHeightFollowsTheOfferedServices_data()
    {
        QTest::addColumn<int>("services");
        QTest::addColumn<qreal>("height");
        QTest::newRow("5 services, one row") << 5 << 141.0;
        QTest::newRow("10 services, two rows") << 10 << 226.0;
        QTest::newRow("13 services, three rows") << 13 << 311.0;
    }

    void panelHeightFollowsTheOfferedServices()
    {
        QFETCH(int, services);
        QFETCH(qreal, height);
        // The environment's argument is the number of services offered.
        ScreenEnvironment environment(services);
        Host host(375);
        AppViewController* screen = host.screen();
        QCOMPARE(screen->shareMenuHeight, height);
        QCOMPARE(screen->menuViewContraintHeight->constant(), height);
        QCOMPARE(screen->menuViewContraintBottomClosedConstant, height);
        // Open means a bottom constant of 0, flush with the screen's bottom edge. Closed is the
        // full height further down.
        QCOMPARE(screen->menuViewContraintBottomOpenConstant, 0.0);
    }

    void laterLayoutsNeverChangeThePanelConstraints()
    {
        ScreenEnvironment environment(13);
        Host host(375);
        AppViewController* screen = host.screen();
        // A wider second layout must keep the 311 worked out on the first pass, while the panel's
        // width follows the new 800.
        host.navigation.resize(800, 700);
        screen->layoutIfNeeded();
        QCOMPARE(screen->menuViewContraintHeight->constant(), 311.0);
        QCOMPARE(screen->menuViewContraintBottomClosedConstant, 311.0);
        QCOMPARE(screen->menuView->width(), 800);
    }

    void thirdLayoutPassOnAFreshInstallAsksForAReview()
    {
        ScreenEnvironment environment;
        Host host;
        QCOMPARE(environment.reviewPrompt.requests, 0);
        // Host's construction was layout pass one, so the prompt must wait until the second forced
        // pass has also run and ask only on the third.
        host.screen()->setNeedsLayout();
        host.screen()->layoutIfNeeded();
        QCOMPARE(environment.reviewPrompt.requests, 0);
        host.screen()->setNeedsLayout();
        host.screen()->layoutIfNeeded();
        QCOMPARE(environment.reviewPrompt.requests, 1);
    }

    void eachTobbleTapPushesANewShareScreen()
    {
        ScreenEnvironment environment;
        Host host;
        AppEvents::publishTobbleSelected(someTobble());
        AppEvents::publishTobbleSelected(someTobble());
        const QList<ViewController*> stack = host.navigation.viewControllers();
        // The root plus one new ShareViewController for each publish: the second tap pushes a
        // separate instance instead of reusing the first.
        QCOMPARE(stack.size(), 3);
        auto* first = qobject_cast<ShareViewController*>(stack.at(1));
        auto* second = qobject_cast<ShareViewController*>(stack.at(2));
        QVERIFY(first && second && first != second);
        QCOMPARE(second->tobble->name(), QStringLiteral("love-hearts"));
        QVERIFY(host.screen()->subviewPushed);
    }

    void barButtonsPushOptionsAndSkinTones()
    {
        ScreenEnvironment environment;
        Host host;
        QTest::mouseClick(host.screen()->gearButton.data(), Qt::LeftButton);
        QVERIFY(qobject_cast<OptionsViewController*>(host.navigation.topViewController()));
        // Popped without animation, so the tones button is clicked with the main screen on top
        // again.
        host.navigation.popViewController(false);
        QTest::mouseClick(host.screen()->tonesButton.data(), Qt::LeftButton);
        QVERIFY(qobject_cast<SkinToneViewController*>(host.navigation.topViewController()));
        QVERIFY(host.screen()->subviewPushed);
        QCOMPARE(host.screen()->gearButton->accessibleName(), QStringLiteral("Options"));
        QCOMPARE(host.screen()->tonesButton->accessibleName(), QStringLiteral("Skin Tones"));
    }

    void aSceneOfTheWrongClassIsDroppedWithItsLogLine()
    {
        ScreenEnvironment environment;
        Host host;
        Storyboard wrong;
        // The options scene is registered to return a plain ViewController instead of an
        // OptionsViewController. Installing this storyboard holds it for the rest of the test.
        wrong.registerScene(u"optionsViewController"_qs, [] { return std::make_unique<ViewController>(); });
        const auto installed = MainStoryboard::install(wrong);
        ScopedLogRecorder recorder(LogLevel::error);
        host.screen()->presentOptionsView();
        // The wrongly typed scene is not pushed: the stack keeps only the root, subviewPushed
        // stays false, and one error line is logged.
        QCOMPARE(host.navigation.viewControllers().size(), 1);
        QVERIFY(!host.screen()->subviewPushed);
        QVERIFY(recorder.messages().contains(u"Error creating optionsViewController"_qs));
    }

    void closeShareMenuWhileClosedChangesNothing()
    {
        ScreenEnvironment environment;
        Host host;
        AppViewController* screen = host.screen();
        // Closing an already closed panel starts no animation and leaves the tint and grid as they
        // were.
        AppEvents::publishCloseShareMenu();
        QVERIFY(!screen->isAnimating());
        QVERIFY(!screen->menuOpen);
        QVERIFY(screen->tintView->isHidden());
        QVERIFY(screen->tobblesCollectionContainerView->isEnabled());
    }

    // Tab visits the bar buttons, the search field, the grid (one stop, on its current sticker) and
    // the active tab.
    void tabWalksTheBarButtonsTheGridAndTheTabBar()
    {
        ScreenEnvironment environment;
        SceneWindow window;
        window.resize(390, 844);
        window.show();
        window.activateWindow();
        // The headless compositor of the Wayland run has no keyboard, so it makes no window active.
        if (QGuiApplication::platformName().startsWith(u"wayland"))
            QSKIP("no keyboard focus on a compositor without a keyboard");
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* screen = window.findChild<AppViewController*>();
        QTRY_VERIFY(screen->tabBar && !screen->tabBar->buttons().isEmpty());
        // The grid's single stop is named after its current sticker, which the expected list takes
        // to be the first tobble of the second set.
        const QString firstSticker = tobbles().tobbles().at(1).first().localizedDescription;
        const QStringList expected {
            u"Skin Tones"_qs, u"Options"_qs, u"Search Tobbles"_qs, firstSticker, u"Love"_qs, u"Skin Tones"_qs};
        const auto walk = [&] {
            // Each walk starts from the tones button with a Tab focus reason, records the focused
            // widget's accessible name, then presses Tab, once for each expected entry.
            screen->tonesButton->setFocus(Qt::TabFocusReason);
            QStringList visited;
            for (qsizetype step = 0; step < expected.size(); ++step) {
                QWidget* focused = QApplication::focusWidget();
                visited.append(focused->accessibleName());
                QTest::keyClick(focused, Qt::Key_Tab);
            }
            return visited;
        };
        QCOMPARE(walk(), expected);
        // The bar buttons are removed and shown again, and the Tab order must come back unchanged.
        screen->presentOptionsView(); // the bar's buttons leave and come back
        window.navigationController()->popViewController(false);
        QCOMPARE(walk(), expected);
    }

    // The guards are read when asked, before the panel's own animation changes menuOpen: the tint
    // follows an open and a close asked for at once.
    void inlinePanelOpensOverTheTintAndCloses()
    {
        ScreenEnvironment environment;
        Host host;
        AppViewController* screen = host.screen();
        screen->openMenu();
        // The tint is asked for straight after the open, while the open animation is still
        // running, and the grid is disabled at once rather than when the animation ends.
        screen->showTintView();
        QVERIFY(!screen->tobblesCollectionContainerView->isEnabled());
        QTRY_VERIFY(!screen->isAnimating());
        QVERIFY(screen->menuOpen);
        QVERIFY(screen->tintView->isVisible());
        QCOMPARE(screen->tintView->alpha(), 1.0);
        QCOMPARE(Layer::of(*screen->menuView).shadowOpacity(), 0.5F);
        // QRect::bottom() is top + height - 1, so adding one checks that the panel's lower edge
        // meets the screen's bottom edge exactly.
        QCOMPARE(screen->menuView->geometry().bottom() + 1, screen->height());
        // Tapping the tint closes the panel, and the grid is enabled again at once, before the
        // close animation finishes.
        QTest::mouseClick(screen->tintViewButton.data(), Qt::LeftButton);
        QVERIFY(screen->tobblesCollectionContainerView->isEnabled());
        QTRY_VERIFY(!screen->isAnimating());
        QVERIFY(!screen->menuOpen);
        QVERIFY(screen->tintView->isHidden());
        QVERIFY(screen->menuView->geometry().top() >= screen->height());
    }

    void aCatalogThatCannotBeReadSaysWhyOnTheScreen_data()
    {
        QTest::addColumn<QByteArray>("catalog"); // empty: no catalog file at all
        QTest::addColumn<QString>("reason");
        // Each reason is a substring that must appear both in the on-screen message and in the
        // last error logged.
        QTest::newRow("missing") << QByteArray() << "there is no plist/tobbles-ZIBBIT.plist";
        QTest::newRow("not a property list")
            << QByteArray("<html>not a catalog</html>") << "is not a property list with a dictionary at its top";
        QTest::newRow("no sets") << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict/></plist>)")
                                 << "it has no sets";
    }

    void aCatalogThatCannotBeReadSaysWhyOnTheScreen()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(QString, reason);
        QTemporaryDir bundle;
        // The plist folder is always created, and the catalog file is written only when the row
        // supplies some bytes.
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("plist")));
        if (!catalog.isEmpty()) {
            QFile file(bundle.filePath(QStringLiteral("plist/tobbles-ZIBBIT.plist")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(catalog);
        }
        // The bundle directory is pointed at the temporary folder only while the environment and
        // window are built and shown. It is cleared afterwards so later tests do not see it.
        qputenv("ZIBBIT_BUNDLE_DIR", bundle.path().toUtf8());
        ScreenEnvironment environment;
        ScopedLogRecorder recorder(LogLevel::error);
        SceneWindow window;
        window.resize(390, 844);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        qunsetenv("ZIBBIT_BUNDLE_DIR");
        auto* message = window.findChild<QLabel*>(QStringLiteral("catalogProblem"));
        QVERIFY(message);
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(reason), qPrintable(message->text()));
        QVERIFY(recorder.messages().last().contains(reason));
        // Only the "not a property list" row saves a screenshot.
        if (QByteArray(QTest::currentDataTag()) == "not a property list")
            saveScreenshot(window, QStringLiteral("main-unreadable-catalog-phone"));
    }

    void screenshotsAtPhoneAndDesktopSizes_data()
    {
        // Each row's tag is also the file name of its screenshot.
        QTest::addColumn<QSize>("size");
        QTest::newRow("main-phone") << QSize(390, 844);
        QTest::newRow("main-narrow-phone") << QSize(360, 720);
        QTest::newRow("main-desktop") << QSize(1280, 800);
    }

    void screenshotsAtPhoneAndDesktopSizes()
    {
        QFETCH(QSize, size);
        ScreenEnvironment environment;
        SceneWindow window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* screen = window.findChild<AppViewController*>();
        QVERIFY(screen);
        QTRY_VERIFY(!screen->isAnimating());
        // After the animations stop, the test pauses another 100 ms before the capture.
        QTest::qWait(100);
        saveScreenshot(window, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
