/*
 * Builds the sharing grid's header: a bold 17-pixel label spread over the whole view, and a flat
 * close button whose click publishes the app's close-share-menu event. The button is placed on
 * each resize, so it follows the view's size and layout direction.
 */
#include "views/share/SharingCollectionViewHeader.h"

#include "core/AppEvents.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int closeSide = 44;
constexpr int closeMargin = 3;
} // namespace

SharingCollectionViewHeader::SharingCollectionViewHeader(QWidget* parent)
    : CollectionReusableView(parent)
    , closeButton(new QPushButton(this))
    , headerLabel(new QLabel(tr("Send it to"), this))
{
    setAutoFillBackground(true);
    headerLabel->setObjectName(QStringLiteral("headerLabel"));
    QFont font = headerLabel->font();
    font.setPixelSize(17);
    font.setBold(true);
    headerLabel->setFont(font);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setToolTip(tr("Close"));
    closeButton->setText(QStringLiteral("✕"));
    closeButton->setFlat(true);
    closeButton->setFocusPolicy(Qt::StrongFocus);
    closeButton->setCursor(Qt::PointingHandCursor);
    connect(closeButton, &QPushButton::clicked, this, &SharingCollectionViewHeader::closeButtonDidClick);
}

void SharingCollectionViewHeader::closeButtonDidClick()
{
    AppEvents::publishCloseShareMenu();
}

void SharingCollectionViewHeader::resizeEvent(QResizeEvent*)
{
    headerLabel->setGeometry(rect());
    // A 44-pixel square 3 pixels in from the trailing edge, centred vertically; visualRect mirrors
    // it in a right-to-left layout. A 320x60 header puts it at x 273, y 8.
    closeButton->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
        QRect(width() - closeSide - closeMargin, (height() - closeSide) / 2, closeSide, closeSide)));
}
