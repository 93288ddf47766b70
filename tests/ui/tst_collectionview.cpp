/*
 * Tests a widget-based collection view and its flow layout. The layout places items in wrapping
 * rows per section, with headers, footers, insets and a centred variant. The widget tests cover
 * cell reuse near the visible area, deferred reloads, pinned headers, keyboard, Tab, mouse, touch
 * and wheel input, and the accessibility tree. Grid is data source and delegate for a 200-wide
 * view and counts cells made and selections. Counts supplies only item counts, so layouts can be
 * prepared without cells. Layout tests call prepare with a width and read sections(); widget tests
 * scroll through the scroll bar and compare cells with frameFor.
 */
#include "views/kit/CenteredCollectionViewFlowLayout.h"
#include "views/kit/CollectionReusableView.h"
#include "views/kit/CollectionView.h"
#include "views/kit/CollectionViewCell.h"
#include "views/kit/CollectionViewDelegateFlowLayout.h"
#include "views/kit/CollectionViewFlowLayout.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <QVBoxLayout>

#include <set>

// Found by QCOMPARE through the argument's namespace, the global one.
static bool operator==(const IndexPath& a, const IndexPath& b)
{
    return a.section == b.section && a.row == b.row;
}

namespace {

// Gives text such as 0.299 for section 0, row 299, so a test can tell which item a reused cell now
// shows.
QString label(const IndexPath& indexPath)
{
    return QStringLiteral("%1.%2").arg(indexPath.section).arg(indexPath.row);
}

// A cell holding one button with a margin around it, as the screens' cells do.
class TestCell : public CollectionViewCell
{
public:
    TestCell()
        : button(new QPushButton(this))
    {
        // StrongFocus lets both Tab and clicks focus the button, which the focus and Tab tests
        // rely on.
        button->setFocusPolicy(Qt::StrongFocus);
    }
    // Counts each time the view hands this cell back for another item, so a test can show that
    // cells were recycled rather than made anew.
    void prepareForReuse() override { ++reuses; }
    // Counted, then passes the focus to the button, the cell's only focusable child.
    void takeFocus() override
    {
        ++focusTaken;
        button->setFocus(Qt::OtherFocusReason);
    }

    QPushButton* button;
    int reuses = 0;
    int focusTaken = 0;

protected:
    // Keeps a 4-point margin around the button, so a click at (1, 1) lands on the cell itself and
    // not on its button.
    void resizeEvent(QResizeEvent*) override { button->setGeometry(rect().adjusted(4, 4, -4, -4)); }
};

class TestHeader : public CollectionReusableView
{
public:
    TestHeader()
        : label(new QLabel(this))
    {
        label->setAlignment(Qt::AlignCenter);
        // Gives the header an opaque Mid-coloured background of its own, rather than showing what
        // lies beneath it.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Mid);
    }
    QLabel* label;

protected:
    void resizeEvent(QResizeEvent*) override { label->setGeometry(rect()); }
};

// Designated initialisers such as {.pinned = true, .headerHeight = 40} set only the fields a test
// needs.
struct LayoutSettings
{
    bool centred = false;
    bool pinned = false;
    qreal headerHeight = 0;
};

// Builds a plain or centred flow layout with 50 × 50 items; only the header height is given, its
// width left at zero.
std::unique_ptr<CollectionViewFlowLayout> makeLayout(const LayoutSettings& settings = {})
{
    auto layout = settings.centred ? std::make_unique<CenteredCollectionViewFlowLayout>()
                                   : std::make_unique<CollectionViewFlowLayout>();
    layout->itemSize = {50, 50};
    layout->headerReferenceSize = {0, settings.headerHeight};
    layout->sectionHeadersPinToVisibleBounds = settings.pinned;
    return layout;
}

// A grid of numbered button cells, 200 wide: three 50-point items a row, 10 apart. It is its own
// data source and delegate, and counts what the view asks of it.
class Grid : public CollectionViewDataSource, public CollectionViewDelegateFlowLayout
{
public:
    explicit Grid(QList<qsizetype> itemCounts, const LayoutSettings& settings = {})
        : counts(std::move(itemCounts))
        , view(makeLayout(settings))
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the viewport is exactly as wide as the view
        // The factory captures this, so made counts cells created, as opposed to cells handed out
        // again from the pool.
        view.registerCell(QStringLiteral("Cell"), [this] {
            ++made;
            return new TestCell;
        });
        view.registerSupplementaryView(
            SupplementaryKind::header, QStringLiteral("Header"), [] { return new TestHeader; });
        view.setDataSource(this);
        view.setDelegate(this);
        // At 200 wide, three 50-point items with 10-point gaps take 170 points; a fourth would
        // need 230, so rows hold three.
        view.resize(200, 300);
    }

