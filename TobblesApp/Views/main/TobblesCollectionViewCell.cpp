#include "views/main/TobblesCollectionViewCell.h"

#include "core/AppEvents.h"
#include "core/Asset.h"
#include "core/Logger.h"
#include "core/TobbleDescriptions.h"
#include "platform/Platform.h"
#include "views/images/AnimatedImageView.h"
#include "views/images/PlaceholderImages.h"
#include "views/kit/Appearance.h"
#include "views/kit/DragGesture.h"
#include "views/kit/FavoritePin.h"
#include "views/kit/OverlayButton.h"
#include "views/main/SetMatte.h"
#include "views/share/TobbleDrag.h"

#include <QEvent>

TobblesCollectionViewCell::TobblesCollectionViewCell(QWidget* parent)
    : CollectionViewCell(parent)
    , m_animatedImageView(new AnimatedImageView(Platform::imageLoader(), this))
    , m_button(new OverlayButton(this))
{
    m_animatedImageView->setObjectName(QStringLiteral("animatedImageView"));
    m_button->setObjectName(QStringLiteral("tobbleButton"));
    connect(m_button, &OverlayButton::clicked, this, &TobblesCollectionViewCell::buttonDidPress);
    m_button->installEventFilter(this);
    connect(&Appearance::shared(), &Appearance::motionChanged, this, &TobblesCollectionViewCell::showAnimation);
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
    const QString description = TobbleDescriptions::of(*tobble);
    m_button->setAccessibleName(description);
    m_button->setAccessibleDescription(tobble->name());
    m_button->setToolTip(description);
    // A cell given back the tobble it shows (a reload) keeps its placeholder; another tobble's
    // must not show while this one's comes.
    if (m_placeholderTobble != tobble->name()) {
        m_placeholderTobble = tobble->name();
        m_animatedImageView->setPlaceholder(QImage());
        m_placeholderKey.clear();
    }
    requestPlaceholder();
    m_animationAddress.reset();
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
    const bool plays = !Appearance::shared().reducesMotion() || isEngaged();
    const QUrl address = plays ? QUrl(Asset(tobble->name(), config).remoteURL()) : QUrl();
    if (address == m_animationAddress)
        return;
    m_animationAddress = address;
    m_animatedImageView->setBackdrop(
        config.type == AssetConfig::Type::alpha ? SetMatte::forTobble(tobble->name()) : QColor());
    m_animatedImageView->setImageUrl(address);
    if (plays)
        log().info([&] { return QStringLiteral("%1 set").arg(address.toString()); });
}

bool TobblesCollectionViewCell::isEngaged() const
{
    return m_pointedAt || m_button->hasFocus();
}

// The button covers the cell: the pointer and the keyboard's focus come to it.
bool TobblesCollectionViewCell::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_button && (type == QEvent::Enter || type == QEvent::Leave)) {
        m_pointedAt = type == QEvent::Enter;
        showAnimation();
    } else if (watched == m_button && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        showAnimation();
    }
    return CollectionViewCell::eventFilter(watched, event);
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
