/*
 * Default answers of the flow layout delegate. Each size, spacing and inset question returns the
 * layout's own matching property, the same for every section and item. A subclass overrides only
 * the answers that should vary.
 */
#include "views/kit/CollectionViewDelegateFlowLayout.h"

#include "views/kit/CollectionViewFlowLayout.h"

QSizeF CollectionViewDelegateFlowLayout::sizeForItem(
    CollectionView&, CollectionViewFlowLayout& layout, const IndexPath&)
{
    return layout.itemSize;
}

qreal CollectionViewDelegateFlowLayout::minimumLineSpacing(CollectionView&, CollectionViewFlowLayout& layout, qsizetype)
{
    return layout.minimumLineSpacing;
}

qreal CollectionViewDelegateFlowLayout::minimumInteritemSpacing(
    CollectionView&, CollectionViewFlowLayout& layout, qsizetype)
{
    return layout.minimumInteritemSpacing;
}

QMarginsF CollectionViewDelegateFlowLayout::insetForSection(
    CollectionView&, CollectionViewFlowLayout& layout, qsizetype)
{
    return layout.sectionInset;
}

QSizeF CollectionViewDelegateFlowLayout::referenceSizeForHeader(
    CollectionView&, CollectionViewFlowLayout& layout, qsizetype)
{
    return layout.headerReferenceSize;
}

QSizeF CollectionViewDelegateFlowLayout::referenceSizeForFooter(
    CollectionView&, CollectionViewFlowLayout& layout, qsizetype)
{
    return layout.footerReferenceSize;
}

// No default reaction. The collection view calls it for Enter, for Space on the view, and for a
// left click released on the item it was pressed on.
void CollectionViewDelegateFlowLayout::didSelectItem(CollectionView&, const IndexPath&) { }