    qsizetype numberOfSections(CollectionView&) override { return counts.size(); }
    // counts is public and read on each call, so a test can change it and then reload.
    qsizetype numberOfItems(CollectionView&, qsizetype section) override { return counts[section]; }
    CollectionViewCell* cellForItem(CollectionView& collectionView, const IndexPath& indexPath) override
    {
        // The only cell registered under Cell is a TestCell, which this static_cast assumes.
        auto* cell = static_cast<TestCell*>(collectionView.dequeueReusableCell(QStringLiteral("Cell"), indexPath));
        cell->button->setText(label(indexPath));
        // With answerNull set, the cell is still dequeued but not returned, which lets a test
        // check what the view does with it.
        return answerNull ? nullptr : cell;
    }
    CollectionReusableView* supplementaryView(
        CollectionView& collectionView, SupplementaryKind kind, const IndexPath& indexPath) override
    {
        auto* header = static_cast<TestHeader*>(
            collectionView.dequeueReusableSupplementaryView(kind, QStringLiteral("Header"), indexPath));
        header->label->setText(QStringLiteral("Section %1").arg(indexPath.section));
        return header;
    }
    // Records every selection in order; keyboard tests check that it stays empty while only the
    // current item moves.
    void didSelectItem(CollectionView&, const IndexPath& indexPath) override { selected.append(indexPath); }

    // Shown and laid out; false when the window never appeared.
    bool show()
    {
        view.show();
        view.layoutIfNeeded();
        return QTest::qWaitForWindowExposed(&view);
    }
    // Shown in an active window with the focus in the item's cell.
    bool focus(qsizetype row)
    {
        view.show();
        if (!QTest::qWaitForWindowActive(&view))
            return false;
        // The current index is set before the cell takes the focus, so the view and the focused
        // button agree on the item.
        view.setCurrentIndexPath({0, row});
        cell(row)->takeFocus();
        // Stays false if the cell's button did not end up with the focus.
        return QApplication::focusWidget() == cell(row)->button;
    }

    TestCell* cell(qsizetype row, qsizetype section = 0) const
    {
        // Null when the item has no placed cell, for instance when it is scrolled out of reach.
        return static_cast<TestCell*>(view.cellForItem({section, row}));
    }
    // Cells that are children of the viewport: the placed ones only, if the pool keeps its own.
    qsizetype cellsInViewport() const
    {
        // Direct children only, so the buttons inside the cells are not counted.
        return view.viewport()->findChildren<CollectionViewCell*>(Qt::FindDirectChildrenOnly).size();
    }

    QList<qsizetype> counts;
    int made = 0;
    bool answerNull = false;
    QList<IndexPath> selected;
    CollectionView view;
};

void scrollTo(CollectionView& view, int y)
{
    // Scrolls through the scroll bar, whose value verifyPlacement reads back as the offset.
    view.verticalScrollBar()->setValue(y);
}

// Every placed cell sits at its item's frame, moved by the scroll offset.
void verifyPlacement(const CollectionView& view)
{
    const int offset = view.verticalScrollBar()->value();
    for (CollectionViewCell* cell : view.visibleCells()) {
        const auto indexPath = view.indexPathForCell(cell);
        QVERIFY(indexPath);
        QVERIFY(cell->isVisible());
        // Frames are in content coordinates and cells in viewport ones: an item whose frame starts
        // at y 600 sits at y 0 when the offset is 600.
        QCOMPARE(cell->geometry(), view.collectionViewLayout().frameFor(*indexPath)->translated(0, -offset).toRect());
    }
}

