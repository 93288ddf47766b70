#pragma once

#include "core/IndexPath.h"
#include "views/kit/CollectionViewDataSource.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CollectionReusableView;
class CollectionViewCell;
class CollectionViewDelegateFlowLayout;
class CollectionViewFlowLayout;

// A scrolling grid of cells placed by a flow layout. Only the cells of items in (or just beyond)
// the visible area exist; a cell scrolled away goes to a pool per reuse identifier, outside the
// widget and accessibility trees, and is handed out again by dequeueReusableCell. Scrolls by touch
// (kinetic), wheel and keyboard; arrow keys move the current item, Enter (or Space on the view
// itself) selects it. Tab enters the grid on the current item and leaves it from there. Sizes
// follow the viewport's width, which a shown vertical scroll bar narrows.
class CollectionView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using CellFactory = std::function<CollectionViewCell*()>;
    using SupplementaryFactory = std::function<CollectionReusableView*()>;

    // Cells exist this far above and below the visible area, so a scroll finds the next row made.
    static constexpr int preloadMargin = 100;
    // An arrow of the scroll bar moves this far, a wheel notch three times as far (the desktop's
    // wheel setting): about a row of the sticker grid.
    static constexpr int scrollStep = 40;

    explicit CollectionView(std::unique_ptr<CollectionViewFlowLayout> layout, QWidget* parent = nullptr);
    ~CollectionView() override;

    CollectionViewFlowLayout& collectionViewLayout() const { return *m_layout; }
    // Neither is owned; both must outlive the view or be unset first.
    void setDataSource(CollectionViewDataSource* dataSource);
    void setDelegate(CollectionViewDelegateFlowLayout* delegate);

    void registerCell(const QString& reuseIdentifier, CellFactory factory);
    void registerSupplementaryView(
        SupplementaryKind kind, const QString& reuseIdentifier, SupplementaryFactory factory);
    // A pooled cell of that identifier, else a new one from its factory; null for an identifier
    // never registered. The data source calls it from cellForItem.
    CollectionViewCell* dequeueReusableCell(const QString& reuseIdentifier, const IndexPath& indexPath);
    CollectionReusableView* dequeueReusableSupplementaryView(
        SupplementaryKind kind, const QString& reuseIdentifier, const IndexPath& indexPath);

    // Asks the data source again for everything; visible cells are re-dequeued. Like
    // invalidateLayout it takes effect in one pass on the next event-loop turn.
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
    // The item that arrow keys move from and Tab enters on. Setting it scrolls it into view; an
    // index path outside the items is ignored.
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
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    // Where views go: (section, row) for a cell, (kind, section) for a header or footer.
    using ViewKey = std::pair<qsizetype, qsizetype>;
    using Placements = QList<std::pair<ViewKey, QRectF>>;
    void requestPass();
    void runPass();
    void reloadCounts();
    void updateScrollRange();
    void placeVisible();
    void placeAll(const Placements& cells, const Placements& supplementaries, qreal top);
    CollectionViewCell* makeCell(const IndexPath& indexPath);
    CollectionReusableView* makeSupplementary(SupplementaryKind kind, qsizetype section);
    void parkFocusLeaving(QWidget* view);
    void updateTabStops();
    bool isValid(const IndexPath& indexPath) const;
    std::optional<IndexPath> itemAt(const QPoint& viewportPoint) const;
    std::optional<IndexPath> navigationTarget(int key) const;
    bool handleKey(QKeyEvent* event, bool onView);
    void focusCurrentCell();
    void focusMoved(QWidget* now);
    CollectionViewCell* cellContaining(QWidget* widget) const;

    std::unique_ptr<Private> d;
    std::unique_ptr<CollectionViewFlowLayout> m_layout;
    std::optional<IndexPath> m_current;
};
