/*
 * Declares the skin tone picker screen, a ViewController that sets its logo when loaded.
 */
#pragma once

#include "views/ViewController.h"

// The skin tone picker.
class SkinToneViewController : public ViewController
{
    Q_OBJECT
public:
    explicit SkinToneViewController(QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;
};
