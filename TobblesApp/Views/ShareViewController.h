#pragma once

#include "core/Tobble.h"
#include "views/ViewController.h"

#include <optional>

class AnimatedImageView;
class QLabel;

// The screen of one tobble, pushed when it is tapped: its animation large, with its name.
class ShareViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ShareViewController(QWidget* parent = nullptr);

    AnimatedImageView* animatedImageView() const { return m_animatedImageView; }
    std::optional<Tobble> tobble;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    AnimatedImageView* m_animatedImageView;
    QLabel* m_nameLabel;
};