// Builds one row of equal frames: row({0, 60}, 60, square) gives (0, 60, 50, 50) and (60, 60, 50,
// 50).
QList<QRectF> row(const QList<qreal>& lefts, qreal top, QSizeF size)
{
    QList<QRectF> frames;
    for (qreal left : lefts)
        frames.append(QRectF(QPointF(left, top), size));
    return frames;
}

// A delegate deciding what differs from the layout's own settings.
class SizingDelegate : public CollectionViewDelegateFlowLayout
{
public:
    // Only row 0 of each section gets 80 × 30; the others fall back to the base, which the test
    // expects to give the layout's 50 × 50.
    QSizeF sizeForItem(CollectionView& view, CollectionViewFlowLayout& layout, const IndexPath& indexPath) override
    {
        return indexPath.row == 0 ? QSizeF(80, 30)
                                  : CollectionViewDelegateFlowLayout::sizeForItem(view, layout, indexPath);
    }
    QMarginsF insetForSection(CollectionView&, CollectionViewFlowLayout&, qsizetype section) override
    {
        return section == 1 ? QMarginsF(5, 0, 5, 0) : QMarginsF();
    }
};

// A data source of counts only, for laying out without cells.
class Counts : public CollectionViewDataSource
{
public:
    explicit Counts(QList<qsizetype> counts)
        : m_counts(std::move(counts))
    {
    }
    qsizetype numberOfSections(CollectionView&) override { return m_counts.size(); }
    qsizetype numberOfItems(CollectionView&, qsizetype section) override { return m_counts[section]; }
    // Returns no cell; the tests that use this source only call prepare and never place cells.
    CollectionViewCell* cellForItem(CollectionView&, const IndexPath&) override { return nullptr; }

private:
    QList<qsizetype> m_counts;
};

} // namespace

class TestCollectionView : public QObject
{
    Q_OBJECT

private slots:
    void flowLayout_data();
    void flowLayout();
    void delegateDecidesPerItemAndSection();
    void onlyVisibleCellsExistAndAreReused();
    void reloadWithFewerItemsRemovesCells();
    void aReloadGivesEachItemItsOwnCellBack();
    void pinnedHeaderRidesAtTheTopUntilPushedUp();
    void keysMoveTheCurrentItem_data();
    void keysMoveTheCurrentItem();
    void enterAndClickSelect();
    void tabEntersOnTheCurrentItemAndLeaves();
    void touchAndWheelScroll();
    void survivesMissingAndOddAnswers();
    void accessibilityTreeHoldsOnlyPlacedCells();
};

