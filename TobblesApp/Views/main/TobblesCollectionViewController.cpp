#include "views/main/TobblesCollectionViewController.h"

#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/SkinTones.h"
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "views/kit/Appearance.h"
#include "views/kit/CollectionView.h"
#include "views/kit/CollectionViewFlowLayout.h"
#include "views/kit/DeviceInformation.h"
#include "views/main/GridZoom.h"
#include "views/main/TobblesCollectionViewCell.h"

#include <QAction>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {
constexpr QMarginsF gridInset {10, 10, 10, 10};

std::unique_ptr<CollectionViewFlowLayout> gridLayout()
{
    auto layout = std::make_unique<CollectionViewFlowLayout>();
    layout->itemSize = TobblesCollectionViewController::phoneCellSize;
    layout->minimumLineSpacing = 10; // what the tablet's cell width subtracts
    layout->minimumInteritemSpacing = TobblesCollectionViewController::interitemSpacing;
    layout->sectionInset = gridInset;
    return layout;
}
} // namespace

TobblesCollectionViewController::TobblesCollectionViewController(QWidget* parent)
    : ViewController(parent)
    , m_collectionView(new CollectionView(gridLayout(), this))
{
    setObjectName(QStringLiteral("tobblesCollectionViewController"));
    m_collectionView->setObjectName(QStringLiteral("tobblesCollectionView"));
    m_collectionView->setAccessibleName(tr("Tobbles"));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    Appearance::follow(this, [this] {
        QPalette palette = m_collectionView->viewport()->palette();
        palette.setColor(QPalette::Base, Appearance::shared().colors().grid);
        m_collectionView->viewport()->setPalette(palette);
    });
    m_collectionView->registerCell(reuseIdentifier, [] { return new TobblesCollectionViewCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_collectionView);
    addZoomActions();
    m_collectionView->viewport()->installEventFilter(this);
    connect(&Platform::deviceChassis(), &DeviceChassis::formFactorChanged, this, [this] {
        if (isVisible())
            reloadGrid();
    });
    connect(&GridZoom::shared(), &GridZoom::changed, this, &TobblesCollectionViewController::zoomed);
}

// The zoom's steps by keyboard while the page or one of its cells has the focus.
void TobblesCollectionViewController::addZoomActions()
{
    addActions(GridZoom::makeActions(this, Qt::WidgetWithChildrenShortcut));
}

// Ctrl+wheel zooms a step for each notch (a touchpad's small deltas add up to one).
bool TobblesCollectionViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !Platform::deviceChassis().isDesktop())
        return ViewController::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return ViewController::eventFilter(watched, event);
    m_wheelDelta += wheel->angleDelta().y();
    for (; m_wheelDelta >= QWheelEvent::DefaultDeltasPerStep; m_wheelDelta -= QWheelEvent::DefaultDeltasPerStep)
        GridZoom::shared().zoomIn();
    for (; m_wheelDelta <= -QWheelEvent::DefaultDeltasPerStep; m_wheelDelta += QWheelEvent::DefaultDeltasPerStep)
        GridZoom::shared().zoomOut();
    return true;
}

// Laid out again at once, the first sticker in sight staying in sight. The stickers are the same,
// so each cell keeps its own and is only moved and resized, rather than all given out again.
void TobblesCollectionViewController::zoomed()
{
    if (!isVisible() || !Platform::deviceChassis().isDesktop())
        return;
    const std::optional<IndexPath> first = firstVisibleItem();
    m_collectionView->invalidateLayout();
    m_collectionView->layoutIfNeeded();
    if (!first)
        return;
    if (const auto frame = m_collectionView->collectionViewLayout().frameFor(*first))
        m_collectionView->verticalScrollBar()->setValue(int(std::floor(frame->top() - gridInset.top())));
}

