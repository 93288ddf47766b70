/*
 * Runs a scrolling grid whose changes to data or layout only set flags and post one LayoutRequest
 * to the viewport. The next pass (runPass) reads the counts from the data source again, has the
 * flow layout prepare frames for the viewport width, sets the scroll range and places the views.
 * Placing keeps maps from (section, row) or (kind, section) keys to the widgets on screen. It
 * sends unwanted views back to their pools and asks the data source for missing ones. Scrolling
 * re-places without a full pass. Focus is followed through the application's focusChanged signal:
 * the focused cell becomes current, only its widgets take Tab, and an event filter sends its arrow
 * keys to the grid's navigation.
 */
#include "views/kit/CollectionView.h"

#include "views/kit/CollectionReusableView.h"
#include "views/kit/CollectionViewCell.h"
#include "views/kit/CollectionViewDelegateFlowLayout.h"
#include "views/kit/CollectionViewFlowLayout.h"
#include "views/kit/CollectionViewReusePool.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace {

using Key = std::pair<qsizetype, qsizetype>;
using Wanted = QList<std::pair<Key, QRectF>>;

// Turns an index path into the key shared by the cell map and the cell pool, so section 2, row 5
// becomes {2, 5}.
Key keyOf(const IndexPath& indexPath)
{
    return {indexPath.section, indexPath.row};
}

// Compares section and row only, through keyOf.
bool sameItem(const IndexPath& a, const IndexPath& b)
{
    return keyOf(a) == keyOf(b);
}

// Indexed by each kind's enum value (header 0, footer 1), matching the frames array in
// supplementariesIn and the pool array in Private.
constexpr std::array supplementaryKinds {SupplementaryKind::header, SupplementaryKind::footer};

// Headers and footers that meet the visible area, pinned headers where they ride.
Wanted supplementariesIn(const CollectionViewFlowLayout& layout, const QRectF& visible)
{
    Wanted wanted;
    const auto& sections = layout.sections();
    for (qsizetype section = 0; section < sections.size(); ++section) {
        // The header frame is asked for with the visible top; the footer is read as stored. The
        // order follows supplementaryKinds, so frames[kind] picks the right frame.
        const std::array frames {layout.headerFrame(section, visible.top()), sections[section].footer};
        for (const SupplementaryKind kind : supplementaryKinds) {
            const QRectF& frame = frames[static_cast<size_t>(kind)];
            // A zero-height frame means no view of that kind for the section. Otherwise the view
            // is wanted when it overlaps the visible span, edges included, so a frame ending
            // exactly at visible.top() still counts.
            if (frame.height() > 0 && frame.bottom() >= visible.top() && frame.top() <= visible.bottom())
                wanted.append({{static_cast<qsizetype>(kind), section}, frame});
        }
    }
    return wanted;
}

// Recycles the placed views no longer wanted, makes the missing ones and moves every one to its
// frame, seen from a visible area starting at top. A view the data source already shows
// elsewhere is not moved.
template <typename View, typename Make, typename Recycle>
void placeViews(std::map<Key, View*>& placed, const Wanted& wanted, qreal top, Make make, Recycle recycle)
{
    std::set<Key> keys;
    for (const auto& item : wanted)
        keys.insert(item.first);
    // First every placed view whose key is no longer wanted is recycled. erase returns the next
    // iterator, so the walk goes on while the map shrinks.
    for (auto it = placed.begin(); it != placed.end();) {
        if (keys.contains(it->first)) {
            ++it;
            continue;
        }
        recycle(it->first, it->second);
        it = placed.erase(it);
    }
    for (const auto& [key, frame] : wanted) {
        // A view already placed is kept as it is. Otherwise make asks for one, which may be null
        // (no data source or no view), and that key is skipped.
        View* view = placed.contains(key) ? placed[key] : make(key);
        if (!view)
            continue;
        if (!placed.contains(key)) {
            // Checking the whole map keeps one widget from being registered under two keys at
            // once.
            if (std::ranges::any_of(placed, [view](const auto& entry) { return entry.second == view; }))
                continue;
            placed[key] = view;
        }
        // Frames are in content coordinates, and subtracting top gives viewport coordinates: a
        // frame at y 1040 with top 1000 lands at y 40. toRect rounds to whole pixels.
        view->setGeometry(frame.translated(0, -top).toRect());
        if (view->isHidden())
            view->show();
    }
}

