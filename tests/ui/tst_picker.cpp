/*
 * Tests the tobble picker window by typing into its search field and sending arrows, Enter and
 * Escape. Picker shows a PickerViewController, resets it and lets each test wait for the shared
 * CatalogSearch index before typing. Results are read from the grid model's accessible roles and
 * from the picked and cancelled signals through QSignalSpy.
 */
#include "core/CatalogSearch.h"
#include "core/Tobbles.h"
#include "support/ScreenEnvironment.h"
#include "support/Screenshot.h"
#include "views/kit/SearchField.h"
#include "views/pick/PickerViewController.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace {
// The picker as its window shows it, over the bundled catalog, with the search index built.
struct Picker
{
    explicit Picker(QSize size = {400, 480})
    {
        // The window is sized and shown before reset, so the grid lays out at its final width.
        picker.resize(size);
        picker.show();
        picker.reset();
    }
    bool ready()
    {
        // Polls while processing events for up to ten seconds and returns false on timeout, which
        // each test checks before typing.
        return QTest::qWaitFor([] { return CatalogSearch::shared().isReady(); }, 10000);
    }
    QListView* grid() const { return picker.grid(); }
    SearchField* field() const { return picker.searchField(); }
    QString shownAt(int row) const
    {
        // The description role holds the tobble's name; the text role holds its localized
        // description.
        return grid()->model()->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
    }
    PickerViewController picker;
};

QString pickedName(const QSignalSpy& spy)
{
    // An empty spy gives an empty name. Otherwise the name comes from the first argument of the
    // first emission, read as a Tobble.
    return spy.isEmpty() ? QString() : spy.first().first().value<Tobble>().name();
}
} // namespace

class TestPicker : public QObject
{
    Q_OBJECT
private slots:
    void anEmptyFieldShowsTheFavorites()
    {
        ScreenEnvironment environment;
        Picker host;
        QVERIFY(host.ready());
        // The first group of tobbles is the favorites list shown for an empty field.
        const QList<Tobble> favorites = tobbles().tobbles().first();
        QVERIFY(!favorites.isEmpty());
        QCOMPARE(host.picker.status(), u"Favorites"_qs);
        QCOMPARE(host.grid()->model()->rowCount(), favorites.size());
        QCOMPARE(host.shownAt(0), favorites.first().name());
        QCOMPARE(host.grid()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
            favorites.first().localizedDescription);
        QCOMPARE(host.field()->accessibleName(), u"Search Tobbles"_qs);
        QCOMPARE(host.grid()->accessibleName(), u"Tobbles to Pick"_qs);
    }

    // The field keeps the keyboard: the words, the arrows and Enter are all typed into it.
    void theArrowsMoveAndEnterPicks_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row"); // -1: the first of the second row
        QTest::newRow("Enter picks the best match") << u"fox"_qs << QList<int> {} << 0;
        QTest::newRow("right") << u"laugh"_qs << QList<int> {Qt::Key_Right} << 1;
        QTest::newRow("right, right, left")
            << u"laugh"_qs << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 1;
        QTest::newRow("down, a row further") << u"laugh"_qs << QList<int> {Qt::Key_Down} << -1;
    }

    void theArrowsMoveAndEnterPicks()
    {
        QFETCH(QString, words);
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        ScreenEnvironment environment;
        Picker host;
        QVERIFY(host.ready());
        QSignalSpy picked(&host.picker, &PickerViewController::picked);
        // Typing runs the search, whose status ends in " found" when there are matches.
        QTest::keyClicks(host.field(), words);
        QVERIFY(host.picker.status().endsWith(u" found"_qs));
        for (const int key : keys)
            QTest::keyClick(host.field(), Qt::Key(key));
        // Cells per grid row is the viewport width divided by the cell width. With a 380-pixel
        // viewport and 76-pixel cells that is 5, so Down lands on index 5.
        const int perRow = host.grid()->viewport()->width() / host.grid()->gridSize().width();
        const int expected = row < 0 ? perRow : row;
        const QString chosen = host.shownAt(expected);
        // Enter in the field picks the highlighted cell and emits picked exactly once.
        QTest::keyClick(host.field(), Qt::Key_Return);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(pickedName(picked), chosen);
        if (words == u"fox")
            QCOMPARE(chosen, u"animals-fox-wink"_qs);
    }

    void noMatchSaysSoAndPicksNothing()
    {
        ScreenEnvironment environment;
        Picker host;
        QVERIFY(host.ready());
        QSignalSpy picked(&host.picker, &PickerViewController::picked);
        QTest::keyClicks(host.field(), u"zebra"_qs);
        // With no match the status quotes the typed words and the grid is empty.
        QCOMPARE(host.picker.status(), u"No tobble matches “zebra”."_qs);
        QCOMPARE(host.grid()->model()->rowCount(), 0);
        // Enter with nothing highlighted emits no pick.
        QTest::keyClick(host.field(), Qt::Key_Return);
        QVERIFY(picked.isEmpty());
    }

    void escapeCancels_data()
    {
        QTest::addColumn<bool>("fromTheGrid");
        QTest::newRow("from the field") << false;
        QTest::newRow("from the grid") << true;
    }

    void escapeCancels()
    {
        QFETCH(bool, fromTheGrid);
        ScreenEnvironment environment;
        Picker host;
        QVERIFY(host.ready());
        QSignalSpy cancelled(&host.picker, &PickerViewController::cancelled);
        QTest::keyClicks(host.field(), u"fox"_qs);
        // Escape cancels from either widget, whichever has focus.
        QTest::keyClick(fromTheGrid ? static_cast<QWidget*>(host.grid()) : host.field(), Qt::Key_Escape);
        QCOMPARE(cancelled.size(), 1);
    }

    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("words");
        QTest::newRow("picker-favorites-desktop") << QSize(400, 480) << QString();
        QTest::newRow("picker-desktop") << QSize(400, 480) << u"laugh"_qs;
        QTest::newRow("picker-phone") << QSize(390, 844) << u"laugh"_qs;
    }

    void screenshots()
    {
        QFETCH(QSize, size);
        QFETCH(QString, words);
        ScreenEnvironment environment;
        Picker host(size);
        QVERIFY(host.ready());
        QTest::keyClicks(host.field(), words);
        // The capture waits for the window to be exposed, so it is painted at the size under test.
        QVERIFY(QTest::qWaitForWindowExposed(&host.picker));
        saveScreenshot(host.picker, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
