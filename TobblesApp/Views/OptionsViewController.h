#pragma once

#include "views/ViewController.h"

// The options menu: help, invitations, rating, support and the settings.
class OptionsViewController : public ViewController
{
    Q_OBJECT
public:
    explicit OptionsViewController(QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;
};
