/*
 * The screen of one tobble. Its constructor builds the animation view, name label, pin button,
 * skin-tone row and an empty menu view that the embed segue fills with the services grid. Each
 * appearance fills the tones, tab order and image, then makes this screen the sharing manager's
 * delegate and the grid's delegate. prepareForSegue and showVariant keep the grid's tobble equal
 * to the screen's. layoutSubviews sizes the animation square from the room the grid needs, using
 * gridHeight.
 */
#include "views/share/ShareViewController.h"

#include "core/Asset.h"
#include "core/Logger.h"
#include "core/TobbleDescriptions.h"
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"
#include "views/images/AnimatedImageView.h"
#include "views/kit/Appearance.h"
#include "views/kit/DesignableButton.h"
#include "views/kit/DragGesture.h"
#include "views/kit/FavoritePin.h"
#include "views/kit/Layer.h"
#include "views/kit/SkinToneSwatch.h"
#include "views/kit/Storyboard.h"
#include "views/kit/StoryboardSegue.h"
#include "views/main/AppViewController.h"
#include "views/main/MainStoryboard.h"
#include "views/share/SharingCollectionViewController.h"
#include "views/share/SkinToneRow.h"
#include "views/share/TobbleDrag.h"

#include <QLabel>

#include <utility>

namespace {
// Bounds in pixels for the animation's side; layoutSubviews clamps into them.
constexpr int largestAnimation = 320;
constexpr int smallestAnimation = 120;
constexpr int nameHeight = 28;
constexpr int margin = 16;
constexpr int pinHeight = 40; // a touch target, with room around the button
constexpr QSize pinButtonSize {180, 34};
// The grid keeps at least two rows of services in view; the animation takes what is left.
constexpr int gridMinimumHeight = 50 + 2 * 85 + 12;
} // namespace