void TestCollectionView::flowLayout_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QList<qsizetype>>("counts");
    QTest::addColumn<QSizeF>("itemSize");
    QTest::addColumn<qreal>("lineSpacing");
    QTest::addColumn<qreal>("interitemSpacing");
    QTest::addColumn<QMarginsF>("inset");
    QTest::addColumn<QSizeF>("header");
    QTest::addColumn<QSizeF>("footer");
    QTest::addColumn<QList<QRectF>>("frames");
    QTest::addColumn<QList<QRectF>>("headers");
    QTest::addColumn<QList<QRectF>>("footers");
    QTest::addColumn<qreal>("contentHeight");

    const QSizeF square(50, 50);
    const QList<QRectF> none;
    // Five 50-point items at width 200: three fit at x 0, 60 and 120, and the other two wrap to y
    // 60. The content ends at 60 + 50 = 110.
    QTest::newRow("rows wrap at the width")
        << false << 200.0 << QList<qsizetype> {5} << square << 10.0 << 10.0 << QMarginsF() << QSizeF() << QSizeF()
        << row({0, 60, 120}, 0, square) + row({0, 60}, 60, square) << none << none << 110.0;
    // Insets of 20 on each side leave 160 points, enough for two items (110) but not three (170).
    // Rows start at the top inset 5 and at 5 + 50 + 10 = 65, and the height is 115 + 7 = 122.
    QTest::newRow("insets narrow the rows")
        << false << 200.0 << QList<qsizetype> {3} << square << 10.0 << 10.0 << QMarginsF(20, 5, 20, 7) << QSizeF()
        << QSizeF() << row({20, 80}, 5, square) + row({20}, 65, square) << none << none << 122.0;
    // Section 0 runs header 0–30, items 30–80, footer 80–90; section 1 runs header 90–120, item
    // 120–170, footer 170–180. No line spacing comes before a footer.
    QTest::newRow("header above and footer below each section")
        << false << 200.0 << QList<qsizetype> {2, 1} << square << 10.0 << 10.0 << QMarginsF() << QSizeF(200, 30)
        << QSizeF(200, 10) << row({0, 60}, 30, square) + row({0}, 120, square)
        << QList<QRectF> {{0, 0, 200, 30}, {0, 90, 200, 30}} << QList<QRectF> {{0, 80, 200, 10}, {0, 170, 200, 10}}
        << 180.0;
    // The empty section adds only its 30-high header, without its insets, so section 1's header
    // starts at 30. Its item is at 60 + 5 = 65, and the content ends at 115 + 5 = 120.
    QTest::newRow("an empty section is its header alone")
        << false << 200.0 << QList<qsizetype> {0, 1} << square << 10.0 << 10.0 << QMarginsF(0, 5, 0, 5)
        << QSizeF(200, 30) << QSizeF() << row({0}, 65, square) << QList<QRectF> {{0, 0, 200, 30}, {0, 30, 200, 30}}
        << none << 120.0;
    const QSizeF share(58, 85);
    // The insets leave 361 points. Five items take 5 × 58 + 4 × 14 = 346, so the spare 15 is split
    // and x starts at 7 + 7.5 = 14.5. Three items take 202, leaving 159, so the last row starts at
    // 7 + 79.5 = 86.5. Rows sit at 50, 147 and 244, ending at 329.
    QTest::newRow("centred: 13 services at 375 in rows of 5, 5 and 3")
        << true << 375.0 << QList<qsizetype> {13} << share << 12.0 << 14.0 << QMarginsF(7, 0, 7, 0) << QSizeF(375, 50)
        << QSizeF()
        << row({14.5, 86.5, 158.5, 230.5, 302.5}, 50, share) + row({14.5, 86.5, 158.5, 230.5, 302.5}, 147, share)
            + row({86.5, 158.5, 230.5}, 244, share)
        << QList<QRectF> {{0, 0, 375, 50}} << none << 329.0;
    // The insets leave 90 points, less than 150, so each item still takes a row of its own at the
    // left inset: 0–40 and 50–90.
    QTest::newRow("an item wider than the view overflows alone")
        << false << 100.0 << QList<qsizetype> {2} << QSizeF(150, 40) << 10.0 << 10.0 << QMarginsF(5, 0, 5, 0)
        << QSizeF() << QSizeF() << row({5}, 0, {150, 40}) + row({5}, 50, {150, 40}) << none << none << 90.0;
    // The spare space is negative here (90 − 150), and the item stays at the left inset of 5
    // instead of moving left of it.
    QTest::newRow("centred: an item wider than the view stays at the left inset")
        << true << 100.0 << QList<qsizetype> {1} << QSizeF(150, 40) << 10.0 << 10.0 << QMarginsF(5, 0, 5, 0) << QSizeF()
        << QSizeF() << row({5}, 0, {150, 40}) << none << none << 40.0;
}

