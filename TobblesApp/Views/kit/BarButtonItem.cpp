/*
 * A navigation-bar button whose named icon is drawn at 32×32, centred in a box at least 44 pixels
 * square, tinted white while pressed and ringed while focused.
 */
#include "views/kit/BarButtonItem.h"

#include "views/kit/FocusRing.h"
#include "views/kit/NamedImage.h"

#include <QPainter>

BarButtonItem::BarButtonItem(const QString& imageName, const QString& accessibleName, QWidget* parent)
    : QToolButton(parent)
{
    setIcon(NamedImage::icon(imageName));
    setIconSize(QSize(32, 32));
    setMinimumSize(minimumSide, minimumSide);
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
}

void BarButtonItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // None of the style's own button is drawn, only this tint, the icon and the ring.
    if (isDown())
        painter.fillRect(rect(), QColor(255, 255, 255, 40));
    const QSize side = iconSize();
    // For a 44×44 button and the 32×32 icon, the icon goes at (6, 6).
    const QRect target(QPoint((width() - side.width()) / 2, (height() - side.height()) / 2), side);
    icon().paint(&painter, target);
    if (hasFocus())
        FocusRing::paint(painter, rect());
}
