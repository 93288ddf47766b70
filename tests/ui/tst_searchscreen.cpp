/*
 * Checks the search screen of the app's main window. Each test opens a ScreenEnvironment and then
 * a Window, and waits until the catalog search index is ready and the tab bar exists. It then
 * drives the search field, by real key presses or by setText, and checks the results controller:
 * the ordered names it found, its status line, and what the field and status expose to
 * accessibility. Tests that need keyboard focus skip under a Wayland platform, where no window
 * becomes active. The data-driven last test saves screenshots at phone and desktop sizes for a
 * query that matches and one that does not.
 */
#include "core/AppEvents.h"
#include "core/CatalogSearch.h"
#include "core/SkinToneChoice.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/kit/CollectionView.h"
#include "views/kit/NavigationController.h"
#include "views/kit/SearchField.h"
#include "views/main/AppViewController.h"
#include "views/main/SceneWindow.h"
#include "views/main/SearchResultsViewController.h"
#include "views/main/TabBarController.h"
#include "views/main/TobblesCollectionViewController.h"
#include "views/share/ShareViewController.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {
// The app's window over the bundled catalog, with the search index built.
struct Window
{
    // The default 390×844 is the phone size used across these tests. The window is shown and
    // activated at once so that later keyboard tests can wait for it to become active.
    explicit Window(QSize size = {390, 844})
    {
        window.resize(size);
        window.show();
        window.activateWindow();
    }
    bool ready()
    {
        // Waits up to 10 s for the shared index, then for the window to be exposed, and finally
        // needs a TabBarController among the window's children. The && chain stops at the first
        // failure and returns false, so a caller's QVERIFY ends the test before field() or
        // results() dereference a null tabs().
        return QTest::qWaitFor([] { return CatalogSearch::shared().isReady(); }, 10000)
            && QTest::qWaitForWindowExposed(&window) && tabs() != nullptr;
    }
    // findChild searches all descendants and returns the first match, or null while no tab bar has
    // been built.
    TabBarController* tabs() const { return window.findChild<TabBarController*>(); }
    SearchField* field() const { return tabs()->searchField(); }
    SearchResultsViewController* results() const { return tabs()->searchResults(); }
    // Names of the results in their order, so index 0 is the best match. QStringList::value(0) on
    // an empty list gives an empty string, so a test comparing it fails instead of crashing.
    QStringList found() const
    {
        QStringList names;
        for (const Tobble& tobble : results()->found())
            names.append(tobble.name());
        return names;
    }
    // Declared as a member, so the window is destroyed together with its Window.
    SceneWindow window;
};

// Used by the focus-dependent tests only; the others set the field's text directly and so also run
// on Wayland.
bool hasKeyboard()
{
    // The headless compositor of the Wayland run has no keyboard, so it makes no window active.
    return !QGuiApplication::platformName().startsWith(u"wayland");
}
} // namespace

class TestSearchScreen : public QObject
{
    Q_OBJECT
private slots:
    // By keyboard alone: Ctrl+F, the words, Enter opens the share screen of the best match.
    void ctrlFThenEnterOpensTheBestMatch()
    {
        // Locals are destroyed in reverse order, so the environment outlives the window built
        // after it.
        ScreenEnvironment environment;
        Window host;
        QVERIFY(host.ready());
        if (!hasKeyboard())
            QSKIP("no keyboard focus on a compositor without a keyboard");
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        // The shortcut goes to whatever widget holds focus, which shows that Ctrl+F reaches the
        // field from anywhere in the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), host.field());
        QTest::keyClicks(host.field(), u"fox"_qs);
        QVERIFY(host.results()->isVisible());
        QCOMPARE(host.found().value(0), u"animals-fox-wink"_qs);
        QCOMPARE(host.results()->status(), u"1 tobble found"_qs);
        // The field's accessible description carries the same count as the status line, so a
        // screen reader on the field hears it.
        QCOMPARE(host.field()->accessibleDescription(), u"1 tobble found"_qs);
        QTest::keyClick(host.field(), Qt::Key_Return);
        // Enter pushes the share screen onto the window's navigation stack; qobject_cast yields
        // null if anything else is on top, and QVERIFY catches that.
        auto* share = qobject_cast<ShareViewController*>(host.window.navigationController()->topViewController());
        QVERIFY(share);
        QCOMPARE(share->tobble->name(), u"animals-fox-wink"_qs);
    }

