#pragma once

#include "core/IndexPath.h"

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

enum class SupplementaryKind { header, footer };

// What a collection view shows: the counts, and a cell (dequeued from the view) per item.
class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;
    virtual qsizetype numberOfSections(CollectionView& view);
    virtual qsizetype numberOfItems(CollectionView& view, qsizetype section) = 0;
    virtual CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) = 0;
    // A header or footer dequeued from the view; none by default. Asked only when the layout
    // gives the kind a non-zero reference size.
    virtual CollectionReusableView* supplementaryView(
        CollectionView& view, SupplementaryKind kind, const IndexPath& indexPath);
};