ShareViewController::ShareViewController(QWidget* parent)
    : ShareDelegateViewController(parent)
    , animatedImageView(new AnimatedImageView(Platform::imageLoader(), this))
    , menuView(new QWidget(this))
    , toneRow(new SkinToneRow(this))
    , m_nameLabel(new QLabel(this))
    , m_pinButton(new DesignableButton(this))
{
    setObjectName(QStringLiteral("shareViewController"));
    setAccessibleName(tr("Share"));
    setAutoFillBackground(true);
    Appearance::follow(this, [this] {
        const SchemeColors& colors = Appearance::shared().colors();
        QPalette background = palette();
        background.setColor(QPalette::Window, colors.screen);
        background.setColor(QPalette::WindowText, colors.text);
        setPalette(background);
        Layer::of(*m_pinButton).setBorderColor(colors.text);
        QPalette pinText = m_pinButton->palette();
        pinText.setColor(QPalette::ButtonText, colors.text);
        m_pinButton->setPalette(pinText);
    });
    animatedImageView->setObjectName(QStringLiteral("animatedImageView"));
    animatedImageView->setFocusPolicy(Qt::TabFocus); // a screen reader reaches its description
    menuView->setObjectName(QStringLiteral("menuView"));
    m_nameLabel->setObjectName(QStringLiteral("tobbleNameLabel"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_nameLabel->font();
    font.setPixelSize(18);
    m_nameLabel->setFont(font);
    connect(toneRow, &SkinToneRow::variantChosen, this, &ShareViewController::showVariant);
    m_pinButton->setObjectName(QStringLiteral("pinButton"));
    m_pinButton->setFocusPolicy(Qt::StrongFocus);
    Layer& pinLayer = Layer::of(*m_pinButton);
    // Half the height makes the ends fully round: 34 high gives a radius of 17.
    pinLayer.setCornerRadius(pinButtonSize.height() / 2.0);
    pinLayer.setBorderWidth(1);
    // A press or a drag before a tobble is set does nothing. Toggling changes the favourites, and
    // favoritesChanged then relabels the button through showPin.
    connect(m_pinButton, &QPushButton::clicked, this, [this] {
        if (tobble)
            FavoritePin::toggle(*tobble);
    });
    connect(&tobbles(), &Tobbles::favoritesChanged, this, &ShareViewController::showPin);
    connect(new DragGesture(*animatedImageView), &DragGesture::started, this, [this] {
        if (tobble)
            TobbleDrag::run(*tobble, *animatedImageView, animatedImageView->placeholder());
    });
}

void ShareViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
    // prepareForSegue picks the grid out of this segue by its identifier.
    MainStoryboard::shared().performEmbedSegue(
        QLatin1StringView(embedSegue), QStringLiteral("sharingCollectionViewController"), *this, *menuView);
}

void ShareViewController::prepareForSegue(StoryboardSegue& segue, QObject*)
{
    // Other segues, or a destination that is not the services grid, are ignored. The grid gets the
    // tobble the screen holds at this moment, so the tobble must be set before the screen loads.
    auto* grid = qobject_cast<SharingCollectionViewController*>(segue.destination);
    if (!grid || segue.identifier != QLatin1StringView(embedSegue))
        return;
    sharingServiceViewController = grid;
    grid->tobble = tobble;
}

void ShareViewController::viewWillAppear(bool)
{
    // Variants are set before the tab order so that swatches() lists this tobble's swatches.
    if (tobble)
        toneRow->setVariants(tobbles().toneVariants(*tobble), *tobble);
    // Tab reaches the pin button and the tones where they stand, between the animation and the services.
    setTabOrder(animatedImageView, m_pinButton);
    QWidget* previous = m_pinButton;
    for (QWidget* swatch : toneRow->swatches())
        setTabOrder(std::exchange(previous, swatch), swatch);
    setNeedsLayout();
    setAnimatedImageCloud();
    // Done on every appearance, so coming back to this screen makes it the delegate again.
    registerSharingDelegates();
}

void ShareViewController::setAnimatedImageCloud()
{
    // Without a tobble the screen keeps what it showed and only logs.
    if (!tobble) {
        log().error([] { return QStringLiteral("problem with tobble or tobble assets"); });
        return;
    }
    m_description = TobbleDescriptions::of(*tobble);
    showName();
    showPin();
    animatedImageView->setAccessibleName(m_description);
    animatedImageView->setToolTip(m_description);
    // A placeholder that cannot be read becomes an empty image, replacing the previous tobble's.
    animatedImageView->setPlaceholder(Asset(tobble->name(), placeholderImageConfig).image().value_or(QImage()));
    const QUrl address(Asset(tobble->name(), gridAnimationConfig).remoteURL());
    animatedImageView->setImageUrl(address);
    log().info([&] { return QStringLiteral("%1 set").arg(address.toString()); });
}

// The button names what a press does now, for the eye and for a screen reader alike.
void ShareViewController::showPin()
{
    if (!tobble)
        return;
    const QString text = FavoritePin::actionText(*tobble);
    m_pinButton->setText(text);
    m_pinButton->setAccessibleName(text);
}

void ShareViewController::showVariant(const Tobble& variant)
{
    // Both the screen and the grid take the variant, so the next tap on a service sends what is
    // shown.
    tobble = variant;
    if (sharingServiceViewController)
        sharingServiceViewController->tobble = variant;
    setAnimatedImageCloud();
}

void ShareViewController::registerSharingDelegates()
{
    registerAsSharingDelegate();
    if (sharingServiceViewController)
        sharingServiceViewController->delegate.set(this);
}

// The animation square on top, as large as leaves the grid room, its name, its pin button and its
// tones under it, the grid below; where the window is taller than all of it, the whole stands in the middle.
void ShareViewController::layoutSubviews()
{
    // The tone row takes height only when the tobble has swatches.
    const int tones = toneRow->swatches().isEmpty() ? 0 : SkinToneRow::swatchSide;
    const int labels = nameHeight + pinHeight;
    // With height 800, width 400 and no tones: gridMinimumHeight 232, labels 68, room
    // 800-232-68-32 = 468. The side is the lesser of 468 and 368, clamped to 120..320, so 320. At
    // height 500 the room is 168, so the side is 168. A negative room still gives 120.
    const int room = height() - gridMinimumHeight - labels - tones - 2 * margin;
    const int side = qBound(smallestAnimation, qMin(room, width() - 2 * margin), largestAnimation);
    const int block = side + labels + tones + margin / 2 + gridHeight(width());
    // The block uses the grid's real height at this width. It is centred, but its top never rises
    // above the margin.
    const int top = qMax(margin, (height() - block) / 2);
    animatedImageView->setGeometry((width() - side) / 2, top, side, side);
    m_nameLabel->setGeometry(0, top + side, width(), nameHeight);
    // Elided again because the label's width may just have changed.
    showName();
    const QPoint pinAt(
        (width() - pinButtonSize.width()) / 2, top + side + nameHeight + (pinHeight - pinButtonSize.height()) / 2);
    m_pinButton->setGeometry(QRect(pinAt, pinButtonSize));
    toneRow->setGeometry(0, top + side + labels, width(), tones);
    const int gridTop = top + side + labels + tones + margin / 2;
    // The grid gets everything down to the bottom, never a negative height.
    menuView->setGeometry(0, gridTop, width(), qMax(0, height() - gridTop));
}

// A description longer than the screen is wide (some languages say more) ends in "…"; the whole
// is the animation's tooltip and accessible name.
void ShareViewController::showName()
{
    // No room elides the whole text.
    const int room = qMax(0, m_nameLabel->width() - 2 * margin);
    m_nameLabel->setText(m_nameLabel->fontMetrics().elidedText(m_description, Qt::ElideRight, room));
}

// The height of the header and every row of services at that width.
int ShareViewController::gridHeight(int width)
{
    using Screen = AppViewController;
    // One spacing is added because n items have only n-1 gaps. For example, items 80 wide, spacing
    // 10 and insets 10 at width 400 give usable 390, so 390 / 90 = 4 per row. At least one per row
    // even when nothing fits.
    const qreal usable = width - 2 * Screen::shareSectionInset + Screen::shareInteritemSpacing;
    const qsizetype perRow
        = qMax<qsizetype>(1, qsizetype(usable / (Screen::shareItemWidth + Screen::shareInteritemSpacing)));
    const qsizetype services = sharingManager().sharingServices().size();
    // Ceiling division: 7 services at 4 per row give 2 rows. No services give 0 rows, leaving only
    // the header's height.
    const qsizetype rows = (services + perRow - 1) / perRow;
    // Line spacing comes only between rows: rows - 1 of it.
    return int(Screen::shareHeaderHeight + qreal(rows) * Screen::shareItemHeight
        + qreal(qMax<qsizetype>(0, rows - 1)) * Screen::shareLineSpacing);
}
