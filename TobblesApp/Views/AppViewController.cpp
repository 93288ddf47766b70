/*
 * Constructs the main screen with nothing but its object name set.
 */
#include "views/AppViewController.h"

AppViewController::AppViewController(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appViewController"));
}