void TestCollectionView::flowLayout()
{
    QFETCH(bool, centred);
    QFETCH(qreal, width);
    QFETCH(QList<qsizetype>, counts);
    QFETCH(QSizeF, itemSize);
    QFETCH(qreal, lineSpacing);
    QFETCH(qreal, interitemSpacing);
    QFETCH(QMarginsF, inset);
    QFETCH(QSizeF, header);
    QFETCH(QSizeF, footer);
    QFETCH(QList<QRectF>, frames);
    QFETCH(QList<QRectF>, headers);
    QFETCH(QList<QRectF>, footers);
    QFETCH(qreal, contentHeight);

    // The view's own pass uses the default settings. The test then sets the layout's fields and
    // calls prepare with the row's width, so the view's size plays no part.
    CollectionView view(makeLayout({.centred = centred}));
    Counts source(counts);
    view.setDataSource(&source);
    view.layoutIfNeeded();
    CollectionViewFlowLayout& layout = view.collectionViewLayout();
    layout.itemSize = itemSize;
    layout.minimumLineSpacing = lineSpacing;
    layout.minimumInteritemSpacing = interitemSpacing;
    layout.sectionInset = inset;
    layout.headerReferenceSize = header;
    layout.footerReferenceSize = footer;
    // No delegate is passed, so every item and section takes the fields set above.
    layout.prepare(view, nullptr, width);

    QList<QRectF> placed;
    QList<QRectF> placedHeaders;
    QList<QRectF> placedFooters;
    for (const auto& section : layout.sections()) {
        for (const auto& item : section.items)
            placed.append(item.frame);
        // Headers and footers of zero height are left out, so rows without them compare against an
        // empty list.
        if (section.header.height() > 0)
            placedHeaders.append(section.header);
        if (section.footer.height() > 0)
            placedFooters.append(section.footer);
    }
    QCOMPARE(placed, frames);
    QCOMPARE(placedHeaders, headers);
    QCOMPARE(placedFooters, footers);
    QCOMPARE(layout.contentSize().height(), contentHeight);
}

void TestCollectionView::delegateDecidesPerItemAndSection()
{
    CollectionView view(makeLayout());
    Counts source({2, 2});
    SizingDelegate delegate;
    view.setDataSource(&source);
    view.layoutIfNeeded();
    CollectionViewFlowLayout& layout = view.collectionViewLayout();
    // The delegate is handed to prepare directly; the view itself has none.
    layout.prepare(view, &delegate, 200);

    // The first item of each section is 80 × 30, centred in its 50-high row; section 1 has insets of 5.
    QCOMPARE(*layout.frameFor({0, 0}), QRectF(0, 10, 80, 30));
    QCOMPARE(*layout.frameFor({0, 1}), QRectF(90, 0, 50, 50));
    // Section 1 starts where section 0's 50-high row ends, with no line spacing between sections.
    // Its 30-high item is centred to 50 + 10 = 60 and moved right by the inset of 5.
    QCOMPARE(*layout.frameFor({1, 0}), QRectF(5, 60, 80, 30));
    // 5 + 80 + 10 = 95.
    QCOMPARE(*layout.frameFor({1, 1}), QRectF(95, 50, 50, 50));
}

void TestCollectionView::onlyVisibleCellsExistAndAreReused()
{
    Grid grid({300});
    QVERIFY(grid.show());

    // 100 rows of 60; the view shows 300 points and keeps cells a margin beyond both edges.
    const int rowsInReach = int(std::ceil((300.0 + 2 * CollectionView::preloadMargin) / 60)) + 1;
    // With three cells a row, this bounds both the placed cells and the cells ever made.
    const int bound = 3 * rowsInReach;
    // Steps of 37 do not divide the 60-point row, so the offsets land at many positions within a
    // row.
    for (int y = 0; y <= grid.view.verticalScrollBar()->maximum(); y += 37) {
        scrollTo(grid.view, y);
        QVERIFY(grid.view.visibleCells().size() <= bound);
        QCOMPARE(grid.cellsInViewport(), grid.view.visibleCells().size());
        verifyPlacement(grid.view);
    }
    // 300 items at three a row make 100 rows: 100 × 50 + 99 × 10 = 5990 points of content, less
    // the 300-point viewport.
    QCOMPARE(grid.view.verticalScrollBar()->maximum(), 5990 - 300);
    // Prints the count made if the bound is exceeded.
    QVERIFY2(grid.made <= bound, qPrintable(QString::number(grid.made)));
    QVERIFY(grid.cell(299));
    // The last item, reached only by scrolling, shows its own label, so reused cells are set up
    // again for their new items.
    QCOMPARE(grid.cell(299)->button->text(), QStringLiteral("0.299"));
    int reuses = 0;
    for (CollectionViewCell* cell : grid.view.visibleCells())
        reuses += static_cast<TestCell*>(cell)->reuses;
    QVERIFY(reuses > 0); // the cells at the end are the ones made at the start, prepared again
}

