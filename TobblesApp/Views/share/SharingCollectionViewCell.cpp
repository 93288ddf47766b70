#include "views/share/SharingCollectionViewCell.h"

#include "views/kit/Appearance.h"
#include "views/share/SocialSelectorButton.h"

#include <QLabel>

namespace {
constexpr int titlePixelSize = 11;
} // namespace

SharingCollectionViewCell::SharingCollectionViewCell(QWidget* parent)
    : CollectionViewCell(parent)
    , socialButton(new SocialSelectorButton(this))
    , serviceNameLabel(new QLabel(this))
{
    socialButton->setObjectName(QStringLiteral("socialButton"));
    serviceNameLabel->setObjectName(QStringLiteral("serviceNameLabel"));
    serviceNameLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = serviceNameLabel->font();
    font.setPixelSize(titlePixelSize);
    serviceNameLabel->setFont(font);
    Appearance::follow(serviceNameLabel, [this] {
        QPalette palette = serviceNameLabel->palette();
        palette.setColor(QPalette::WindowText, Appearance::shared().colors().text);
        serviceNameLabel->setPalette(palette);
    });
    connect(socialButton, &SocialSelectorButton::clicked, this, &SharingCollectionViewCell::buttonDidPress);
}

// Each tap is a task of its own, not awaited here: two quick taps are two shares.
void SharingCollectionViewCell::buttonDidPress()
{
    if (SharingCollectionViewCellDelegate* target = delegate.get())
        target->didSelectSharingService(service);
}

void SharingCollectionViewCell::takeFocus()
{
    socialButton->setFocus(Qt::TabFocusReason);
}

void SharingCollectionViewCell::resizeEvent(QResizeEvent*)
{
    // Two lines of the title in the font that writes the user's language: Japanese and Arabic stand taller.
    const int titleHeight = 2 * serviceNameLabel->fontMetrics().lineSpacing();
    const int side = qMin(width(), height() - titleHeight);
    socialButton->setGeometry((width() - side) / 2, 0, side, side);
    serviceNameLabel->setGeometry(0, side, width(), height() - side);
}
