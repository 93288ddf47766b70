/*
 * Defaults for a data source: one section, and no header or footer views.
 */
#include "views/kit/CollectionViewDataSource.h"

qsizetype CollectionViewDataSource::numberOfSections(CollectionView&)
{
    return 1;
}

CollectionReusableView* CollectionViewDataSource::supplementaryView(
    CollectionView&, SupplementaryKind, const IndexPath&)
{
    return nullptr;
}
