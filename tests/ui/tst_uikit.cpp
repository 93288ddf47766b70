/*
 * Checks the view-controller kit: life-cycle callbacks, coalesced layout passes, navigation push
 * and pop with the bar and the back button, embed segues from a storyboard, the named main
 * storyboard, and an animatable layout constraint. JournalScreen is the probe: each overridden
 * callback appends "name event" to a QStringList the test owns, so a test asserts order and counts
 * by reading that list. The journal is held by reference, so it must outlive every screen that
 * writes to it. Each test ensures this by declaring the journal before the screens and the
 * navigation that holds them.
 */
#include "views/kit/LayoutConstraint.h"
#include "views/kit/NavigationController.h"
#include "views/kit/NavigationItem.h"
#include "views/kit/Storyboard.h"
#include "views/kit/StoryboardSegue.h"
#include "views/kit/ViewController.h"
#include "views/main/MainStoryboard.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

namespace {
// Writes each call of its life cycle into a shared journal, under its name.
class JournalScreen : public ViewController
{
public:
    // Keeps a reference to the caller's journal, not a copy.
    JournalScreen(QString name, QStringList& journal)
        : m_name(std::move(name))
        , m_journal(journal)
    {
    }

    // Holds a copy of the last segue prepared; it stays empty until a segue is performed.
    std::optional<StoryboardSegue> prepared;

protected:
    void viewDidLoad() override { note(u"load"); }
    void viewWillAppear(bool) override { note(u"willAppear"); }
    void viewDidAppear(bool) override { note(u"didAppear"); }
    void viewWillDisappear(bool) override { note(u"willDisappear"); }
    void viewDidDisappear(bool) override { note(u"didDisappear"); }
    void viewDidLayoutSubviews() override { note(u"layout"); }
    // Logs the identifier before keeping the segue, so the embed test can see that preparation
    // came before the child loaded.
    void prepareForSegue(StoryboardSegue& segue, QObject*) override
    {
        note(QString(u"prepare " + segue.identifier));
        prepared = segue;
    }

private:
    // Entries read "name what", for example "a didAppear".
    void note(QStringView what) { m_journal.append(m_name + u' ' + what); }

    QString m_name;
    QStringList& m_journal;
};
} // namespace

class TestUiKit : public QObject
{
    Q_OBJECT
private slots:
    void aScreenLoadsOnceAndAppearsEachTimeItIsShown()
    {
        QStringList journal;
        JournalScreen screen(u"a"_qs, journal);
        screen.resize(100, 100);
        screen.show();
        // Appearance and layout arrive through the event loop, hence the polling checks.
        QTRY_VERIFY(journal.contains(u"a didAppear"_qs));
        QTRY_VERIFY(journal.contains(u"a layout"_qs));
        // Hiding and showing again must run the appearance callbacks again but must never load a
        // second time.
        screen.hide();
        screen.show();
        QTRY_COMPARE(journal.count(u"a didAppear"_qs), 2);
        QCOMPARE(journal.count(u"a load"_qs), 1);
        QCOMPARE(journal.first(), u"a load"_qs);
        QCOMPARE(journal.count(u"a willDisappear"_qs), 1);
        QCOMPARE(journal.count(u"a didDisappear"_qs), 1);
        QVERIFY(journal.indexOf(u"a willAppear"_qs) < journal.indexOf(u"a didAppear"_qs));
    }

    void layoutPassesAreCoalescedPerTurnOfTheEventLoop()
    {
        QStringList journal;
        JournalScreen screen(u"a"_qs, journal);
        screen.show();
        QTRY_VERIFY(journal.contains(u"a layout"_qs));
        journal.clear();
        // Two resizes and an explicit request within one turn must produce a single layout pass
        // once events are processed.
        screen.resize(200, 200);
        screen.resize(220, 220);
        screen.setNeedsLayout();
        QCoreApplication::processEvents();
        QCOMPARE(journal.count(u"a layout"_qs), 1);
        screen.setNeedsLayout();
        // layoutIfNeeded runs a pending pass at once, without waiting for the event loop.
        screen.layoutIfNeeded();
        QCOMPARE(journal.count(u"a layout"_qs), 2);
        screen.layoutIfNeeded(); // nothing pending
        QCOMPARE(journal.count(u"a layout"_qs), 2);
    }

