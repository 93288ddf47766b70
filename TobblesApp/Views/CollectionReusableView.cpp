/*
 * Constructs the reusable view as a plain child widget of parent.
 */
#include "views/CollectionReusableView.h"

CollectionReusableView::CollectionReusableView(QWidget* parent)
    : QWidget(parent)
{
}