void TestCollectionView::reloadWithFewerItemsRemovesCells()
{
    Grid grid({300});
    QVERIFY(grid.focus(2));
    scrollTo(grid.view, 3000); // the focused cell goes to the pool: the view keeps the focus meanwhile
    QCOMPARE(QApplication::focusWidget(), &grid.view);
    QVERIFY(grid.view.visibleCells().size() > 4);

    grid.counts = {4};
    // Two reloads in a row; neither changes the placed cells at once.
    grid.view.reloadData();
    grid.view.reloadData();
    QVERIFY(grid.view.visibleCells().size() > 4); // nothing happens before the pass on the next turn
    // QTRY_COMPARE runs the event loop until the deferred pass is done. Four items fit in two
    // rows, so the scroll range and the value both drop to 0.
    QTRY_COMPARE(grid.view.visibleCells().size(), 4);
    QCOMPARE(grid.cellsInViewport(), 4);
    QCOMPARE(grid.view.verticalScrollBar()->maximum(), 0);
    QCOMPARE(grid.view.verticalScrollBar()->value(), 0);
    QCOMPARE(grid.cell(3)->button->text(), QStringLiteral("0.3"));
    verifyPlacement(grid.view);
    QCOMPARE(QApplication::focusWidget(), grid.cell(2)->button); // back in the current cell
}

// A screen reloads its grid on every appearance; a cell that shows the same item again need not
// start over what it shows.
void TestCollectionView::aReloadGivesEachItemItsOwnCellBack()
{
    Grid grid({300});
    QVERIFY(grid.show());
    // Scrolled so that the held cells are not only the first items.
    scrollTo(grid.view, 600);
    QMap<qsizetype, CollectionViewCell*> before;
    // Collects each item that has a cell now; items without one give null and are skipped.
    for (qsizetype row = 0; row < 300; ++row) {
        if (auto* cell = grid.view.cellForItem({0, row}))
            before.insert(row, cell);
    }
    QVERIFY(before.size() > 6);
    const int made = grid.made;
    grid.view.reloadData();
    // Runs the pending pass at once, so the cells can be compared right after the reload.
    grid.view.layoutIfNeeded();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(grid.view.cellForItem({0, it.key()}), it.value());
    QCOMPARE(grid.made, made); // and none was made for the reload
    verifyPlacement(grid.view);
}

void TestCollectionView::pinnedHeaderRidesAtTheTopUntilPushedUp()
{
    // Each section: a 40-high header and ten rows of three, 630 in all.
    Grid grid({30, 30}, {.pinned = true, .headerHeight = 40});
    QVERIFY(grid.show());
    QCOMPARE(grid.view.supplementaryView(SupplementaryKind::header, 0)->geometry(), QRect(0, 0, 200, 40));

    // At 300, section 0 (0 to 630) still covers the top, so its header stays at viewport y 0
    // instead of scrolling to −300.
    scrollTo(grid.view, 300);
    QWidget* header = grid.view.supplementaryView(SupplementaryKind::header, 0);
    QCOMPARE(header->geometry(), QRect(0, 0, 200, 40));
    // The header lies over the cells beneath it: the widget at (100, 20) is the header or one of
    // its children.
    QVERIFY(header->isAncestorOf(grid.view.viewport()->childAt(100, 20))
        || grid.view.viewport()->childAt(100, 20) == header);
    // Section 1's header, at 630–670, is below the shown 300–600 and has no view.
    QVERIFY(!grid.view.supplementaryView(SupplementaryKind::header, 1));

    scrollTo(grid.view, 610); // the end of section 0 is 20 below the top: its header is pushed up
    // Section 0 ends at 630, 20 below the 610 offset; its header's bottom meets that end, at 20 −
    // 40 = −20.
    QCOMPARE(grid.view.supplementaryView(SupplementaryKind::header, 0)->geometry(), QRect(0, -20, 200, 40));
    // Section 1's header sits unpinned at 630 − 610 = 20.
    QCOMPARE(grid.view.supplementaryView(SupplementaryKind::header, 1)->geometry(), QRect(0, 20, 200, 40));

    // At 700, section 0 has passed entirely and its header is gone; section 1's is pinned at 0.
    scrollTo(grid.view, 700);
    QVERIFY(!grid.view.supplementaryView(SupplementaryKind::header, 0));
    QCOMPARE(grid.view.supplementaryView(SupplementaryKind::header, 1)->geometry(), QRect(0, 0, 200, 40));
}

