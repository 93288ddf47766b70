#pragma once

#include "core/IndexPath.h"

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class CollectionView;
class CollectionViewDelegateFlowLayout;

// Places items in rows that wrap at the view's width, section after section, each section with
// its optional header above and footer below. Rows start at the left inset; a subclass may move
// a row's items (alignRow) once its members are known.
class CollectionViewFlowLayout
{
public:
    struct Attributes
    {
        IndexPath indexPath;
        QRectF frame;
    };
    struct SectionAttributes
    {
        QRectF header; // empty when the section has none
        QRectF footer;
        QList<Attributes> items;
        QRectF bounds; // header, items and footer
    };

    virtual ~CollectionViewFlowLayout() = default;

    // Defaults for what the delegate does not decide.
    QSizeF itemSize {50, 50};
    qreal minimumLineSpacing = 10;
    qreal minimumInteritemSpacing = 10;
    QMarginsF sectionInset;
    QSizeF headerReferenceSize;
    QSizeF footerReferenceSize;
    // A section's header stays at the top of the visible area while the section is in view.
    bool sectionHeadersPinToVisibleBounds = false;

    // Computes every frame for a view of the given width; the delegate may be absent. An empty
    // section takes the height of its header and footer only.
    void prepare(CollectionView& view, CollectionViewDelegateFlowLayout* delegate, qreal width);
    const QList<SectionAttributes>& sections() const { return m_sections; }
    QSizeF contentSize() const { return m_contentSize; }
    // Items whose frames meet the rectangle, in index order.
    QList<Attributes> itemsIn(const QRectF& rect) const;
    std::optional<QRectF> frameFor(const IndexPath& indexPath) const;
    // The header's frame while the visible area starts at visibleTop: a pinned header rides at
    // that top until the end of its section pushes it up. Empty when the section has none.
    QRectF headerFrame(qsizetype section, qreal visibleTop) const;

    // Keyboard movement over the placed items, across sections; none where the move leaves them.
    std::optional<IndexPath> firstItem() const;
    std::optional<IndexPath> lastItem() const;
    std::optional<IndexPath> itemAfter(const IndexPath& indexPath, int step) const;
    // The item in the row above (direction -1) or below (+1) nearest horizontally.
    std::optional<IndexPath> itemInNeighbouringRow(const IndexPath& indexPath, int direction) const;
    std::optional<IndexPath> itemNearest(const QPointF& point) const;

protected:
    // Moves the frames of one row; the base leaves them where they start, at the left inset.
    virtual void alignRow(QList<Attributes>& row, qreal left, qreal right) const;

private:
    qreal placeSection(
        CollectionView& view, CollectionViewDelegateFlowLayout* delegate, qsizetype section, qreal top, qreal width);
    void finishRow(QList<Attributes>& row, qreal rowHeight, qreal left, qreal right, SectionAttributes& out) const;
    // Every item in index order, across sections.
    QList<const Attributes*> flattened() const;
    qsizetype flatIndex(const IndexPath& indexPath) const;

    QList<SectionAttributes> m_sections;
    QSizeF m_contentSize;
};
