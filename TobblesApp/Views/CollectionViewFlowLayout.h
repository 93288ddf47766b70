#pragma once

#include "core/IndexPath.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

class CollectionView;
class CollectionViewDelegateFlowLayout;

// Places items in rows that wrap at the view's width, section after section, each section with
// its optional header above and footer below. Rows start at the left inset; a subclass may move
// a row's items (rowAlignment) once its members are known.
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

    // Computes every frame for a view of the given width; the delegate may be absent.
    void prepare(CollectionView& view, CollectionViewDelegateFlowLayout* delegate, qreal width);
    const QList<SectionAttributes>& sections() const { return m_sections; }
    QSizeF contentSize() const { return m_contentSize; }
    // Items whose frames meet the rectangle, in index order.
    QList<Attributes> itemsIn(const QRectF& rect) const;
    std::optional<QRectF> frameFor(const IndexPath& indexPath) const;

protected:
    // Moves the frames of one row; the base leaves them where they start, at the left inset.
    virtual void alignRow(QList<Attributes>& row, qreal left, qreal right) const;

private:
    QList<SectionAttributes> m_sections;
    QSizeF m_contentSize;
};
