#include "views/main/TobblesCollectionViewCell.h"

#include "core/AppEvents.h"
#include "core/Asset.h"
#include "core/Logger.h"
#include "platform/Platform.h"
#include "views/images/AnimatedImageView.h"
#include "views/images/PlaceholderImages.h"
#include "views/kit/DragGesture.h"
#include "views/kit/FavoritePin.h"
#include "views/kit/OverlayButton.h"
#include "views/main/SetMatte.h"
#include "views/share/TobbleDrag.h"

TobblesCollectionViewCell::TobblesCollectionViewCell(QWidget* parent)
    : CollectionViewCell(parent)
    , m_animatedImageView(new AnimatedImageView(Platform::imageLoader(), this))
    , m_button(new OverlayButton(this))
{
    m_animatedImageView->setObjectName(QStringLiteral("animatedImageView"));
    m_button->setObjectName(QStringLiteral("tobbleButton"));
    connect(m_button, &OverlayButton::clicked, this, &TobblesCollectionViewCell::buttonDidPress);
    connect(m_button, &OverlayButton::menuRequested, this, [this](QPoint position) {
        if (tobble)
            FavoritePin::popupMenu(*tobble, this, position);
    });
    connect(new DragGesture(*m_button), &DragGesture::started, this, [this] {
        m_button->setDown(false); // the drag's release picks nothing
        if (tobble)
            TobbleDrag::run(*tobble, *this, m_animatedImageView->placeholder());
    });
}

void TobblesCollectionViewCell::setAnimatedImageCloud()
{
    if (!tobble) {
        log().error([] { return QStringLiteral("problem with tobble or tobble assets"); });
        return;
    }
    m_button->setAccessibleName(tobble->localizedDescription);
    m_button->setAccessibleDescription(tobble->name());
    m_button->setToolTip(tobble->localizedDescription);
    // A cell given back the tobble it shows (a reload) keeps its placeholder; another tobble's
    // must not show while this one's comes.
    if (m_placeholderTobble != tobble->name()) {
        m_placeholderTobble = tobble->name();
        m_animatedImageView->setPlaceholder(QImage());
        m_placeholderKey.clear();
    }
    requestPlaceholder();
    m_animationAddress.clear();
    showAnimation();
}

// The small animation while the cell is at most its size in device pixels, the large one above,
// so that neither is ever scaled up; the large one has no matte, so the cell paints the set's.
AssetConfig TobblesCollectionViewCell::animationConfig() const
{
    const qreal pixels = qMax(width(), height()) * devicePixelRatioF();
    return pixels > smallAnimationSide ? largeGridAnimationConfig : gridAnimationConfig;
}

void TobblesCollectionViewCell::showAnimation()
{
    if (!tobble)
        return;
    const AssetConfig config = animationConfig();
    const QUrl address(Asset(tobble->name(), config).remoteURL());
    if (address == m_animationAddress)
        return;
    m_animationAddress = address;
    m_animatedImageView->setBackdrop(
        config.type == AssetConfig::Type::alpha ? SetMatte::forTobble(tobble->name()) : QColor());
    m_animatedImageView->setImageUrl(address);
    log().info([&] { return QStringLiteral("%1 set").arg(address.toString()); });
}

void TobblesCollectionViewCell::buttonDidPress()
{
    log().warning([&] { return tobble ? tobble->name() : QStringLiteral("nil"); });
    if (tobble)
        log().warning([&] { return Asset(tobble->name(), animationConfig()).remoteURL(); });
    if (tobble)
        AppEvents::publishTobbleSelected(*tobble);
}

void TobblesCollectionViewCell::takeFocus()
{
    m_button->setFocus(Qt::TabFocusReason);
}

void TobblesCollectionViewCell::resizeEvent(QResizeEvent*)
{
    m_animatedImageView->setGeometry(rect());
    m_button->setGeometry(rect());
    requestPlaceholder();
    if (testAttribute(Qt::WA_Resized))
        showAnimation();
}

void TobblesCollectionViewCell::showEvent(QShowEvent*)
{
    requestPlaceholder();
}

// Asked for again whenever the cell shows another tobble or changes size, once the grid has
// given it one; an answer for an earlier request is dropped. A cell on a page not shown (another
// tab's) asks when it appears, so that the pages in sight are not kept waiting at launch.
void TobblesCollectionViewCell::requestPlaceholder()
{
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (!tobble || !testAttribute(Qt::WA_Resized) || pixels.isEmpty() || !isVisible())
        return;
    const QString key = PlaceholderImages::key(tobble->name(), pixels);
    if (key == m_placeholderKey)
        return;
    m_placeholderKey = key;
    const bool inSight = parentWidget() && parentWidget()->rect().intersects(geometry());
    PlaceholderImages::shared().request(tobble->name(), pixels, inSight, this, [this, key](const QImage& image) {
        if (key == m_placeholderKey)
            m_animatedImageView->setPlaceholder(image);
    });
}