// Gives or takes away Tab focus from a cell's widgets, remembering each one's own policy; returns
// the widgets that take Tab when given.
QList<QWidget*> setTabStop(QWidget* cell, bool tabStop)
{
    // Dynamic property holding the policy the widget had when first seen, so later calls restore
    // from it and not from a policy this function lent.
    static constexpr char ownPolicy[] = "collectionViewOwnFocusPolicy";
    QList<QWidget*> widgets = cell->findChildren<QWidget*>();
    // The cell is checked before its descendants, so it comes first among the returned stops.
    widgets.prepend(cell);
    QList<QWidget*> stops;
    for (QWidget* widget : widgets) {
        QVariant own = widget->property(ownPolicy);
        // Recorded once per widget. On the first call the current policy is the widget's own;
        // after that it may be the lent ClickFocus or NoFocus.
        if (!own.isValid()) {
            own = int(widget->focusPolicy());
            widget->setProperty(ownPolicy, own);
        }
        const auto policy = Qt::FocusPolicy(own.toInt());
        // Widgets whose own policy never had Tab are left untouched and are never stops.
        if (!(policy & Qt::TabFocus))
            continue;
        // Taking Tab away keeps click focus where the own policy had it: StrongFocus becomes
        // ClickFocus, and TabFocus alone becomes NoFocus.
        widget->setFocusPolicy(tabStop ? policy : (policy & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus));
        stops.append(widget);
    }
    // Stops are gathered either way but returned only when Tab is given; updateTabStops chains
    // them.
    return tabStop ? stops : QList<QWidget*> {};
}

// Screen readers meet the grid as a list of its placed cells (the viewport between them).
QAccessibleInterface* accessibleList(const QString& className, QObject* object)
{
    // Qt asks the installed factory for accessible objects; a null answer leaves an object to
    // other factories. Only widgets of class name CollectionView get the list role here.
    if (className != QLatin1String("CollectionView") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::List);
}

} // namespace

// State behind the view. The two maps hold the views placed by the last placement, keyed as in
// placeViews.
struct CollectionView::Private
{
    CollectionViewDataSource* dataSource = nullptr;
    CollectionViewDelegateFlowLayout* delegate = nullptr;
    CollectionViewReusePool<CollectionViewCell> cellPool;
    // One pool per supplementary kind, indexed by the kind's enum value.
    std::array<CollectionViewReusePool<CollectionReusableView>, supplementaryKinds.size()> supplementaryPools;
    // A std::map, so visibleCells and indexPathsForVisibleItems come out in section, then row,
    // order.
    std::map<Key, CollectionViewCell*> cells;
    std::map<Key, CollectionReusableView*> supplementaries; // by kind and section
    // Item count per section from the last reloadCounts, with negatives clamped to 0. Its size is
    // the section count.
    QList<qsizetype> itemCounts;
    // reloadCounts also sets layoutStale, so stale data always brings a fresh layout.
    bool dataStale = true;
    bool layoutStale = true;
    // True from posting a LayoutRequest until a pass or that request clears it, so at most one
    // request is pending.
    bool passPosted = false;
    // Set during runPass. A pass asked for inside one is deferred, and scrollContentsBy skips
    // placing because the pass places anyway.
    bool inPass = false;
    // The viewport width the layout was last prepared for; -1 makes the first resize mark the
    // layout stale.
    int laidOutWidth = -1;
    // The cell whose widgets take Tab now; QPointer turns null if that cell is destroyed.
    QPointer<CollectionViewCell> tabStop;
    QPointer<QWidget> keyTarget; // the focused widget in a cell, whose arrow keys the view takes
    // Whether the last focus change landed in a placed cell; focusInEvent reads it on Shift+Tab.
    bool focusWasInCell = false;
    bool focusParked = false; // taken from a cell that went away, for the current cell's return
    QMetaObject::Connection focusConnection;
    // The item under the last left-button press; a release selects only on that same item.
    std::optional<IndexPath> pressed;

    CollectionViewReusePool<CollectionReusableView>& pool(SupplementaryKind kind)
    {
        return supplementaryPools[static_cast<size_t>(kind)];
    }
};

