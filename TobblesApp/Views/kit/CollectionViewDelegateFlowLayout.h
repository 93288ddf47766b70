#pragma once

#include "core/IndexPath.h"

#include <QMarginsF>
#include <QSizeF>

class CollectionView;
class CollectionViewFlowLayout;

// Sizes and spacing per item or section, and taps. Every answer defaults to the layout's own
// setting, so a delegate overrides only what it decides.
class CollectionViewDelegateFlowLayout
{
public:
    virtual ~CollectionViewDelegateFlowLayout() = default;
    virtual QSizeF sizeForItem(CollectionView& view, CollectionViewFlowLayout& layout, const IndexPath& indexPath);
    virtual qreal minimumLineSpacing(CollectionView& view, CollectionViewFlowLayout& layout, qsizetype section);
    virtual qreal minimumInteritemSpacing(CollectionView& view, CollectionViewFlowLayout& layout, qsizetype section);
    virtual QMarginsF insetForSection(CollectionView& view, CollectionViewFlowLayout& layout, qsizetype section);
    virtual QSizeF referenceSizeForHeader(CollectionView& view, CollectionViewFlowLayout& layout, qsizetype section);
    virtual QSizeF referenceSizeForFooter(CollectionView& view, CollectionViewFlowLayout& layout, qsizetype section);
    // The item was activated from the keyboard (Enter or Space) or clicked outside any button of
    // its cell.
    virtual void didSelectItem(CollectionView& view, const IndexPath& indexPath);
};