void TestCollectionView::keysMoveTheCurrentItem_data()
{
    // Centred, three a row: rows 0–2, 3–5, 6–7; the last row's two items sit under the gaps.
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::newRow("right") << 0 << QList<int> {Qt::Key_Right} << 1;
    QTest::newRow("right wraps to the next row") << 2 << QList<int> {Qt::Key_Right} << 3;
    QTest::newRow("left at the first item stays") << 0 << QList<int> {Qt::Key_Left} << 0;
    QTest::newRow("down keeps the column") << 1 << QList<int> {Qt::Key_Down} << 4;
    // Row 1 spans x 15–185, and the short row's items start at 45 and 105, so item 7 is the one
    // nearer to item 5's column.
    QTest::newRow("down into a short row takes the nearest") << 5 << QList<int> {Qt::Key_Down} << 7;
    QTest::newRow("down from the last row stays") << 6 << QList<int> {Qt::Key_Down} << 6;
    // Item 7 lies under parts of both 4 and 5; the expected answer is 4.
    QTest::newRow("up from the short row") << 7 << QList<int> {Qt::Key_Up} << 4;
    // End then Home returns to item 0, and Right then gives 1.
    QTest::newRow("end and home") << 4 << QList<int> {Qt::Key_End, Qt::Key_Home, Qt::Key_Right} << 1;
    // With the view 120 high, a page down from row 0 reaches item 6 in the last row.
    QTest::newRow("page down goes to the last row in reach") << 0 << QList<int> {Qt::Key_PageDown} << 6;
}

void TestCollectionView::keysMoveTheCurrentItem()
{
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);

    Grid grid({8}, {.centred = true});
    grid.view.resize(200, 120); // two rows in sight: moving to the third scrolls
    QVERIFY(grid.focus(start)); // a focused button takes arrows as Tab moves unless the view steps in

    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(grid.view.currentIndexPath()->row, expected);
    TestCell* cell = grid.cell(expected);
    QVERIFY(cell); // scrolled into view
    // The cell lies entirely within the viewport's height.
    QVERIFY(cell->geometry().top() >= 0 && cell->geometry().bottom() < grid.view.viewport()->height());
    QCOMPARE(QApplication::focusWidget(), cell->button);
    QVERIFY(cell->focusTaken > 0);
    // Moving the current item never selects it.
    QVERIFY(grid.selected.isEmpty());
}

void TestCollectionView::enterAndClickSelect()
{
    Grid grid({8});
    QVERIFY(grid.focus(4));

    // Return on the focused button selects the current item, 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(grid.selected, (QList<IndexPath> {{0, 4}}));

    grid.view.setFocus(Qt::MouseFocusReason); // the view itself: Space selects too
    QTest::keyClick(&grid.view, Qt::Key_Space);
    // Space on the view selects the current item again, so there are two selections.
    QCOMPARE(grid.selected.size(), 2);

    // A click on the cell's margin, outside its button, selects that item and makes it current.
    QTest::mouseClick(grid.cell(6), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(grid.selected.last(), (IndexPath {0, 6}));
    QCOMPARE(grid.view.currentIndexPath()->row, 6);
}

void TestCollectionView::tabEntersOnTheCurrentItemAndLeaves()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("before"));
    auto* after = new QPushButton(QStringLiteral("after"));
    Grid grid({300});
    layout->addWidget(before);
    layout->addWidget(&grid.view);
    layout->addWidget(after);
    window.resize(200, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();

    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid.cell(0)->button); // the first item when none is current
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after); // not the next cell
    QTest::keyClick(after, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), before); // round the window, past no other cell
    after->setFocus();
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), grid.cell(0)->button);
    // Right makes item 1 current and moves the focus into its cell; Backtab from there still
    // leaves the view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), before);

    // The current item scrolled away: Tab brings it back and into it.
    scrollTo(grid.view, 3000);
    // At offset 3000, item 1 has no cell, though it is still the current item from the Right key
    // above.
    QVERIFY(!grid.cell(1));
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(grid.cell(1));
    QCOMPARE(QApplication::focusWidget(), grid.cell(1)->button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), before);
}

