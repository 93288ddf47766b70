/*
 * Builds the main screen. The tab bar controller scene is embedded in a container above a tab bar,
 * a TintView covers everything, and a share panel (menuView) holds the embedded sharing collection
 * scene. Layout passes place these by hand, and placeMenuView turns the panel's bottom and height
 * constraint constants into geometry, so animating those constants slides the panel. Opening and
 * closing the panel and tint are deferred through schedule and run, which count pending work for
 * isAnimating. Bar buttons and tobble taps build options, skin tone or share screens from the
 * "Main" board and push them on the navigation controller.
 */
#include "views/main/AppViewController.h"

#include "core/ActiveTab.h"
#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "sharing/SharingManager.h"
#include "views/kit/Appearance.h"
#include "views/kit/BarButtonItem.h"
#include "views/kit/ColorFromHex.h"
#include "views/kit/DesignableView.h"
#include "views/kit/Layer.h"
#include "views/kit/LayoutConstraint.h"
#include "views/kit/NavigationController.h"
#include "views/kit/NavigationItem.h"
#include "views/kit/OverlayButton.h"
#include "views/kit/Storyboard.h"
#include "views/kit/StoryboardSegue.h"
#include "views/kit/TintView.h"
#include "views/main/GridZoomButton.h"
#include "views/main/MainStoryboard.h"
#include "views/main/SkinToneBarButton.h"
#include "views/main/TabBar.h"
#include "views/options/OptionsViewController.h"
#include "views/options/SkinToneViewController.h"
#include "views/share/ShareViewController.h"
#include "views/share/SharingCollectionViewController.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

#include <cmath>

namespace {
constexpr float openShadowOpacity = 0.5F;

// Only an end value is set; Qt starts the animation from the property's current value when it
// starts.
QPropertyAnimation* animation(
    QObject* target, const char* property, const QVariant& to, int ms, const QEasingCurve& curve)
{
    auto* step = new QPropertyAnimation(target, property);
    step->setDuration(Appearance::shared().reducesMotion() ? 0 : ms); // the panel cuts to its end
    step->setEndValue(to);
    step->setEasingCurve(curve);
    return step;
}
} // namespace

AppViewController::AppViewController(QWidget* parent)
    : ShareDelegateViewController(parent)
{
    setObjectName(QStringLiteral("appViewController"));
    // Qt reports no safe areas: desktops and Linux phone shells keep windows clear of their bars.
    bottomGutter.compute = [] { return 0.0; };
    tabBarVerticalOffset.compute = [] { return 0.0; };
}

AppViewController::~AppViewController() = default;

void AppViewController::buildViews()
{
    tobblesCollectionContainerView = new QWidget(this);
    tobblesCollectionContainerView->setObjectName(QStringLiteral("tobblesCollectionContainerView"));
    // The container's layout holds the tab bar controller scene. prepareForSegue keeps nothing for
    // this segue.
    MainStoryboard::shared().performEmbedSegue(QStringLiteral("EmbedTabBarControllerSegue"),
        QStringLiteral("tabBarController"), *this, *tobblesCollectionContainerView);

    tabBar = new TabBar;
    tabBar->setFixedHeight(tabBarHeight);
    tabBar->setParent(this); // builds its buttons
    // This constant is how far the tab bar's bottom sits above the screen's bottom; layoutSubviews
    // subtracts it.
    tabBarConstraintBottom = new LayoutConstraint(0, this);

    tintView = new TintView(this);
    tintViewButton = tintView->button();

    menuView = new DesignableView(this);
    menuView->setObjectName(QStringLiteral("menuView"));
    Appearance::follow(
        menuView, [this] { Layer::of(*menuView).setBackgroundColor(Appearance::shared().colors().card); });
    Layer::of(*menuView).setCornerRadius(12);
    Layer::of(*menuView).setShadowRadius(8);
    // Only this segue's identifier matches embedSegue, so prepareForSegue stores its grid as
    // sharingServiceViewController.
    MainStoryboard::shared().performEmbedSegue(
        QLatin1StringView(embedSegue), QStringLiteral("sharingCollectionViewController"), *this, *menuView);
    // The panel starts closed: its services are laid out when it first opens, not at launch.
    menuView->hide();
    menuViewContraintBottom = new LayoutConstraint(0, this);
    // The height starts at the base 50 + 85 + 6 = 141; setMenuConstraints replaces it with the
    // computed height.
    menuViewContraintHeight = new LayoutConstraint(shareMenuBaseHeight, this);
    // Each change of either constant, including every animation frame, re-places the panel
    // directly without a full layout pass.
    for (LayoutConstraint* constraint : {menuViewContraintBottom.get(), menuViewContraintHeight.get()})
        connect(constraint, &LayoutConstraint::constantChanged, this, &AppViewController::placeMenuView);
    // Moving the tab bar also resizes the catalog container, so it needs a whole layout pass.
    connect(tabBarConstraintBottom, &LayoutConstraint::constantChanged, this, [this] { setNeedsLayout(); });

    tonesButton = new SkinToneBarButton;
    tonesButton->setObjectName(QStringLiteral("tonesButton"));
    gearButton = new BarButtonItem(QStringLiteral("bar-button-gear"), tr("Options"));
    gearButton->setObjectName(QStringLiteral("gearButton"));
    connect(gearButton, &BarButtonItem::clicked, this, &AppViewController::gearButtonDidClick);
    connect(tonesButton, &BarButtonItem::clicked, this, &AppViewController::tonesButtonDidClick);
    navigationItem().setLeftBarButtonItems({tonesButton});
    auto* zoomButton = new GridZoomButton;
    navigationItem().setRightBarButtonItems({zoomButton, gearButton});
}

