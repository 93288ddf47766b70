#pragma once

#include "views/kit/ViewController.h"

#include <QPointer>

class PictureChoiceButton;
class SelectionFeedback;

// The sticker layout choice: a phone with three tobbles across and one with four, the layout in
// use marked. The layout is fixed for now, so a tap only ticks.
class SettingsViewController : public ViewController
{
    Q_OBJECT
public:
    explicit SettingsViewController(QWidget* parent = nullptr);

    QPointer<PictureChoiceButton> right4UpPhoneButton;
    QPointer<PictureChoiceButton> left3UpPhoneButton;
    SelectionFeedback* feedbackGenerator = nullptr;

    void updateButtons();
    void left3UpButtonDidClick();
    void right4UpButtonDidClick();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Both pictures do the same: the selection stays where the stored layout puts it.
    void choiceTapped();
};
