#pragma once

#include "core/Tobble.h"
#include "sharing/WeakDelegate.h"
#include "views/kit/CollectionViewDataSource.h"
#include "views/kit/CollectionViewDelegateFlowLayout.h"
#include "views/kit/ViewController.h"
#include "views/share/SharingCollectionViewCellDelegate.h"
#include "views/share/SharingServiceViewControllerDelegate.h"

#include <optional>

class CollectionView;

// The grid of the services the sharing manager offers, rows centred under a header. A chosen
// service goes to the delegate with the grid's tobble.
class SharingCollectionViewController : public ViewController,
                                        public CollectionViewDataSource,
                                        public CollectionViewDelegateFlowLayout,
                                        public SharingCollectionViewCellDelegate
{
    Q_OBJECT
public:
    explicit SharingCollectionViewController(QWidget* parent = nullptr);

    const QString reuseIdentifierCell = QStringLiteral("Cell");
    const QString reuseIdentifierHeader = QStringLiteral("Header");
    const QString reuseIdentifierFooter = QStringLiteral("Footer");
    std::optional<Tobble> tobble;
    WeakDelegate<SharingServiceViewControllerDelegate> delegate;
    // The header offers a close button only in the main screen's inline panel.
    bool inlineShareMenu;

    CollectionView* collectionView() const { return m_collectionView; }

    qsizetype numberOfSections(CollectionView& view) override;
    qsizetype numberOfItems(CollectionView& view, qsizetype section) override;
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) override;
    CollectionReusableView* supplementaryView(
        CollectionView& view, SupplementaryKind kind, const IndexPath& indexPath) override;
    void didSelectItem(CollectionView& view, const IndexPath& indexPath) override;
    QCoro::Task<> didSelectSharingService(std::optional<SharingService> service) override;

protected:
    void viewDidLoad() override;

private:
    CollectionView* m_collectionView;
};
