#include "views/share/ShareViewController.h"

#include "core/Asset.h"
#include "core/Logger.h"
#include "core/TobbleDescriptions.h"
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"
#include "views/images/AnimatedImageView.h"
#include "views/kit/Appearance.h"
#include "views/kit/SkinToneSwatch.h"
#include "views/kit/Storyboard.h"
#include "views/kit/StoryboardSegue.h"
#include "views/main/AppViewController.h"
#include "views/main/MainStoryboard.h"
#include "views/share/SharingCollectionViewController.h"
#include "views/share/SkinToneRow.h"

#include <QLabel>

#include <utility>

namespace {
constexpr int largestAnimation = 320;
constexpr int smallestAnimation = 120;
constexpr int nameHeight = 28;
constexpr int margin = 16;
// The grid keeps at least two rows of services in view; the animation takes what is left.
constexpr int gridMinimumHeight = 50 + 2 * 85 + 12;
} // namespace

ShareViewController::ShareViewController(QWidget* parent)
    : ShareDelegateViewController(parent)
    , animatedImageView(new AnimatedImageView(Platform::imageLoader(), this))
    , menuView(new QWidget(this))
    , toneRow(new SkinToneRow(this))
    , m_nameLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("shareViewController"));
    setAccessibleName(tr("Share"));
    setAutoFillBackground(true);
    Appearance::follow(this, [this] {
        QPalette background = palette();
        background.setColor(QPalette::Window, Appearance::shared().colors().screen);
        background.setColor(QPalette::WindowText, Appearance::shared().colors().text);
        setPalette(background);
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
}

void ShareViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
    MainStoryboard::shared().performEmbedSegue(
        QLatin1StringView(embedSegue), QStringLiteral("sharingCollectionViewController"), *this, *menuView);
}

void ShareViewController::prepareForSegue(StoryboardSegue& segue, QObject*)
{
    auto* grid = qobject_cast<SharingCollectionViewController*>(segue.destination);
    if (!grid || segue.identifier != QLatin1StringView(embedSegue))
        return;
    sharingServiceViewController = grid;
    grid->tobble = tobble;
}

void ShareViewController::viewWillAppear(bool)
{
    if (tobble)
        toneRow->setVariants(tobbles().toneVariants(*tobble), *tobble);
    // Tab reaches the tones where they stand, between the animation and the services.
    QWidget* previous = animatedImageView;
    for (QWidget* swatch : toneRow->swatches())
        setTabOrder(std::exchange(previous, swatch), swatch);
    setNeedsLayout();
    setAnimatedImageCloud();
    registerSharingDelegates();
}

void ShareViewController::setAnimatedImageCloud()
{
    if (!tobble) {
        log().error([] { return QStringLiteral("problem with tobble or tobble assets"); });
        return;
    }
    m_description = TobbleDescriptions::of(*tobble);
    showName();
    animatedImageView->setAccessibleName(m_description);
    animatedImageView->setToolTip(m_description);
    animatedImageView->setPlaceholder(Asset(tobble->name(), placeholderImageConfig).image().value_or(QImage()));
    const QUrl address(Asset(tobble->name(), gridAnimationConfig).remoteURL());
    animatedImageView->setImageUrl(address);
    log().info([&] { return QStringLiteral("%1 set").arg(address.toString()); });
}

void ShareViewController::showVariant(const Tobble& variant)
{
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

// The animation square on top, as large as leaves the grid room, its name and its tones under it,
// the grid below; where the window is taller than all of it, the whole stands in the middle.
void ShareViewController::layoutSubviews()
{
    const int tones = toneRow->swatches().isEmpty() ? 0 : SkinToneRow::swatchSide;
    const int room = height() - gridMinimumHeight - nameHeight - tones - 2 * margin;
    const int side = qBound(smallestAnimation, qMin(room, width() - 2 * margin), largestAnimation);
    const int block = side + nameHeight + tones + margin / 2 + gridHeight(width());
    const int top = qMax(margin, (height() - block) / 2);
    animatedImageView->setGeometry((width() - side) / 2, top, side, side);
    m_nameLabel->setGeometry(0, top + side, width(), nameHeight);
    showName();
    toneRow->setGeometry(0, top + side + nameHeight, width(), tones);
    const int gridTop = top + side + nameHeight + tones + margin / 2;
    menuView->setGeometry(0, gridTop, width(), qMax(0, height() - gridTop));
}

// A description longer than the screen is wide (some languages say more) ends in "…"; the whole
// is the animation's tooltip and accessible name.
void ShareViewController::showName()
{
    const int room = qMax(0, m_nameLabel->width() - 2 * margin);
    m_nameLabel->setText(m_nameLabel->fontMetrics().elidedText(m_description, Qt::ElideRight, room));
}

// The height of the header and every row of services at that width.
int ShareViewController::gridHeight(int width)
{
    using Screen = AppViewController;
    const qreal usable = width - 2 * Screen::shareSectionInset + Screen::shareInteritemSpacing;
    const qsizetype perRow
        = qMax<qsizetype>(1, qsizetype(usable / (Screen::shareItemWidth + Screen::shareInteritemSpacing)));
    const qsizetype services = sharingManager().sharingServices().size();
    const qsizetype rows = (services + perRow - 1) / perRow;
    return int(Screen::shareHeaderHeight + qreal(rows) * Screen::shareItemHeight
        + qreal(qMax<qsizetype>(0, rows - 1)) * Screen::shareLineSpacing);
}
