#pragma once

#include "core/Tobble.h"
#include "views/kit/CollectionViewDataSource.h"
#include "views/kit/CollectionViewDelegateFlowLayout.h"
#include "views/kit/ViewController.h"

#include <optional>

class CollectionView;

// One page of the catalog: the tobbles of set activeSet as a scrolling grid of animated cells, toned
// designs in the chosen skin tone only. 118 × 118 cells on a phone, five across on a tablet; on a
// desktop, cells of the size the user zooms to, as many across as fit.
class TobblesCollectionViewController : public ViewController,
                                        public CollectionViewDataSource,
                                        public CollectionViewDelegateFlowLayout
{
    Q_OBJECT
public:
    static constexpr QSizeF phoneCellSize {118, 118};
    static constexpr qreal lineSpacing = 5;
    static constexpr qreal interitemSpacing = 3;
    static constexpr int cellsPerRowOnPad = 5;

    explicit TobblesCollectionViewController(QWidget* parent = nullptr);

    std::optional<int> activeSet;
    const QString reuseIdentifier = QStringLiteral("Cell");

    CollectionView* collectionView() const { return m_collectionView; }
    void reloadGrid();
    // What the grid shows: the set, in the chosen skin tone, or the search results it was given.
    QList<Tobble> shownTobbles() const;
    // Shows these tobbles, as they are, in place of a set: search results, which their owner finds
    // again in a newly chosen tone.
    void showFound(const QList<Tobble>& found);
    QSizeF getIPadCellSize(CollectionViewFlowLayout* layout);
    static QSizeF desktopCellSize();
    // The columns of cells of that width the grid puts in a row of that width.
    static int columnsThatFit(qreal width, qreal cell);

    qsizetype numberOfSections(CollectionView& view) override;
    qsizetype numberOfItems(CollectionView& view, qsizetype section) override;
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView& view, CollectionViewFlowLayout& layout, const IndexPath& indexPath) override;
    qreal minimumLineSpacing(CollectionView& view, CollectionViewFlowLayout& layout, qsizetype section) override;
    QMarginsF insetForSection(CollectionView& view, CollectionViewFlowLayout& layout, qsizetype section) override;
    void didSelectItem(CollectionView& view, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct DesignInView
    {
        QString name;
        qreal offset; // of its row below the top of the view
    };

    void addZoomActions();
    void zoomed();
    std::optional<IndexPath> firstVisibleItem() const;
    void showChosenTone();
    std::optional<DesignInView> topDesign() const;
    void scrollTo(const DesignInView& design);

    CollectionView* m_collectionView;
    std::optional<QList<Tobble>> m_found;
    QList<Tobble> m_shown;
    int m_wheelDelta = 0;
};