std::optional<IndexPath> TobblesCollectionViewController::firstVisibleItem() const
{
    std::optional<IndexPath> first;
    const QRect sight = m_collectionView->viewport()->rect();
    for (CollectionViewCell* cell : m_collectionView->visibleCells()) {
        const std::optional<IndexPath> path = m_collectionView->indexPathForCell(cell);
        if (path && sight.intersects(cell->geometry()) && (!first || path->row < first->row))
            first = path;
    }
    return first;
}

void TobblesCollectionViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
    AppEvents::subscribe(&AppEvents::skinToneChanged, this, [this](int) { showChosenTone(); });
    // A pin or an unpin from a cell's menu reorders the favorites page in sight.
    connect(&tobbles(), &Tobbles::favoritesChanged, this, [this] {
        if (activeSet == 0 && isVisible())
            reloadGrid();
    });
}

// The favorites show what the user sent, in every tone.
QList<Tobble> TobblesCollectionViewController::shownTobbles() const
{
    if (m_found)
        return *m_found;
    const auto& sets = tobbles().tobbles();
    if (!activeSet || *activeSet < 0 || *activeSet >= sets.size())
        return {};
    const QList<Tobble>& set = sets.at(*activeSet);
    return *activeSet == 0 ? set : SkinTones::shown(set, DataStore::shared().skinTone());
}

// Reloads in the chosen tone, keeping the design at the top of the view where it was.
void TobblesCollectionViewController::showFound(const QList<Tobble>& found)
{
    m_found = found;
    reloadGrid();
    m_collectionView->verticalScrollBar()->setValue(0);
}

void TobblesCollectionViewController::showChosenTone()
{
    if (activeSet == 0 || m_found || m_shown.isEmpty())
        return; // the favorites keep every tone; a page never laid out takes the tone when it appears
    const std::optional<DesignInView> top = topDesign();
    reloadGrid();
    if (top)
        scrollTo(*top);
}

// The design of the first item at least half in view, and how far below the top its row starts.
std::optional<TobblesCollectionViewController::DesignInView> TobblesCollectionViewController::topDesign() const
{
    const int scrolled = m_collectionView->verticalScrollBar()->value();
    const CollectionViewFlowLayout& layout = m_collectionView->collectionViewLayout();
    std::optional<DesignInView> top;
    qsizetype first = m_shown.size();
    for (const IndexPath& path : m_collectionView->indexPathsForVisibleItems()) {
        const auto frame = layout.frameFor(path);
        if (frame && frame->center().y() > scrolled && path.row < first) {
            first = path.row;
            top = DesignInView {SkinTones::designOf(m_shown.at(first)), frame->top() - scrolled};
        }
    }
    return top;
}

void TobblesCollectionViewController::scrollTo(const DesignInView& design)
{
    for (qsizetype row = 0; row < m_shown.size(); ++row) {
        if (SkinTones::designOf(m_shown.at(row)) != design.name)
            continue;
        if (const auto frame = m_collectionView->collectionViewLayout().frameFor({0, row}))
            m_collectionView->verticalScrollBar()->setValue(int(std::lround(frame->top() - design.offset)));
        return;
    }
}

void TobblesCollectionViewController::viewDidAppear(bool)
{
    if (activeSet)
        log().debug([&] {
            return QStringLiteral("TobblesCollectionViewController:Tobbles:set:%1 viewDidAppear").arg(*activeSet);
        });
    reloadGrid();
}

void TobblesCollectionViewController::viewWillDisappear(bool)
{
    if (activeSet)
        log().debug([&] {
            return QStringLiteral("TobblesCollectionViewController:Tobbles:set:%1 viewDidDisappear").arg(*activeSet);
        });
}

void TobblesCollectionViewController::reloadGrid()
{
    m_collectionView->reloadData();
    m_collectionView->invalidateLayout();
    m_collectionView->layoutIfNeeded();
}

qsizetype TobblesCollectionViewController::numberOfSections(CollectionView&)
{
    return 1;
}

qsizetype TobblesCollectionViewController::numberOfItems(CollectionView&, qsizetype)
{
    // The view asks for the count first on every reload: the shown list is taken afresh then.
    m_shown = shownTobbles();
    return m_shown.size();
}

