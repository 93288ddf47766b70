/*
 * One tobble's screen: a 240-pixel square animation centred above its name, in a font 1.3 times
 * larger, on white. The content is filled in by viewWillAppear from the tobble field, so a tobble
 * takes effect only if it is set before the screen appears.
 */
#include "views/ShareViewController.h"

#include "core/Asset.h"
#include "platform/Platform.h"
#include "views/AnimatedImageView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int animationSide = 240;
}

ShareViewController::ShareViewController(QWidget* parent)
    : ViewController(parent)
    , m_animatedImageView(new AnimatedImageView(Platform::imageLoader(), this))
    , m_nameLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("shareViewController"));
    setAccessibleName(tr("Share"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    m_animatedImageView->setObjectName(QStringLiteral("animatedImageView"));
    m_animatedImageView->setFixedSize(animationSide, animationSide);
    m_nameLabel->setObjectName(QStringLiteral("tobbleNameLabel"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_nameLabel->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    m_nameLabel->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 24);
    layout->addWidget(m_animatedImageView, 0, Qt::AlignHCenter);
    layout->addWidget(m_nameLabel);
    layout->addStretch();
}

void ShareViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
}

void ShareViewController::viewWillAppear(bool)
{
    // With no tobble set, the screen keeps whatever name and animation it showed last.
    if (!tobble)
        return;
    m_nameLabel->setText(tobble->localizedDescription);
    m_animatedImageView->setAccessibleName(tobble->localizedDescription);
    // The bundled placeholder shows until the animation loads; a missing asset gives a null image,
    // which draws nothing.
    m_animatedImageView->setPlaceholder(Asset(tobble->name(), placeholderImageConfig).image().value_or(QImage()));
    // Given the address it is already loading or playing, setImageUrl carries on, so showing the
    // screen again does not restart the animation.
    m_animatedImageView->setImageUrl(QUrl(Asset(tobble->name(), gridAnimationConfig).remoteURL()));
}