void TestCollectionView::touchAndWheelScroll()
{
    Grid grid({300});
    QVERIFY(grid.show());

    // A move of zero duration to 900 that is carried out through the event loop, hence the
    // QTRY_COMPARE.
    QScroller::scroller(grid.view.viewport())->scrollTo(QPointF(0, 900), 0);
    QTRY_COMPARE(grid.view.verticalScrollBar()->value(), 900);
    QVERIFY(grid.cell(45)); // row 15 starts at 900
    verifyPlacement(grid.view);

    const QPoint centre = grid.view.viewport()->rect().center();
    // An angle delta of −120, one standard wheel notch downwards, sent straight to the viewport.
    QWheelEvent wheel(
        centre, grid.view.viewport()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.view.viewport(), &wheel);
    QVERIFY(grid.view.verticalScrollBar()->value() > 900);
    verifyPlacement(grid.view);
}

void TestCollectionView::survivesMissingAndOddAnswers()
{
    CollectionView bare(makeLayout());
    bare.resize(200, 300);
    bare.show();
    bare.layoutIfNeeded();
    QCOMPARE(bare.numberOfSections(), 0);
    // Down and Return on a view with no data source and no sections must simply return.
    QTest::keyClick(&bare, Qt::Key_Down);
    QTest::keyClick(&bare, Qt::Key_Return);
    // A reuse identifier that was never registered gives no cell.
    QVERIFY(!bare.dequeueReusableCell(QStringLiteral("never registered"), {}));

    // Section 0 is empty and section 1 has three items, each answered with null.
    Grid grid({0, 3});
    grid.answerNull = true;
    // With no delegate, the layout falls back to its own fields.
    grid.view.setDelegate(nullptr);
    grid.view.show();
    grid.view.layoutIfNeeded();
    QVERIFY(grid.view.visibleCells().isEmpty());
    QCOMPARE(grid.cellsInViewport(), 0); // each dequeued but unreturned cell went back to the pool
    // One cell was made in all: each null answer gave its cell back, so the next dequeue reused
    // it.
    QCOMPARE(grid.made, 1);

    grid.answerNull = false;
    grid.view.resize(30, 300); // narrower than one item: one a row, overflowing
    grid.view.reloadData();
    grid.view.layoutIfNeeded();
    QCOMPARE(grid.view.visibleCells().size(), 3);
    // At width 30, section 1 has three rows of 60. Item 2 starts at 2 × 60 = 120, and the empty
    // section 0, without a header, adds no height.
    QCOMPARE(grid.cell(2, 1)->geometry(), QRect(0, 120, 50, 50));
}

void TestCollectionView::accessibilityTreeHoldsOnlyPlacedCells()
{
    Grid grid({300});
    QVERIFY(grid.show());
    scrollTo(grid.view, 2000); // the first cells now wait in the pool

    // The view itself shows up in the accessibility tree with the List role.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&grid.view);
    QCOMPARE(list->role(), QAccessible::List);
    std::set<QObject*> reached;
    QList<QAccessibleInterface*> pending {list};
    // Walks the whole accessible tree from the view, depth first, recording the object behind each
    // node.
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        reached.insert(node->object());
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
    }
    const auto cells = grid.view.visibleCells();
    for (CollectionViewCell* cell : cells)
        QVERIFY(reached.contains(static_cast<TestCell*>(cell)->button));
    const auto reachedCells = std::ranges::count_if(
        reached, [](QObject* object) { return qobject_cast<CollectionViewCell*>(object) != nullptr; });
    // No more cells are reached than are placed, so cells waiting in the pool stay out of the
    // tree.
    QCOMPARE(reachedCells, cells.size());
}

QTEST_MAIN(TestCollectionView)
#include "tst_collectionview.moc"