CollectionViewCell* TobblesCollectionViewController::cellForItem(CollectionView& view, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TobblesCollectionViewCell*>(view.dequeueReusableCell(reuseIdentifier, indexPath));
    if (!cell)
        qFatal("TobblesCollectionViewController:collectionView(cellForItemAt:): ERROR!!");
    if (indexPath.row >= 0 && indexPath.row < m_shown.size()) {
        cell->tobble = m_shown.at(indexPath.row);
        cell->setAnimatedImageCloud();
        return cell;
    }
    log().error(
        [] { return QStringLiteral("TobblesCollectionViewController:collectionView(cellForItemAt:): ERROR!!"); });
    log().error([&] { return QStringLiteral("setID:%1").arg(activeSet.value_or(404)); });
    log().error([&] { return QStringLiteral("indexPath:[%1, %2]").arg(indexPath.section).arg(indexPath.row); });
    log().error([] { return QStringLiteral("tobbles.tobbleFor(set: setID, path: indexPath) returned nil??"); });
    return cell;
}

QSizeF TobblesCollectionViewController::sizeForItem(CollectionView&, CollectionViewFlowLayout& layout, const IndexPath&)
{
    if (Platform::deviceChassis().isDesktop())
        return desktopCellSize();
    return DeviceInformation::isPad(*this) ? getIPadCellSize(&layout) : phoneCellSize;
}

QSizeF TobblesCollectionViewController::desktopCellSize()
{
    const qreal side = GridZoom::shared().side();
    return {side, side};
}

QSizeF TobblesCollectionViewController::getIPadCellSize(CollectionViewFlowLayout* layout)
{
    if (!layout)
        return {200, 200};
    const qreal usableWidth = m_collectionView->width() - (layout->sectionInset.left() + layout->sectionInset.right());
    const qreal cellWidth = std::floor(usableWidth / cellsPerRowOnPad) - layout->minimumLineSpacing;
    log().info([&] {
        return QStringLiteral("usableWidth:%1, cellsPerRow:%2, calculated cell width:%3")
            .arg(usableWidth, 0, 'f', 1)
            .arg(cellsPerRowOnPad)
            .arg(cellWidth, 0, 'f', 1);
    });
    return {cellWidth, cellWidth};
}

qreal TobblesCollectionViewController::minimumLineSpacing(CollectionView&, CollectionViewFlowLayout&, qsizetype)
{
    return lineSpacing;
}

// On a phone and a desktop the columns that fit are centred as one block, so both margins match:
// three columns fit from 360 pixels.
QMarginsF TobblesCollectionViewController::insetForSection(
    CollectionView& view, CollectionViewFlowLayout& layout, qsizetype)
{
    const bool desktop = Platform::deviceChassis().isDesktop();
    if (!desktop && DeviceInformation::isPad(*this))
        return layout.sectionInset;
    const qreal width = view.viewport()->width();
    const qreal cell = desktop ? desktopCellSize().width() : phoneCellSize.width();
    const int columns = columnsThatFit(width, cell);
    const qreal side = qMax(0.0, (width - columns * cell - (columns - 1) * interitemSpacing) / 2);
    return {side, gridInset.top(), side, gridInset.bottom()};
}

int TobblesCollectionViewController::columnsThatFit(qreal width, qreal cell)
{
    return qMax(1, int((width + interitemSpacing) / (cell + interitemSpacing)));
}

// A phone scrolls by touch and shows no scroll bar, which would cost it a column; a desktop is
// scrolled with a pointer too.
void TobblesCollectionViewController::layoutSubviews()
{
    const bool scrollBar = Platform::deviceChassis().isDesktop() || DeviceInformation::isPad(*this);
    m_collectionView->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TobblesCollectionViewController::didSelectItem(CollectionView& view, const IndexPath& indexPath)
{
    if (auto* cell = qobject_cast<TobblesCollectionViewCell*>(view.cellForItem(indexPath)))
        cell->buttonDidPress();
}
