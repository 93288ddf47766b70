#include "views/kit/CenteredCollectionViewFlowLayout.h"

void CenteredCollectionViewFlowLayout::alignRow(QList<Attributes>& row, qreal left, qreal right) const
{
    if (row.isEmpty())
        return;
    const qreal used = row.last().frame.right() - row.first().frame.left();
    // A row wider than the room (one oversized item) stays at the left inset and overflows right.
    const qreal shift = std::max<qreal>(0, (right - left - used) / 2);
    for (Attributes& item : row)
        item.frame.translate(shift, 0);
}
