/*
 * Only the constructor is defined here, and it hands the parent on to QWidget.
 */
#include "views/kit/CollectionViewCell.h"

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : QWidget(parent)
{
}