    // A letter typed on a grid goes to the field; Escape clears it and gives the grid the keyboard.
    void typingOnAGridSearchesAndEscapeGoesBack()
    {
        ScreenEnvironment environment;
        Window host;
        QVERIFY(host.ready());
        if (!hasKeyboard())
            QSKIP("no keyboard focus on a compositor without a keyboard");
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        // The controller of the currently selected tab; if that tab is not a tobble grid the cast
        // is null and the test crashes on the next line.
        auto* grid = qobject_cast<TobblesCollectionViewController*>(
            host.tabs()->viewControllers().at(host.tabs()->selectedIndex()));
        grid->collectionView()->setFocus();
        // The keys go to the collection view that holds focus, and they end up as the field's
        // text.
        QTest::keyClicks(QApplication::focusWidget(), u"kis"_qs);
        QCOMPARE(host.field()->text(), u"kis"_qs);
        QVERIFY(host.results()->isVisible());
        // Down moves focus from the field into the results.
        QTest::keyClick(host.field(), Qt::Key_Down);
        QVERIFY(host.results()->isAncestorOf(QApplication::focusWidget()));
        // Escape is sent to the field itself. It must empty the field, hide the results and hand
        // focus back to a widget inside the grid.
        QTest::keyClick(host.field(), Qt::Key_Escape);
        QVERIFY(host.field()->text().isEmpty());
        QVERIFY(!host.results()->isVisible());
        QVERIFY(grid->isVisible());
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
    }

    void noMatchSaysSoInWords()
    {
        ScreenEnvironment environment;
        Window host;
        QVERIFY(host.ready());
        // setText rather than key clicks, so this test needs no keyboard focus.
        host.field()->setText(u"zebra"_qs);
        QVERIFY(host.found().isEmpty());
        QCOMPARE(host.results()->status(), u"No tobble matches “zebra”."_qs);
        // With nothing found, the results' grid is hidden and only the status line remains.
        QVERIFY(!host.results()->findChild<TobblesCollectionViewController*>()->isVisible());
        QTest::keyClick(host.field(), Qt::Key_Return); // nothing to open
        // One controller means the root is still alone: Return pushed no share screen.
        QCOMPARE(host.window.navigationController()->viewControllers().size(), 1);
    }

    // What a screen reader reads of the count (the bus and its events: tests/accessibility).
    void theCountIsTheStatusLinesNameAndTheFieldsDescription()
    {
        ScreenEnvironment environment;
        Window host;
        QVERIFY(host.ready());
        host.field()->setText(u"laugh"_qs);
        auto* status = host.results()->findChild<QLabel*>(u"searchStatus"_qs);
        // The count is read through the status label's accessibility interface, as a screen reader
        // would get it.
        const QString count = QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name);
        // The plural wording is checked against the actual number of results, whatever the catalog
        // yields for "laugh".
        QCOMPARE(count, u"%1 tobbles found"_qs.arg(host.found().size()));
        QCOMPARE(QAccessible::queryAccessibleInterface(host.field())->text(QAccessible::Name), u"Search Tobbles"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(host.field())->text(QAccessible::Description), count);
        host.field()->clear();
        // Once the field is cleared, its description is empty again, so a stale count is not read
        // out.
        QCOMPARE(host.field()->accessibleDescription(), QString());
    }

    // The results follow the chosen tone, also when it is chosen while they show.
    void theChosenToneApplies()
    {
        ScreenEnvironment environment;
        Window host;
        QVERIFY(host.ready());
        // With option 6 only the dark variant matches, and changing to 2 while the results show
        // swaps it for the light one. Option 0 lifts the restriction, and six variants match.
        chooseSkinTone(6);
        host.field()->setText(u"blowing kiss"_qs);
        QCOMPARE(host.found(), QStringList {u"love-kiss-dark"_qs});
        chooseSkinTone(2);
        QCOMPARE(host.found(), QStringList {u"love-kiss-light"_qs});
        chooseSkinTone(0);
        QCOMPARE(host.found().size(), 6);
    }

    void anotherTabLeavesTheSearch()
    {
        ScreenEnvironment environment;
        Window host;
        QVERIFY(host.ready());
        host.field()->setText(u"fox"_qs);
        // Picks tab 2 when tab 1 is selected and tab 1 otherwise, so the target always differs
        // from the current tab.
        const int other = host.tabs()->selectedIndex() == 1 ? 2 : 1;
        // The change comes through the app-wide event, not through a tap on the tab bar. The
        // search must still be cleared and the other tab shown.
        AppEvents::publishActiveTabChanged(other);
        QVERIFY(host.field()->text().isEmpty());
        QCOMPARE(host.tabs()->selectedIndex(), other);
        QVERIFY(host.tabs()->viewControllers().at(other)->isVisible());
    }

    void screenshots_data()
    {
        // Each row gives a window size and a query; the data tag becomes the screenshot's file
        // name.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("query");
        QTest::newRow("search-phone") << QSize(390, 844) << u"laugh"_qs;
        QTest::newRow("search-desktop") << QSize(1280, 800) << u"laugh"_qs;
        QTest::newRow("search-none-phone") << QSize(390, 844) << u"zebra"_qs;
    }

    void screenshots()
    {
        QFETCH(QSize, size);
        QFETCH(QString, query);
        ScreenEnvironment environment;
        Window host(size);
        QVERIFY(host.ready());
        host.field()->setText(query);
        // Gives the results 200 ms to lay out and paint before the capture.
        QTest::qWait(200);
        saveScreenshot(host.window, QString::fromLatin1(QTest::currentDataTag()));
    }
};

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestSearchScreen)
#include "tst_searchscreen.moc"