    void pushAndPopMoveAppearanceAndTheBackButton()
    {
        QStringList journal;
        NavigationController navigation(new JournalScreen(u"root"_qs, journal));
        navigation.resize(390, 600);
        navigation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigation));
        // The back button is found by its object name and is hidden while only the root is on the
        // stack.
        auto* back = navigation.findChild<QWidget*>(u"backButton"_qs);
        QVERIFY(back && back->isHidden());
        journal.clear();
        // The QPointer becomes null when the screen is deleted, which the pop check relies on.
        QPointer<ViewController> top = new JournalScreen(u"top"_qs, journal);
        navigation.pushViewController(top, true);
        // An animated push reports that it is transitioning until the slide finishes.
        QVERIFY(navigation.isTransitioning());
        QTRY_VERIFY(!navigation.isTransitioning());
        QCOMPARE(navigation.topViewController(), top.data());
        // The pushed screen fills the window below the bar: in a 600-high window it sits at y =
        // barHeight and is 600 - barHeight tall.
        QCOMPARE(
            top->geometry(), QRect(0, NavigationController::barHeight, 390, 600 - NavigationController::barHeight));
        QVERIFY(navigation.viewControllers().first()->isHidden());
        QVERIFY(back->isVisible());
        QTRY_VERIFY(journal.contains(u"top didAppear"_qs));
        QVERIFY(journal.contains(u"root didDisappear"_qs));

        journal.clear();
        // Escape on the top screen pops it.
        QTest::keyClick(top.data(), Qt::Key_Escape);
        QTRY_VERIFY(top.isNull()); // popped screens are deleted
        QCOMPARE(navigation.viewControllers().size(), 1);
        QVERIFY(journal.contains(u"root willAppear"_qs));
        QVERIFY(back->isHidden());
        navigation.popViewController(true); // the root stays
        QCOMPARE(navigation.viewControllers().size(), 1);
    }

    // A window resized while a screen slides in: the screen ends at the window's new size and place.
    void aResizeDuringAPushEndsAtTheNewSize()
    {
        NavigationController navigation(new ViewController);
        navigation.resize(390, 600);
        navigation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigation));
        QPointer<ViewController> top = new ViewController;
        navigation.pushViewController(top, true);
        QVERIFY(navigation.isTransitioning());
        // Resizing mid-slide keeps the transition running, but the pushed screen takes the new
        // size at once: 1280 wide and 800 - barHeight high.
        navigation.resize(1280, 800);
        QVERIFY(navigation.isTransitioning());
        QCOMPARE(top->size(), QSize(1280, 800 - NavigationController::barHeight));
        QTRY_VERIFY(!navigation.isTransitioning());
        QCOMPARE(
            top->geometry(), QRect(0, NavigationController::barHeight, 1280, 800 - NavigationController::barHeight));
    }

    void theBarShowsTheTopScreensItemsAndCanBeHidden()
    {
        auto* root = new ViewController;
        root->navigationItem().setTitle(u"Root"_qs);
        NavigationController navigation(root);
        navigation.resize(390, 600);
        navigation.show();
        auto* pushed = new ViewController;
        auto* title = new QWidget;
        pushed->navigationItem().setTitleView(title);
        // An unanimated push shows the pushed screen's title view inside the navigation bar at
        // once.
        navigation.pushViewController(pushed, false);
        QVERIFY(title->isVisible());
        QVERIFY(navigation.navigationBar()->isAncestorOf(title));
        // With the bar hidden, the top screen starts at y 0.
        navigation.setNavigationBarHidden(true);
        QVERIFY(navigation.navigationBar()->isHidden());
        QCOMPARE(pushed->geometry().top(), 0);
        navigation.popViewController(false);
        QVERIFY(!title->isVisible()); // back with the screen that owns it
    }

    void anEmbedSegueLetsTheSourcePrepareAndFillsTheContainer()
    {
        QStringList journal;
        Storyboard board;
        // The factory makes a fresh JournalScreen on each call; the lambda captures the journal by
        // reference.
        board.registerScene(u"child"_qs, [&journal] { return std::make_unique<JournalScreen>(u"child"_qs, journal); });
        JournalScreen source(u"source"_qs, journal);
        auto* container = new QWidget(&source);
        // The segue builds the scene, lets the source prepare, then places the child in the
        // container. The journal must show the prepare entry before the child's load.
        ViewController* embedded = board.performEmbedSegue(u"EmbedChild"_qs, u"child"_qs, source, *container);
        QVERIFY(embedded);
        QVERIFY(source.prepared);
        QCOMPARE(source.prepared->destination, embedded);
        QCOMPARE(source.prepared->source, &source);
        QVERIFY(container->isAncestorOf(embedded));
        QCOMPARE(journal, (QStringList {u"source prepare EmbedChild"_qs, u"child load"_qs}));
        // An unregistered scene yields null from both the segue and instantiateViewController.
        QVERIFY(!board.performEmbedSegue(u"x"_qs, u"unknown"_qs, source, *container));
        QVERIFY(!board.instantiateViewController(u"unknown"_qs));
    }

    void onlyTheMainStoryboardIsNamed()
    {
        // named returns the shared instance for "Main" and null for any other name.
        QVERIFY(MainStoryboard::named(u"Main"_qs));
        QCOMPARE(MainStoryboard::named(u"Main"_qs), &MainStoryboard::shared());
        QVERIFY(!MainStoryboard::named(u"Other"_qs));
    }

    void aConstraintAnimatesItsConstant()
    {
        LayoutConstraint constraint(10);
        QSignalSpy changes(&constraint, &LayoutConstraint::constantChanged);
        // QPropertyAnimation drives the constant through its Qt property, which must therefore be
        // writable. The 50 ms run from 10 to 110 must emit constantChanged more than once.
        QPropertyAnimation animation(&constraint, "constant");
        animation.setDuration(50);
        animation.setEndValue(110.0);
        animation.start();
        QTRY_COMPARE(animation.state(), QAbstractAnimation::Stopped);
        QCOMPARE(constraint.constant(), 110.0);
        QVERIFY(changes.size() > 1);
    }
};

// QTEST_MAIN supplies main and runs the slots in order; the moc include is needed because the
// class is declared in this .cpp.
QTEST_MAIN(TestUiKit)
#include "tst_uikit.moc"
