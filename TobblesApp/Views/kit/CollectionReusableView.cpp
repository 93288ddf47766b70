/*
 * Only the constructor is defined here, and it hands the parent on to QWidget.
 */
#include "views/kit/CollectionReusableView.h"

CollectionReusableView::CollectionReusableView(QWidget* parent)
    : QWidget(parent)
{
}
