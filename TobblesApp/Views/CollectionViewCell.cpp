/*
 * Constructs the cell as a plain child widget of parent, with no content of its own.
 */
#include "views/CollectionViewCell.h"

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : QWidget(parent)
{
}