void AppViewController::viewDidLoad()
{
    buildViews();
    // closeMenu only schedules its animation, so menuOpen is still true when hideTintView checks
    // it.
    AppEvents::subscribe(&AppEvents::closeShareMenu, this, [this] {
        closeMenu();
        hideTintView();
    });
    AppEvents::subscribe(
        &AppEvents::tobbleSelected, this, [this](const Tobble& tobble) { handleSelectedTobble(tobble); });
    AppEvents::subscribe(&AppEvents::skinToneChanged, this, [this](int option) { tonesButton->setOption(option); });
    tintView->hide();
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
}

void AppViewController::viewWillAppear(bool)
{
    // Each time the screen appears, it returns to the last tab and the stored skin tone.
    setActiveTab(int(DataStore::shared().previousTab()));
    tonesButton->setOption(DataStore::shared().skinTone());
    registerSharingDelegates();
    // The status bar background is parented to the navigation controller, so it is added only when
    // one exists.
    if (navigationController())
        addStatusBarBackground(colorFromHex(QString::fromLatin1(statusBarColor)));
}

void AppViewController::layoutSubviews()
{
    // For example, a height of 800 with constant 0 gives tabTop = 800 − 56 = 744.
    const int tabTop = height() - tabBarHeight - int(tabBarConstraintBottom->constant());
    tobblesCollectionContainerView->setGeometry(0, 0, width(), tabTop);
    tabBar->setGeometry(0, tabTop, width(), tabBarHeight);
    tintView->setGeometry(rect());
    placeMenuView();
}

void AppViewController::viewDidLayoutSubviews()
{
    // Runs after every layout pass. menuOpen starts true, so the first pass snaps the panel to its
    // closed place and hides it and the tint.
    setMenuConstraints();
    closeMenuWithoutAnimation();
    recordReviewWorthyAction();
}

// The bottom constraint is the distance of the panel's bottom edge below the screen's: the panel's
// height when closed, the bottom inset when open.
void AppViewController::placeMenuView()
{
    // Example: on an 800 px screen, a 141 px panel with bottom constant 141 (closed) spans 800 to
    // 941, just below the screen; with constant 0 it spans 659 to 800. The panel is raised so it
    // stays above the tint.
    const qreal panelHeight = menuViewContraintHeight->constant();
    const qreal bottom = height() + menuViewContraintBottom->constant();
    menuView->setGeometry(0, int(std::lround(bottom - panelHeight)), width(), int(std::lround(panelHeight)));
    menuView->raise();
}

qreal AppViewController::computeShareMenuHeight()
{
    // Computed once and cached, so the panel keeps the first width's height even if the width
    // changes later.
    if (!shareMenuHeight) {
        const qsizetype services = sharingManager().sharingServices().size();
        const qreal width = menuView->width();
        // A 390 px wide panel fits 390 / (14 + 58) = 5.4, truncated to 5 per row; a width under 72
        // still gets one per row.
        const qsizetype perRow = qMax<qsizetype>(1, qsizetype(width / (shareInteritemSpacing + shareItemWidth)));
        // This is rows rounded up, with at least one row. For example, 12 services at 5 per row
        // give 11 / 5 + 1 = 3 rows and a height of 141 + 2 × 85 = 311 plus the gutter. 0 services
        // give 1 row.
        const qsizetype rows = qMax<qsizetype>(0, services - 1) / perRow + 1;
        shareMenuHeight = shareMenuBaseHeight + qreal(rows - 1) * shareItemHeight + bottomGutter.get();
    }
    return *shareMenuHeight;
}

