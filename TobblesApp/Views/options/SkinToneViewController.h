#pragma once

#include "core/SkinTones.h"
#include "views/kit/ViewController.h"

#include <QPointer>

#include <array>

class QLabel;
class QPushButton;
class SelectionFeedback;

// The skin tone picker: seven options (SkinTones), the stored one shown as selected. Choosing one
// stores it and tells the grids, which then show that tone alone.
class SkinToneViewController : public ViewController
{
    Q_OBJECT
public:
    static constexpr int optionCount = SkinTones::count;

    explicit SkinToneViewController(QWidget* parent = nullptr);

    QPointer<QPushButton> btnSkinToneOption0;
    QPointer<QPushButton> btnSkinToneOption1;
    QPointer<QPushButton> btnSkinToneOption2;
    QPointer<QPushButton> btnSkinToneOption3;
    QPointer<QPushButton> btnSkinToneOption4;
    QPointer<QPushButton> btnSkinToneOption5;
    QPointer<QPushButton> btnSkinToneOption6;
    SelectionFeedback* feedbackGenerator = nullptr;

    // The options in order 0 to 6; an option whose button is gone is null.
    std::array<QPushButton*, optionCount> buttons() const;
    void toggleSkinToneButton(int index);
    void deselectAllSkinToneButtons();
    // The action of each option.
    void skinToneDidSelect(int index);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void layoutSubviews() override;

private:
    QLabel* m_heading;
};
