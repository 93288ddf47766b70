/*
 * The options screen: it is named for lookup and accessibility, and shows the large bar logo once
 * loaded.
 */
#include "views/OptionsViewController.h"

OptionsViewController::OptionsViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("optionsViewController"));
    setAccessibleName(tr("Options"));
}

void OptionsViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
}
