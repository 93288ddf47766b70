#pragma once

#include "core/Tobble.h"
#include "views/share/ShareDelegateViewController.h"

#include <QPointer>

#include <optional>

class AnimatedImageView;
class QLabel;
class SharingCollectionViewController;

// The screen of one tobble, pushed when it is tapped: its animation large, and below it the grid
// of the services it can be sent to.
class ShareViewController : public ShareDelegateViewController
{
    Q_OBJECT
public:
    static constexpr auto embedSegue = "EmbedSharingSelectorSegue";

    explicit ShareViewController(QWidget* parent = nullptr);

    QPointer<AnimatedImageView> animatedImageView;
    QPointer<QWidget> menuView;
    QPointer<SharingCollectionViewController> sharingServiceViewController;
    std::optional<Tobble> tobble; // set before the screen is pushed

    void setAnimatedImageCloud();
    void registerSharingDelegates();
    void prepareForSegue(StoryboardSegue& segue, QObject* sender) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void layoutSubviews() override;

private:
    static int gridHeight(int width);

    QLabel* m_nameLabel;
};