void AppViewController::setMenuConstraints()
{
    // Runs once. It is also skipped for good once a screen has been pushed, since pushScene sets
    // subviewPushed.
    if (subviewPushed || contraintsDidSet)
        return;
    menuViewContraintHeight->setConstant(computeShareMenuHeight());
    // The closed constant is the panel's height plus the gutter, putting the panel wholly below
    // the screen's bottom edge.
    menuViewContraintBottomClosedConstant = computeShareMenuHeight() + bottomGutter.get();
    menuViewContraintBottomOpenConstant = menuViewContraintBottomOpenConstant + bottomGutter.get();
    tabBarConstraintBottom->setConstant(tabBarConstraintBottom->constant() + tabBarVerticalOffset.get());
    contraintsDidSet = true;
}

void AppViewController::closeMenuWithoutAnimation()
{
    if (!menuOpen)
        return;
    // The panel is moved straight to the closed constant, with no animation.
    menuViewContraintBottom->setConstant(menuViewContraintBottomClosedConstant);
    tintView->hide();
    tintView->setAlpha(0);
    Layer::of(*menuView).setShadowOpacity(0);
    tobblesCollectionContainerView->setEnabled(true);
    menuView->hide(); // nothing below the bottom edge takes keyboard focus
    menuOpen = false;
}

void AppViewController::openMenu()
{
    // menuOpen turns true only when the slide finishes, so until then closeMenu and hideTintView
    // return at once.
    if (menuOpen)
        return;
    schedule([this] {
        menuView->show();
        auto* group = new QParallelAnimationGroup;
        group->addAnimation(animation(
            menuViewContraintBottom, "constant", menuViewContraintBottomOpenConstant, openMs, QEasingCurve::OutQuad));
        group->addAnimation(
            animation(&Layer::of(*menuView), "shadowOpacity", openShadowOpacity, openMs, QEasingCurve::OutQuad));
        // run parents, counts and frees the group; menuOpen is set once both parallel animations
        // end.
        run(group, [this] { menuOpen = true; });
    });
}

void AppViewController::closeMenu()
{
    if (!menuOpen)
        return;
    schedule([this] {
        auto* group = new QParallelAnimationGroup;
        group->addAnimation(animation(menuViewContraintBottom, "constant", menuViewContraintBottomClosedConstant,
            closeMs, QEasingCurve::InOutQuad));
        group->addAnimation(animation(&Layer::of(*menuView), "shadowOpacity", 0.0F, closeMs, QEasingCurve::InOutQuad));
        run(group, [this] {
            menuOpen = false;
            // The panel is hidden only after it has slid out of sight.
            menuView->hide();
        });
    });
}

void AppViewController::showTintView()
{
    // In handleSelectedTobble, openMenu has only scheduled its work, so menuOpen is still false
    // here and the tint shows.
    if (menuOpen)
        return;
    // Disabling the catalog stops input from reaching it while the tint covers it.
    tobblesCollectionContainerView->setEnabled(false);
    tintView->setEnabled(true);
    schedule([this] {
        tintView->show();
        // Raise order matters: the tint goes above the catalog and tab bar, then the panel above
        // the tint.
        tintView->raise();
        menuView->raise();
        run(animation(tintView, "alpha", 1.0, tintShowMs, QEasingCurve::InOutQuad), [this] { tintView->show(); });
    });
}

void AppViewController::hideTintView()
{
    if (!menuOpen)
        return;
    tobblesCollectionContainerView->setEnabled(true);
    tintView->setEnabled(false);
    schedule([this] {
        // The tint is hidden only once its alpha has faded to 0.
        run(animation(tintView, "alpha", 0.0, tintHideMs, QEasingCurve::InOutQuad), [this] { tintView->hide(); });
    });
}

void AppViewController::handleSelectedTobble(const Tobble& tobble)
{
    // Inline mode hands the tobble to the panel's grid and opens the panel and tint; otherwise a
    // full share screen is pushed.
    if (inlineShareMenu) {
        if (sharingServiceViewController)
            sharingServiceViewController->tobble = tobble;
        openMenu();
        showTintView();
        return;
    }
    presentSharingView(tobble);
}