// A null layout falls back to a plain CollectionViewFlowLayout, so m_layout is never null.
CollectionView::CollectionView(std::unique_ptr<CollectionViewFlowLayout> layout, QWidget* parent)
    : QAbstractScrollArea(parent)
    , d(std::make_unique<Private>())
    , m_layout(layout ? std::move(layout) : std::make_unique<CollectionViewFlowLayout>())
{
    // Only vertical scrolling: frames follow the viewport's width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(scrollStep);
    setFocusPolicy(Qt::StrongFocus);
    // The function-local static installs the factory once per process however many views are
    // built; the comma expression gives the static its value.
    [[maybe_unused]] static const bool listFactoryInstalled = (QAccessible::installFactory(accessibleList), true);
    // Touch drags on the viewport scroll kinetically; mouseReleaseEvent checks this scroller's
    // state before it selects.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    // Kept in d so the destructor can disconnect it before d is destroyed.
    d->focusConnection
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    // The first pass runs when the posted request arrives, by which time a data source may have
    // been set.
    requestPass();
}

CollectionView::~CollectionView()
{
    // The cells die in the base class's destructor, after d: what their end sets off (focus moving
    // on, key events to a watched widget) must not reach d any more.
    disconnect(d->focusConnection);
    if (d->keyTarget)
        d->keyTarget->removeEventFilter(this);
}

// Setting or clearing the data source schedules a full reload; nothing is asked of it until the
// pass runs.
void CollectionView::setDataSource(CollectionViewDataSource* dataSource)
{
    d->dataSource = dataSource;
    reloadData();
}

// A new delegate changes only sizes and spacing, so the layout is redone but the counts are kept.
void CollectionView::setDelegate(CollectionViewDelegateFlowLayout* delegate)
{
    d->delegate = delegate;
    invalidateLayout();
}

void CollectionView::registerCell(const QString& reuseIdentifier, CellFactory factory)
{
    d->cellPool.registerFactory(reuseIdentifier, std::move(factory));
}

void CollectionView::registerSupplementaryView(
    SupplementaryKind kind, const QString& reuseIdentifier, SupplementaryFactory factory)
{
    d->pool(kind).registerFactory(reuseIdentifier, std::move(factory));
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& reuseIdentifier, const IndexPath& indexPath)
{
    // Dequeues under the same (section, row) key the cell map uses, with the viewport passed as
    // the parent.
    return d->cellPool.dequeue(reuseIdentifier, keyOf(indexPath), viewport());
}

CollectionReusableView* CollectionView::dequeueReusableSupplementaryView(
    SupplementaryKind kind, const QString& reuseIdentifier, const IndexPath& indexPath)
{
    // Supplementaries are keyed by (kind, section) like the supplementaries map, and the row of
    // indexPath is ignored.
    return d->pool(kind).dequeue(reuseIdentifier, {static_cast<qsizetype>(kind), indexPath.section}, viewport());
}

void CollectionView::reloadData()
{
    d->dataStale = true;
    requestPass();
}

void CollectionView::invalidateLayout()
{
    d->layoutStale = true;
    requestPass();
}

void CollectionView::layoutIfNeeded()
{
    // Called before frames or counts are read, so keys, clicks and scrolling see the current data.
    if (d->dataStale || d->layoutStale)
        runPass();
}

QList<CollectionViewCell*> CollectionView::visibleCells() const
{
    QList<CollectionViewCell*> cells;
    // Copies the placed cells only; pooled cells are not included.
    for (const auto& entry : d->cells)
        cells.append(entry.second);
    return cells;
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    QList<IndexPath> indexPaths;
    for (const auto& entry : d->cells)
        indexPaths.append({entry.first.first, entry.first.second});
    return indexPaths;
}

