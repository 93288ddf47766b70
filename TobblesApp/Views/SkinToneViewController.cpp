/*
 * The skin tone picker's screen: it sets its object and accessible names, and shows the large bar
 * logo on load.
 */
#include "views/SkinToneViewController.h"

SkinToneViewController::SkinToneViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("skinToneViewController"));
    setAccessibleName(tr("Skin Tones"));
}

void SkinToneViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
}
