#pragma once

#include "core/Memoize.h"
#include "core/Tobble.h"
#include "views/main/TabBarDelegate.h"
#include "views/share/ShareDelegateViewController.h"

#include <QPointer>

#include <optional>

class DesignableView;
class LayoutConstraint;
class BarButtonItem;
class SkinToneBarButton;
class OverlayButton;
class TabBar;
class TintView;
class QAbstractAnimation;
class SharingCollectionViewController;

// The main screen: the pages of the catalog above the tab bar, the logo and two bar buttons in
// the navigation bar, and the share panel that slides up over a dimming tint when a tobble is
// shared inline. A tapped tobble opens its share screen unless the panel is configured inline.
// It answers the sharing manager as the share screen does.
class AppViewController : public ShareDelegateViewController, public TabBarDelegate
{
    Q_OBJECT
public:
    static constexpr qreal shareItemWidth = 58;
    static constexpr qreal shareItemHeight = 85;
    static constexpr qreal shareInteritemSpacing = 14;
    static constexpr qreal shareLineSpacing = 12;
    static constexpr qreal shareSectionInset = 7;
    static constexpr qreal shareHeaderHeight = 50;
    static constexpr qreal shareMenuBottomPadding = 6;
    static constexpr qreal shareMenuBaseHeight = shareHeaderHeight + shareItemHeight + shareMenuBottomPadding;
    static constexpr auto statusBarColor = "393435";
    static constexpr bool inlineShareMenu = false;
    static constexpr int tabBarHeight = 56;
    static constexpr int openMs = 300;
    static constexpr int closeMs = 300;
    static constexpr int tintShowMs = 330;
    static constexpr int tintHideMs = 450;
    static constexpr auto embedSegue = "EmbedSocialSelectorSegue";

    explicit AppViewController(QWidget* parent = nullptr);
    ~AppViewController() override;

    QPointer<DesignableView> menuView;
    QPointer<TabBar> tabBar;
    QPointer<OverlayButton> tintViewButton;
    QPointer<TintView> tintView;
    QPointer<BarButtonItem> gearButton;
    QPointer<SkinToneBarButton> tonesButton;
    QPointer<LayoutConstraint> menuViewContraintBottom;
    qreal menuViewContraintBottomOpenConstant = 0;
    qreal menuViewContraintBottomClosedConstant = 0;
    QPointer<LayoutConstraint> menuViewContraintHeight;
    QPointer<LayoutConstraint> tabBarConstraintBottom;
    QPointer<QWidget> tobblesCollectionContainerView;
    QPointer<SharingCollectionViewController> sharingServiceViewController;
    bool menuOpen = true;
    bool subviewPushed = false;
    bool contraintsDidSet = false;
    std::optional<qreal> shareMenuHeight;
    Memoize<qreal> bottomGutter;
    Memoize<qreal> tabBarVerticalOffset;

    qreal computeShareMenuHeight();
    void setMenuConstraints();
    void closeMenuWithoutAnimation();
    void openMenu();
    void closeMenu();
    void showTintView();
    void hideTintView();
    void handleSelectedTobble(const Tobble& tobble);
    void presentOptionsView();
    void presentTonesView();
    void presentSharingView(const Tobble& tobble);
    void gearButtonDidClick();
    void tonesButtonDidClick();
    void registerSharingDelegates();
    void prepareForSegue(StoryboardSegue& segue, QObject* sender) override;
    // Shares, then closes the inline panel.
    QCoro::Task<> didSelectSharingService(SharingService service, Tobble tobble) override;
    void addStatusBarBackground(const QColor& color);
    void recordReviewWorthyAction();
    // The animations scheduled and running; tests wait for none.
    bool isAnimating() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void layoutSubviews() override;
    void viewDidLayoutSubviews() override;

private:
    template <typename Screen>
    Screen* pushScene(const QString& identifier, const QString& failure);
    void push(ViewController* screen);
    void placeMenuView();
    void buildViews();
    void run(QAbstractAnimation* animation, std::function<void()> completion);
    void schedule(std::function<void()> step);

    QPointer<QWidget> m_statusBarBackground;
    int m_pendingAnimations = 0;
};
