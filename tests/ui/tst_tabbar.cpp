/*
 * Checks the main screen's tab bar: which tab is highlighted and shown at launch according to the
 * stored activeTab setting, what a tap stores and publishes, moving by keyboard, accessible names,
 * and the icon and colour tables. Host puts an AppViewController at the root of a
 * NavigationController and reaches the bar and the page controller through that screen. Tests that
 * build screens first create a ScreenEnvironment, whose standard store storedTab reads. A stored
 * value is set before the Host is built, so it is in place when the screen appears.
 */
#include "core/AppEvents.h"
#include "support/ScreenEnvironment.h"
#include "views/kit/CollectionView.h"
#include "views/kit/NamedImage.h"
#include "views/kit/NavigationController.h"
#include "views/main/AppViewController.h"
#include "views/main/TabBar.h"
#include "views/main/TabBarButton.h"
#include "views/main/TabBarController.h"
#include "views/main/TabBarTables.h"
#include "views/main/TobblesCollectionViewController.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The main screen shown at the root of a navigation stack, as the app starts it.
struct Host
{
    // The window has phone size, 390×844. Showing it makes the root screen appear, after which the
    // stored tab is expected to have been written.
    Host()
        : navigation(new AppViewController)
    {
        navigation.resize(390, 844);
        navigation.show();
    }
    // The root controller is the first entry of the navigation stack.
    AppViewController* screen() const { return qobject_cast<AppViewController*>(navigation.viewControllers().first()); }
    TabBar* tabBar() const { return screen()->tabBar; }
    // The page controller is not held by the screen; findChild returns the first TabBarController
    // below it.
    TabBarController* pages() const { return screen()->findChild<TabBarController*>(); }
    // Collects, in bar order, the index of each button that reports itself active. A correct bar
    // yields exactly one.
    QList<int> activeButtons() const
    {
        QList<int> active;
        for (TabBarButton* button : tabBar()->buttons())
            if (button->isActive)
                active.append(button->index);
        return active;
    }
    // The only data member: every accessor above reaches the screen through it.
    NavigationController navigation;
};

// Reads activeTab from the environment's standard store. std::get<qint64> throws if the stored
// variant holds another type, and a missing key gives nullopt.
std::optional<qint64> storedTab(const ScreenEnvironment& environment)
{
    const auto value = environment.standard.value(QStringLiteral("activeTab"));
    return value ? std::optional(std::get<qint64>(*value)) : std::nullopt;
}
} // namespace

class TestTabBar : public QObject
{
    Q_OBJECT
private slots:
    // With nothing stored, the love tab at index 1 is chosen. A stored index outside 0 to 6
    // highlights and shows the first tab, 0.
    void theStoredTabIsHighlightedAndShown_data()
    {
        QTest::addColumn<std::optional<qint64>>("stored");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<int>("page");
        QTest::newRow("first launch shows the love set") << std::optional<qint64>() << 1 << 1;
        QTest::newRow("stored tab 3") << std::optional<qint64>(3) << 3 << 3;
        QTest::newRow("stored favorites") << std::optional<qint64>(0) << 0 << 0;
        QTest::newRow("a tab beyond the buttons highlights the first") << std::optional<qint64>(9) << 0 << 0;
        QTest::newRow("a negative tab highlights the first") << std::optional<qint64>(-2) << 0 << 0;
    }

