#pragma once

#include "core/IndexPath.h"
#include "views/CollectionViewDataSource.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class CollectionReusableView;
class CollectionViewCell;
class CollectionViewDelegateFlowLayout;
class CollectionViewFlowLayout;

// A scrolling grid of cells placed by a flow layout. Only the cells of items in (or just beyond)
// the visible area exist; a cell scrolled away goes to a pool per reuse identifier and is handed
// out again by dequeueReusableCell. Scrolls by touch (kinetic), wheel and keyboard; arrow keys
// move the current item, Enter or Space selects it.
class CollectionView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using CellFactory = std::function<CollectionViewCell*()>;
    using SupplementaryFactory = std::function<CollectionReusableView*()>;

    explicit CollectionView(std::unique_ptr<CollectionViewFlowLayout> layout, QWidget* parent = nullptr);
    ~CollectionView() override;

    CollectionViewFlowLayout& collectionViewLayout() const { return *m_layout; }
    // Neither is owned; both must outlive the view or be unset first.
    void setDataSource(CollectionViewDataSource* dataSource);
    void setDelegate(CollectionViewDelegateFlowLayout* delegate);

    void registerCell(const QString& reuseIdentifier, CellFactory factory);
    void registerSupplementaryView(SupplementaryKind kind, const QString& reuseIdentifier, SupplementaryFactory factory);
    // A pooled cell of that identifier, else a new one from its factory; null for an identifier
    // never registered. The data source calls it from cellForItem.
    CollectionViewCell* dequeueReusableCell(const QString& reuseIdentifier, const IndexPath& indexPath);
    CollectionReusableView* dequeueReusableSupplementaryView(
        SupplementaryKind kind, const QString& reuseIdentifier, const IndexPath& indexPath);

    // Asks the data source again for everything; visible cells are re-dequeued.
    void reloadData();
    // The next layout pass computes every frame again (sizes from the delegate).
    void invalidateLayout();
    // Runs the pending layout pass now instead of on the next event-loop turn.
    void layoutIfNeeded();

    QList<CollectionViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleItems() const;
    CollectionViewCell* cellForItem(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;
    CollectionReusableView* supplementaryView(SupplementaryKind kind, qsizetype section) const;
    std::optional<IndexPath> currentIndexPath() const { return m_current; }
    void setCurrentIndexPath(const IndexPath& indexPath);
    void scrollToItem(const IndexPath& indexPath);
    qsizetype numberOfSections() const;
    qsizetype numberOfItems(qsizetype section) const;

signals:
    // After each layout pass that placed the cells.
    void didLayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    std::unique_ptr<CollectionViewFlowLayout> m_layout;
    std::optional<IndexPath> m_current;
};