template <typename Screen>
Screen* AppViewController::pushScene(const QString& identifier, const QString& failure)
{
    // A missing board leaves made null, which is logged as the failure.
    Storyboard* board = MainStoryboard::named(QStringLiteral("Main"));
    std::unique_ptr<ViewController> made = board ? board->instantiateViewController(identifier) : nullptr;
    // A screen of another type also fails the cast; made then deletes it on return.
    auto* screen = dynamic_cast<Screen*>(made.get());
    if (!screen) {
        log().error([&] { return failure; });
        return nullptr;
    }
    // Once set, this is never cleared here, and it keeps setMenuConstraints from running again.
    subviewPushed = true;
    static_cast<void>(made.release()); // the caller's navigation stack parents it
    return screen;
}

void AppViewController::presentOptionsView()
{
    if (auto* screen = pushScene<OptionsViewController>(
            QStringLiteral("optionsViewController"), QStringLiteral("Error creating optionsViewController")))
        push(screen);
}

void AppViewController::presentTonesView()
{
    if (auto* screen = pushScene<SkinToneViewController>(
            QStringLiteral("skinToneViewController"), QStringLiteral("Error creating skinToneViewController")))
        push(screen);
}

void AppViewController::presentSharingView(const Tobble& tobble)
{
    if (auto* screen = pushScene<ShareViewController>(
            QStringLiteral("shareFullscreenViewController"), QStringLiteral("Error creating shareViewController"))) {
        // The tobble is set before the push, so it is in place before the screen loads.
        screen->tobble = tobble;
        push(screen);
    }
}

void AppViewController::gearButtonDidClick()
{
    presentOptionsView();
}

void AppViewController::tonesButtonDidClick()
{
    presentTonesView();
}

void AppViewController::registerSharingDelegates()
{
    tabBar->delegate = this;
    registerAsSharingDelegate();
    if (sharingServiceViewController)
        sharingServiceViewController->delegate.set(this);
}

void AppViewController::prepareForSegue(StoryboardSegue& segue, QObject*)
{
    // Only the share grid from the embedSegue is kept; other embeds are ignored.
    if (auto* grid = qobject_cast<SharingCollectionViewController*>(segue.destination);
        grid && segue.identifier == QLatin1StringView(embedSegue))
        sharingServiceViewController = grid;
}

QCoro::Task<> AppViewController::didSelectSharingService(SharingService service, Tobble tobble)
{
    // The screen may be destroyed while the share is awaited; the QPointer then turns null and
    // nothing touches members.
    QPointer<AppViewController> self(this);
    co_await ShareDelegateViewController::didSelectSharingService(service, std::move(tobble));
    if (!self)
        co_return;
    closeMenu();
    hideTintView();
}

void AppViewController::addStatusBarBackground(const QColor& color)
{
    NavigationController* navigation = navigationController();
    // The background is created once and recoloured on later calls.
    if (!m_statusBarBackground) {
        m_statusBarBackground = new QWidget(navigation);
        m_statusBarBackground->setObjectName(QStringLiteral("statusBarBackground"));
        m_statusBarBackground->setAutoFillBackground(true);
    }
    QPalette palette = m_statusBarBackground->palette();
    palette.setColor(QPalette::Window, color);
    m_statusBarBackground->setPalette(palette);
    m_statusBarBackground->setGeometry(QRect()); // a window on Linux has no status bar above it
}

void AppViewController::recordReviewWorthyAction()
{
    DataStore::shared().recordReviewWorthyAction();
}

bool AppViewController::isAnimating() const
{
    return m_pendingAnimations > 0;
}

void AppViewController::push(ViewController* screen)
{
    NavigationController* navigation = navigationController();
    if (!navigation) {
        // No navigation stack means nothing owns the screen, so it is deleted.
        delete screen;
        return;
    }
    navigation->pushViewController(screen, true);
}

void AppViewController::run(QAbstractAnimation* animation, std::function<void()> completion)
{
    // The count rises before the start and falls only after completion has run, so isAnimating
    // stays true through the completion.
    ++m_pendingAnimations;
    animation->setParent(this);
    connect(animation, &QAbstractAnimation::finished, this, [this, completion = std::move(completion)] {
        completion();
        --m_pendingAnimations;
    });
    // The animation deletes itself when stopped; parenting to this frees it if the screen goes
    // first.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AppViewController::schedule(std::function<void()> step)
{
    ++m_pendingAnimations;
    // The count drops before step runs; any run inside step has already raised it, so the count
    // stays above zero between the two. The timer is bound to this, so step never runs after the
    // screen is destroyed.
    QTimer::singleShot(0, this, [this, step = std::move(step)] {
        --m_pendingAnimations;
        step();
    });
}