    void theStoredTabIsHighlightedAndShown()
    {
        QFETCH(std::optional<qint64>, stored);
        QFETCH(int, highlighted);
        QFETCH(int, page);
        ScreenEnvironment environment;
        if (stored)
            environment.standard.setValue(QStringLiteral("activeTab"), *stored);
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.navigation));
        // The bar and the page controller must agree on seven entries, one page per button.
        QCOMPARE(host.tabBar()->buttons().size(), 7);
        QCOMPARE(host.activeButtons(), QList<int> {highlighted});
        // The highlight is checked two ways: the isActive flag and the button's checked state.
        QVERIFY(host.tabBar()->buttons().at(highlighted)->isChecked());
        QCOMPARE(host.pages()->viewControllers().size(), 7);
        QCOMPARE(host.pages()->selectedIndex(), page);
        // For a stored 9, the store still holds 9 after launch while tab 0 is shown, so the raw
        // value is written back, not the clamped one. With nothing stored, 1 is written.
        QCOMPARE(storedTab(environment), stored.value_or(1)); // written again on appearing
        // Only the page in sight was filled: any other would have been work for nothing at launch.
        const QList<ViewController*> grids = host.pages()->viewControllers();
        for (qsizetype index = 0; index < grids.size(); ++index) {
            const auto* grid = qobject_cast<TobblesCollectionViewController*>(grids.at(index));
            // A grid has visible cells only when it is the selected page; the message names the
            // failing index.
            QVERIFY2(grid->collectionView()->visibleCells().isEmpty() == (index != page),
                qPrintable(QString::number(index)));
        }
    }

    void tappingATabStoresPublishesAndHighlightsIt()
    {
        ScreenEnvironment environment;
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.navigation));
        // The spy is attached after launch, so only the tap's publication is counted.
        QSignalSpy published(&AppEvents::shared(), &AppEvents::activeTabChanged);
        QTest::mouseClick(host.tabBar()->buttons().at(5), Qt::LeftButton);
        QCOMPARE(storedTab(environment), 5);
        QCOMPARE(published.size(), 1);
        // The signal's first argument is the new tab index.
        QCOMPARE(published.first().first().toInt(), 5);
        QCOMPARE(host.pages()->selectedIndex(), 5);
        QCOMPARE(host.activeButtons(), QList<int> {5});
        TabBarButton* tapped = host.tabBar()->buttons().at(5);
        // The active button shows its tab's colour and the -on image. The Animals set is at index
        // 5.
        QCOMPARE(tapped->shownBackground(), QColor(0x6c, 0x6e, 0xd7));
        QCOMPARE(tapped->shownImage(), QStringLiteral("large-icon-animals-on"));
        for (TabBarButton* other : host.tabBar()->buttons()) {
            if (other == tapped)
                continue;
            // Every other button must show an -off image and a fully transparent background.
            QVERIFY2(other->shownImage().endsWith(QStringLiteral("-off")), qPrintable(other->shownImage()));
            QCOMPARE(other->shownBackground().alpha(), 0);
            QVERIFY(!other->isChecked());
        }
    }

    // A TabBar under a plain widget has no controller behind it, so a tap only moves the
    // highlight: nothing is published and nothing is stored.
    void withoutADelegateATapOnlyMovesTheHighlight()
    {
        ScreenEnvironment environment;
        QWidget superview;
        auto* bar = new TabBar;
        bar->setParent(&superview); // builds the buttons
        superview.resize(390, 56);
        bar->resize(390, 56);
        superview.show();
        QSignalSpy published(&AppEvents::shared(), &AppEvents::activeTabChanged);
        QTest::mouseClick(bar->buttons().at(2), Qt::LeftButton);
        QVERIFY(bar->buttons().at(2)->isActive);
        QVERIFY(!bar->buttons().at(1)->isActive);
        QCOMPARE(published.size(), 0);
        QCOMPARE(storedTab(environment), std::nullopt);
    }

    void arrowsMoveAlongTheBarAndEnterSelects()
    {
        ScreenEnvironment environment;
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.navigation));
        // Activating the window gives it keyboard focus, so setFocus and the key clicks take
        // effect.
        host.navigation.activateWindow();
        TabBarButton* active = host.tabBar()->buttons().at(1);
        QCOMPARE(active->focusPolicy(), Qt::StrongFocus); // the only tab in the Tab chain
        // Other tabs take focus when clicked but stay out of the Tab chain; the arrow keys move
        // between them.
        QCOMPARE(host.tabBar()->buttons().at(2)->focusPolicy(), Qt::ClickFocus);
        active->setFocus();
        QTest::keyClick(active, Qt::Key_Right);
        // Polling is used because the focus change may arrive through the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), host.tabBar()->buttons().at(2));
        // Return on the focused button selects it like a tap, moving both the highlight and the
        // page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(host.activeButtons(), QList<int> {2});
        QCOMPARE(host.pages()->selectedIndex(), 2);
    }

    void tabsAreNamedAfterTheirSets()
    {
        ScreenEnvironment environment;
        Host host;
        QStringList names;
        for (TabBarButton* button : host.tabBar()->buttons())
            names.append(button->accessibleName());
        // Each button's accessible name is its set's name, in bar order.
        QCOMPARE(names,
            (QStringList {
                u"Favorites"_qs, u"Love"_qs, u"Angry"_qs, u"Happy"_qs, u"Whoa"_qs, u"Animals"_qs, u"Poo"_qs}));
    }

    // iconNames gives a tab's active and inactive image names. Favorites uses the clock images,
    // and a tab past the icon table gets fallbackIconNames.
    void iconNamesFallBackWhenATabHasNoImages_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("inactive");
        QTest::newRow("love") << 1 << u"large-icon-love-on"_qs << u"large-icon-love-off"_qs;
        QTest::newRow("favorites") << 0 << u"large-icon-clock-on"_qs << u"large-icon-clock-off"_qs;
        QTest::newRow("beyond the icons") << 8 << fallbackIconNames().first << fallbackIconNames().second;
    }

    void iconNamesFallBackWhenATabHasNoImages()
    {
        QFETCH(int, tab);
        QFETCH(QString, active);
        QFETCH(QString, inactive);
        QCOMPARE(iconNames(tab), std::pair(active, inactive));
        // Whatever names come back, the fallback included, they must name existing images.
        QVERIFY(NamedImage::exists(active));
        QVERIFY(NamedImage::exists(inactive));
    }

    void tabColoursAreTheTablesHexValues()
    {
        // Index 10 lies beyond the seven tabs yet still has a defined colour.
        QCOMPARE(tabColor(0), QColor(0x43, 0xba, 0x6d));
        QCOMPARE(tabColor(6), QColor(0x53, 0x3e, 0x3e));
        QCOMPARE(tabColor(10), QColor(0x36, 0x39, 0x9a));
        // rawValue gives a TabColor's hex text as stored, in upper case, which colorFromHex also
        // reads.
        QCOMPARE(rawValue(TabColor::optionsRed), QStringLiteral("E34D5E"));
    }
};

// QTEST_MAIN supplies main and runs the slots in order; the moc include is needed because the
// class is declared in this .cpp.
QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
