/*
 * Shows the sharing manager's services as a single-section grid under a header, acting as its
 * collection view's data source and delegate. Each cell gets its service and this controller as
 * delegate. A tap on a cell or its button comes back through didSelectSharingService, which
 * forwards the service and the tobble to whichever screen set itself as delegate. The layout's
 * sizes come from AppViewController's share constants, the same ones
 * ShareViewController::gridHeight uses to leave the grid room.
 */
#include "views/share/SharingCollectionViewController.h"

#include "sharing/SharingManager.h"
#include "views/kit/CenteredCollectionViewFlowLayout.h"
#include "views/kit/CollectionView.h"
#include "views/main/AppViewController.h"
#include "views/share/SharingCollectionViewCell.h"
#include "views/share/SharingCollectionViewHeader.h"
#include "views/share/SocialSelectorButton.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// The title on one line, as a screen reader says it: "Copy\nGif" is "Copy Gif", "Share\n" is "Share".
QString spokenTitle(SharingService service)
{
    // Newlines become spaces and the trimming drops the space a trailing newline leaves.
    return SharingServices::title(service).replace(u'\n', u' ').trimmed();
}
} // namespace

SharingCollectionViewController::SharingCollectionViewController(QWidget* parent)
    : ViewController(parent)
    , inlineShareMenu(AppViewController::inlineShareMenu)
    , m_collectionView(new CollectionView(std::make_unique<CenteredCollectionViewFlowLayout>(), this))
{
    setObjectName(QStringLiteral("sharingCollectionViewController"));
    m_collectionView->setObjectName(QStringLiteral("sharingCollectionView"));
    m_collectionView->setAccessibleName(tr("Sharing services"));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->registerCell(reuseIdentifierCell, [] { return new SharingCollectionViewCell; });
    m_collectionView->registerSupplementaryView(
        SupplementaryKind::header, reuseIdentifierHeader, [] { return new SharingCollectionViewHeader; });
    m_collectionView->registerSupplementaryView(
        SupplementaryKind::footer, reuseIdentifierFooter, [] { return new CollectionReusableView; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_collectionView);
}

void SharingCollectionViewController::viewDidLoad()
{
    using Screen = AppViewController;
    CollectionViewFlowLayout& layout = m_collectionView->collectionViewLayout();
    layout.itemSize = {Screen::shareItemWidth, Screen::shareItemHeight};
    layout.minimumInteritemSpacing = Screen::shareInteritemSpacing;
    layout.minimumLineSpacing = Screen::shareLineSpacing;
    layout.sectionInset = {Screen::shareSectionInset, 0, Screen::shareSectionInset, 0};
    // Headers pin to the visible bounds, so the header stays in view while the services scroll.
    layout.headerReferenceSize = {0, Screen::shareHeaderHeight}; // the width is the view's
    layout.footerReferenceSize = {0, 0};
    layout.sectionHeadersPinToVisibleBounds = true;
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

qsizetype SharingCollectionViewController::numberOfSections(CollectionView&)
{
    return 1;
}

qsizetype SharingCollectionViewController::numberOfItems(CollectionView&, qsizetype)
{
    // Read from the manager on every call; cellForItem indexes the same list by row.
    return sharingManager().sharingServices().size();
}

CollectionViewCell* SharingCollectionViewController::cellForItem(CollectionView& view, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<SharingCollectionViewCell*>(view.dequeueReusableCell(reuseIdentifierCell, indexPath));
    // A cell of another class means the registration in the constructor does not match, and the
    // process aborts instead of returning null.
    if (!cell)
        qFatal("SharingCollectionViewController: the service cell is not a SharingCollectionViewCell");
    const SharingService service = sharingManager().sharingServices().at(indexPath.row);
    cell->service = service;
    cell->serviceNameLabel->setText(SharingServices::title(service));
    cell->delegate.set(this);
    SocialSelectorButton& button = *cell->socialButton;
    // Active and inactive states share the service's one icon.
    button.iconActive = button.iconInactive = SharingServices::iconName(service);
    button.updateAppearance();
    button.setAccessibleName(spokenTitle(service));
    button.setToolTip(spokenTitle(service));
    return cell;
}

CollectionReusableView* SharingCollectionViewController::supplementaryView(
    CollectionView& view, SupplementaryKind kind, const IndexPath& indexPath)
{
    if (kind == SupplementaryKind::footer)
        return view.dequeueReusableSupplementaryView(kind, reuseIdentifierFooter, indexPath);
    auto* header = qobject_cast<SharingCollectionViewHeader*>(
        view.dequeueReusableSupplementaryView(kind, reuseIdentifierHeader, indexPath));
    if (!header)
        qFatal("SharingCollectionViewController: the header is not a SharingCollectionViewHeader");
    // The close button shows only when inlineShareMenu is set.
    header->closeButton->setVisible(inlineShareMenu);
    header->headerLabel->setAlignment(Qt::AlignCenter);
    return header;
}

void SharingCollectionViewController::didSelectItem(CollectionView& view, const IndexPath& indexPath)
{
    // Selecting an item clicks its button, so selection and a tap both reach buttonDidPress and
    // take the same path.
    if (auto* cell = qobject_cast<SharingCollectionViewCell*>(view.cellForItem(indexPath)))
        cell->socialButton->click();
}

QCoro::Task<> SharingCollectionViewController::didSelectSharingService(std::optional<SharingService> service)
{
    // A cell never given a service does nothing. Neither does a tap before the tobble or the
    // delegate is set.
    if (!service)
        co_return;
    SharingServiceViewControllerDelegate* target = delegate.get();
    // Awaited here, so this task lasts as long as the share. Callers that do not await it let the
    // share run on.
    if (tobble && target)
        co_await target->didSelectSharingService(*service, *tobble);
}