CollectionViewCell* CollectionView::cellForItem(const IndexPath& indexPath) const
{
    const auto found = d->cells.find(keyOf(indexPath));
    return found == d->cells.end() ? nullptr : found->second;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const
{
    // A linear search over the placed cells. A pooled or unknown cell gives nullopt, and
    // cellContaining relies on this.
    for (const auto& [key, placed] : d->cells) {
        if (placed == cell)
            return IndexPath {key.first, key.second};
    }
    return std::nullopt;
}

CollectionReusableView* CollectionView::supplementaryView(SupplementaryKind kind, qsizetype section) const
{
    const auto found = d->supplementaries.find({static_cast<qsizetype>(kind), section});
    return found == d->supplementaries.end() ? nullptr : found->second;
}

void CollectionView::setCurrentIndexPath(const IndexPath& indexPath)
{
    // Counts must be current before validity is checked, so a pending reload runs first.
    layoutIfNeeded();
    // An invalid path leaves the current item unchanged.
    if (!isValid(indexPath))
        return;
    m_current = indexPath;
    scrollToItem(indexPath);
    // Scrolling has placed the cell by now through scrollContentsBy, so it can become the Tab
    // stop.
    updateTabStops();
}

void CollectionView::scrollToItem(const IndexPath& indexPath)
{
    layoutIfNeeded();
    const auto frame = m_layout->frameFor(indexPath);
    // No frame (no such item in the layout) means no scroll.
    if (!frame)
        return;
    QScrollBar* bar = verticalScrollBar();
    // A pinned header covers the top of the visible area.
    const qreal covered
        = m_layout->sectionHeadersPinToVisibleBounds ? m_layout->sections()[indexPath.section].header.height() : 0;
    // Scrolls only when the item sticks out, and then only far enough. Viewport 400, bar 0, item
    // bottom 450.4: ceil gives 451, so the bar moves to 51.
    if (frame->top() < bar->value() + covered)
        bar->setValue(int(std::floor(frame->top() - covered)));
    else if (frame->bottom() > bar->value() + viewport()->height())
        bar->setValue(int(std::ceil(frame->bottom())) - viewport()->height());
}

qsizetype CollectionView::numberOfSections() const
{
    // Sections as counted at the last reload; the data source is not asked again.
    return d->itemCounts.size();
}

qsizetype CollectionView::numberOfItems(qsizetype section) const
{
    // A section out of range counts as empty, which isValid relies on.
    return section >= 0 && section < d->itemCounts.size() ? d->itemCounts[section] : 0;
}

void CollectionView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Only a width change invalidates frames; a height change just alters the scroll range and the
    // visible area.
    if (viewport()->width() != d->laidOutWidth)
        d->layoutStale = true;
    // Out of sight (another tab's page, a window not yet shown), it is laid out when it appears:
    // every page of the tab bar is resized with the window.
    if (isVisible())
        runPass();
}

void CollectionView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Runs the pass that was put off while the view was hidden.
    runPass();
}

// The bar has already moved. Views are re-placed at the new offset instead of the viewport being
// scrolled, because each view is positioned from content coordinates.
void CollectionView::scrollContentsBy(int, int)
{
    // During a pass, updateScrollRange can move the bar and land here; the pass places the views
    // next anyway.
    if (!d->inPass)
        placeVisible();
}

