#pragma once

#include "core/Tobble.h"
#include "views/share/ShareDelegateViewController.h"

#include <QPointer>

#include <optional>

class AnimatedImageView;
class DesignableButton;
class QLabel;
class SharingCollectionViewController;
class SkinToneRow;

// The screen of one tobble, pushed when it is tapped: its animation large, its skin tones (for a
// design with tones) to send another, and below them the grid of the services it can be sent to.
class ShareViewController : public ShareDelegateViewController
{
    Q_OBJECT
public:
    static constexpr auto embedSegue = "EmbedSharingSelectorSegue";

    explicit ShareViewController(QWidget* parent = nullptr);

    QPointer<AnimatedImageView> animatedImageView;
    QPointer<QWidget> menuView;
    QPointer<SharingCollectionViewController> sharingServiceViewController;
    QPointer<SkinToneRow> toneRow;
    std::optional<Tobble> tobble; // set before the screen is pushed

    void setAnimatedImageCloud();
    // Shows and sends that variant instead; the stored skin tone stays.
    void showVariant(const Tobble& variant);
    void registerSharingDelegates();
    void prepareForSegue(StoryboardSegue& segue, QObject* sender) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void layoutSubviews() override;

private:
    static int gridHeight(int width);
    void showName();
    void showPin();

    QLabel* m_nameLabel;
    QString m_description; // the tobble's, in the person's language
    DesignableButton* m_pinButton;
};
