#pragma once

#include "views/kit/CollectionViewFlowLayout.h"

// A flow layout whose rows are centred between the insets, spacing kept at the minimum: the last,
// shorter row sits in the middle instead of at the left.
class CenteredCollectionViewFlowLayout : public CollectionViewFlowLayout
{
protected:
    void alignRow(QList<Attributes>& row, qreal left, qreal right) const override;
};