bool CollectionView::viewportEvent(QEvent* event)
{
    // Only the request that requestPass posted counts. If a pass already ran through
    // layoutIfNeeded, passPosted is false and the late request does nothing.
    if (event->type() == QEvent::LayoutRequest && d->passPosted) {
        d->passPosted = false;
        // passPosted is cleared but the stale flags remain, so showEvent's pass does the work.
        if (isVisible()) // else when it appears
            runPass();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CollectionView::requestPass()
{
    if (d->passPosted)
        return;
    d->passPosted = true;
    // Posted layout requests to one widget are merged, so many changes in one turn cost one pass.
    QCoreApplication::postEvent(viewport(), new QEvent(QEvent::LayoutRequest));
}

void CollectionView::runPass()
{
    if (d->inPass) { // asked from a data source or delegate answer: the next turn does it
        requestPass();
        return;
    }
    {
        // Rolled back at the end of the scope, before didLayout, so slots connected to it run
        // outside the pass.
        const QScopedValueRollback inPass(d->inPass, true);
        // Cleared inside the pass, so a request made from a data source or delegate answer posts a
        // new event.
        d->passPosted = false;
        // Counts come before frames, and reloadCounts marks the layout stale, so a reload always
        // prepares the layout again.
        if (d->dataStale)
            reloadCounts();
        if (d->layoutStale) {
            d->layoutStale = false;
            // Recorded so resizeEvent can tell whether the width changed.
            d->laidOutWidth = viewport()->width();
            m_layout->prepare(*this, d->delegate, d->laidOutWidth);
        }
        // The range is set before placing, so the bar value is clamped to the new content height
        // before it is read as the top.
        updateScrollRange();
        placeVisible();
    }
    emit didLayout();
}

void CollectionView::reloadCounts()
{
    d->dataStale = false;
    d->layoutStale = true;
    // Every shown view goes back to its pool, so the data source configures each one again.
    placeAll({}, {}, 0);
    d->itemCounts.clear();
    if (d->dataSource) {
        const qsizetype sections = d->dataSource->numberOfSections(*this);
        for (qsizetype section = 0; section < sections; ++section)
            d->itemCounts.append(std::max<qsizetype>(0, d->dataSource->numberOfItems(*this, section)));
    }
    // A current item beyond the new counts is dropped, so navigation starts again at the first
    // item, or the last for End.
    if (m_current && !isValid(*m_current))
        m_current.reset();
}

void CollectionView::placeVisible()
{
    const qreal top = verticalScrollBar()->value();
    const QRectF visible(0, top, viewport()->width(), viewport()->height());
    Wanted cells;
    // Cells are wanted up to preloadMargin (100) past each edge: with top 500 and height 400,
    // items meeting 400 to 1000 exist. Supplementaries get no margin.
    for (const auto& item : m_layout->itemsIn(visible.adjusted(0, -preloadMargin, 0, preloadMargin)))
        cells.append({keyOf(item.indexPath), item.frame});
    placeAll(cells, supplementariesIn(*m_layout, visible), top);
    for (const auto& [key, view] : d->supplementaries) {
        if (key.first == static_cast<qsizetype>(SupplementaryKind::header))
            view->raise(); // a pinned header covers the cells scrolling under it
    }
    updateTabStops();
    CollectionViewCell* current = m_current ? cellForItem(*m_current) : nullptr;
    // Focus parked on the view, after a focused cell scrolled away, goes back to the current cell
    // once it is placed again, but only if the view still holds focus.
    if (d->focusParked && current && hasFocus()) {
        d->focusParked = false;
        current->takeFocus();
    }
}

void CollectionView::placeAll(const Wanted& cells, const Wanted& supplementaries, qreal top)
{
    placeViews(
        d->cells, cells, top,
        [this](const Key& key) {
            return makeCell({key.first, key.second});
        },
        [this](const Key& key, CollectionViewCell* cell) {
            // Runs before recycling, while the view is still placed, so focus is moved off it
            // first.
            parkFocusLeaving(cell);
            d->cellPool.recycle(cell, key);
        });
    placeViews(
        d->supplementaries, supplementaries, top,
        [this](const Key& key) { return makeSupplementary(SupplementaryKind(key.first), key.second); },
        [this](const Key& key, CollectionReusableView* view) {
            parkFocusLeaving(view);
            d->pool(SupplementaryKind(key.first)).recycle(view, key);
        });
}

CollectionViewCell* CollectionView::makeCell(const IndexPath& indexPath)
{
    // No data source means no views; placeViews skips the nulls.
    if (!d->dataSource)
        return nullptr;
    // The data source dequeues from this view, which is how cells come from cellPool.
    CollectionViewCell* cell = d->dataSource->cellForItem(*this, indexPath);
    d->cellPool.settle(cell);
    if (!cell)
        return nullptr;
    // A cell made elsewhere is moved into the viewport, where cellContaining looks for cells.
    if (cell->parentWidget() != viewport())
        cell->setParent(viewport());
    // Every new cell starts with no Tab stops; updateTabStops gives Tab back to the current cell.
    setTabStop(cell, false);
    return cell;
}

CollectionReusableView* CollectionView::makeSupplementary(SupplementaryKind kind, qsizetype section)
{
    if (!d->dataSource)
        return nullptr;
    CollectionReusableView* view = d->dataSource->supplementaryView(*this, kind, IndexPath {section, 0});
    // The view is handed to every supplementary pool, whichever kind was asked for.
    for (auto& pool : d->supplementaryPools)
        pool.settle(view);
    if (view && view->parentWidget() != viewport())
        view->setParent(viewport());
    return view;
}

void CollectionView::parkFocusLeaving(QWidget* view)
{
    // Hiding the focused widget would send focus to whatever follows in the window; it stays
    // with the grid instead.
    QWidget* focused = QApplication::focusWidget();
    // Either the view itself or any of its descendants having focus counts.
    if (focused && (focused == view || view->isAncestorOf(focused))) {
        // OtherFocusReason, not a Tab reason, so focusInEvent does not move focus back into a
        // cell.
        setFocus(Qt::OtherFocusReason);
        // placeVisible later hands focus to the current cell once it is placed.
        d->focusParked = true;
    }
}

void CollectionView::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    const int visibleHeight = viewport()->height();
    // Page steps on the bar move one viewport height.
    bar->setPageStep(visibleHeight);
    // Content height rounded up, minus the viewport: 1230.5 in a 400 viewport gives 0 to 831.
    // Content shorter than the viewport gives 0 to 0.
    bar->setRange(0, std::max(0, int(std::ceil(m_layout->contentSize().height())) - visibleHeight));
}

void CollectionView::updateTabStops()
{
    CollectionViewCell* current = m_current ? cellForItem(*m_current) : nullptr;
    // The old stop, still alive and no longer current, loses Tab for all its widgets.
    if (d->tabStop && d->tabStop != current)
        setTabStop(d->tabStop, false);
    d->tabStop = current;
    const QList<QWidget*> stops = current ? setTabStop(current, true) : QList<QWidget*> {};
    // Only the current cell is in the Tab chain, right after the view; while it is, the view is no
    // stop itself, so Shift+Tab from the cell leaves the grid.
    setFocusPolicy(stops.isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
    QWidget* previous = this;
    // setTabOrder chains the view, then the cell, then its descendants in the order setTabStop
    // returned them.
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

bool CollectionView::isValid(const IndexPath& indexPath) const
{
    // A section out of range has 0 items, so every row in it is invalid.
    return indexPath.row >= 0 && indexPath.row < numberOfItems(indexPath.section);
}

std::optional<IndexPath> CollectionView::itemAt(const QPoint& viewportPoint) const
{
    // The scroll offset is added to map viewport coordinates to content coordinates.
    const QPointF point = viewportPoint + QPointF(0, verticalScrollBar()->value());
    // A zero-size rect asks the layout for the items near that point. The contains check keeps
    // only a frame that really holds it, so gaps between cells give nullopt.
    for (const auto& item : m_layout->itemsIn(QRectF(point, QSizeF(0, 0)))) {
        if (item.frame.contains(point))
            return item.indexPath;
    }
    return std::nullopt;
}

std::optional<IndexPath> CollectionView::navigationTarget(int key) const
{
    const auto frame = m_current ? m_layout->frameFor(*m_current) : std::nullopt;
    // With no current item or frame, every navigation key starts at the first item, and End at the
    // last.
    if (!frame)
        return key == Qt::Key_End ? m_layout->lastItem() : m_layout->firstItem();
    const QPointF page(0, viewport()->height());
    switch (key) {
    case Qt::Key_Left:
        return m_layout->itemAfter(*m_current, -1);
    case Qt::Key_Right:
        return m_layout->itemAfter(*m_current, 1);
    case Qt::Key_Up:
        return m_layout->itemInNeighbouringRow(*m_current, -1);
    case Qt::Key_Down:
        return m_layout->itemInNeighbouringRow(*m_current, 1);
    case Qt::Key_PageUp:
        // Page keys take the item nearest a point one viewport height above or below the current
        // item's centre.
        return m_layout->itemNearest(frame->center() - page);
    case Qt::Key_PageDown:
        return m_layout->itemNearest(frame->center() + page);
    case Qt::Key_Home:
        return m_layout->firstItem();
    case Qt::Key_End:
        return m_layout->lastItem();
    default:
        return std::nullopt;
    }
}

bool CollectionView::handleKey(QKeyEvent* event, bool onView)
{
    static constexpr std::array navigationKeys {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const int key = event->key();
    // Keys with Ctrl, Alt or Meta pass on untouched; Shift alone does not stop handling.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Frames and counts must be current before navigation reads them.
    layoutIfNeeded();
    // Space on a focused button is the button's own; on the view it selects like Enter.
    if (key == Qt::Key_Enter || key == Qt::Key_Return || (onView && key == Qt::Key_Space)) {
        // Enter with no current item is left unconsumed.
        if (!m_current)
            return false;
        // Enter is consumed even when no delegate is set.
        if (d->delegate)
            d->delegate->didSelectItem(*this, *m_current);
        return true;
    }
    if (std::ranges::find(navigationKeys, key) == navigationKeys.end())
        return false;
    if (const auto target = navigationTarget(key)) {
        setCurrentIndexPath(*target);
        focusCurrentCell();
    }
    return true; // at an edge the key does nothing rather than leave the grid
}

void CollectionView::focusCurrentCell()
{
    if (!m_current)
        return;
    layoutIfNeeded();
    if (CollectionViewCell* cell = cellForItem(*m_current))
        cell->takeFocus();
}

void CollectionView::keyPressEvent(QKeyEvent* event)
{
    // Keys the grid does not take go to the scroll area's own handling.
    if (!handleKey(event, true))
        QAbstractScrollArea::keyPressEvent(event);
}

bool CollectionView::eventFilter(QObject* watched, QEvent* event)
{
    // A focused button in a cell would take arrow keys as moves along the window's Tab chain.
    if (watched == d->keyTarget && event->type() == QEvent::KeyPress
        && handleKey(static_cast<QKeyEvent*>(event), false))
        return true;
    // Key events from other watched objects and other event types go on unchanged.
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CollectionView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Only Tab and Shift+Tab entries are steered; a click or focus set by code leaves the view
    // itself focused.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return;
    if (reason == Qt::BacktabFocusReason && d->focusWasInCell) {
        // Shift+Tab from a current cell that takes no Tab itself: on out of the grid.
        focusPreviousChild();
        return;
    }
    layoutIfNeeded();
    // Tab enters on the current item, or on the first one when there is none.
    const auto entry = m_current ? m_current : m_layout->firstItem();
    if (!entry)
        return;
    setCurrentIndexPath(*entry);
    focusCurrentCell();
}

void CollectionView::focusMoved(QWidget* now)
{
    // The filter follows focus: only the focused widget inside a cell is watched.
    if (d->keyTarget)
        d->keyTarget->removeEventFilter(this);
    d->keyTarget = nullptr;
    CollectionViewCell* cell = cellContaining(now);
    d->focusWasInCell = cell != nullptr;
    // Focus anywhere other than the view ends a parked state, so placeVisible will not pull focus
    // back later.
    if (now != this)
        d->focusParked = false;
    if (!cell)
        return;
    // now is non-null here, since cellContaining found a cell from it.
    now->installEventFilter(this);
    d->keyTarget = now;
    // A click or a screen reader may focus any cell: it becomes the current one.
    const auto indexPath = indexPathForCell(cell);
    // Only a change of item updates m_current and the Tab stops; moving focus inside the current
    // cell changes nothing.
    if (indexPath && !(m_current && sameItem(*m_current, *indexPath))) {
        m_current = indexPath;
        updateTabStops();
    }
}

CollectionViewCell* CollectionView::cellContaining(QWidget* widget) const
{
    // Climbs to the viewport's direct child. Only a placed cell counts, so a pooled cell or a
    // supplementary gives null.
    for (QWidget* inner = widget; inner; inner = inner->parentWidget()) {
        if (inner->parentWidget() == viewport()) {
            auto* cell = qobject_cast<CollectionViewCell*>(inner);
            return cell && indexPathForCell(cell) ? cell : nullptr;
        }
    }
    return nullptr;
}

void CollectionView::mousePressEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mousePressEvent(event);
    // A left press records the item under it, and other buttons clear it. The event is accepted
    // only on an item, so presses on gaps propagate.
    d->pressed = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : std::nullopt;
    event->setAccepted(d->pressed.has_value());
}

void CollectionView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
    // std::exchange clears the press whatever the outcome.
    const auto pressed = std::exchange(d->pressed, std::nullopt);
    const auto released = itemAt(event->position().toPoint());
    event->setAccepted(pressed.has_value());
    // A press that turned into a flick selects nothing.
    if (event->button() != Qt::LeftButton || !pressed || !released || !sameItem(*pressed, *released)
        || QScroller::scroller(viewport())->state() == QScroller::Scrolling)
        return;
    // The item is made current before the delegate hears of it, so the delegate sees it as
    // current.
    setCurrentIndexPath(*released);
    if (d->delegate)
        d->delegate->didSelectItem(*this, *released);
}
