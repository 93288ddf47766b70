/*
 * Shows two picture buttons for the three-across and four-across sticker layouts and keeps the
 * check on the one matching DataStore's useSmallHeadsInTray flag. viewDidLoad builds the buttons
 * and their layout, and viewWillAppear syncs the check to the stored flag. A click on either
 * button only re-syncs the check and plays selection feedback, so nothing here writes the stored
 * layout.
 */
#include "views/options/SettingsViewController.h"

#include "core/DataStore.h"
#include "platform/Platform.h"
#include "views/kit/Appearance.h"
#include "views/options/PictureChoiceButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int maxPictureWidth = 180;

// Each picture is capped at 180 wide, so a wide window widens the space around the pair rather
// than the phones.
PictureChoiceButton* phoneButton(const QString& image, const QString& objectName, const QString& accessibleName)
{
    auto* button = new PictureChoiceButton(image);
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    button->setMaximumWidth(maxPictureWidth);
    return button;
}
} // namespace

SettingsViewController::SettingsViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("settingsViewController"));
    setAccessibleName(tr("Sticker Size"));
}

void SettingsViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
    setAutoFillBackground(true);
    Appearance::follow(this, [this] {
        QPalette colours = palette();
        // The colour is read inside the callback, so the background takes the grouped colour of
        // whatever appearance is current when Appearance calls it.
        colours.setColor(QPalette::Window, Appearance::shared().colors().grouped);
        setPalette(colours);
    });

    left3UpPhoneButton = phoneButton(
        QStringLiteral("settings-phone-3up"), QStringLiteral("left3UpPhoneButton"), tr("Three stickers across"));
    right4UpPhoneButton = phoneButton(
        QStringLiteral("settings-phone-4up"), QStringLiteral("right4UpPhoneButton"), tr("Four stickers across"));
    connect(left3UpPhoneButton, &PictureChoiceButton::clicked, this, &SettingsViewController::left3UpButtonDidClick);
    connect(right4UpPhoneButton, &PictureChoiceButton::clicked, this, &SettingsViewController::right4UpButtonDidClick);

    auto* phones = new QHBoxLayout;
    phones->setSpacing(24);
    // The stretches on both sides keep the pair centred; the buttons' stretch factor of 1 shares
    // the remaining width equally up to their maximum.
    phones->addStretch();
    phones->addWidget(left3UpPhoneButton, 1);
    phones->addWidget(right4UpPhoneButton, 1);
    phones->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 32, 16, 32);
    layout->addLayout(phones, 1);
    layout->addStretch();
    setTabOrder(left3UpPhoneButton, right4UpPhoneButton);

    feedbackGenerator = &Platform::selectionFeedback();
    feedbackGenerator->prepare();
}

void SettingsViewController::viewWillAppear(bool)
{
    updateButtons();
}

void SettingsViewController::updateButtons()
{
    // Called from viewWillAppear and from clicks; before viewDidLoad has made the buttons there is
    // nothing to check, so it returns.
    if (!left3UpPhoneButton || !right4UpPhoneButton)
        return;
    left3UpPhoneButton->setChecked(false);
    right4UpPhoneButton->setChecked(false);
    // A true flag marks the four-across phone, false the three-across one.
    PictureChoiceButton* inUse
        = DataStore::shared().useSmallHeadsInTray() ? right4UpPhoneButton.data() : left3UpPhoneButton.data();
    inUse->setChecked(true);
}

void SettingsViewController::left3UpButtonDidClick()
{
    choiceTapped();
}

void SettingsViewController::right4UpButtonDidClick()
{
    choiceTapped();
}

void SettingsViewController::choiceTapped()
{
    // The click has already toggled the checkable button; updateButtons undoes that, so the check
    // always returns to the stored layout whichever picture was tapped.
    updateButtons();
    if (feedbackGenerator)
        feedbackGenerator->selectionChanged();
}
