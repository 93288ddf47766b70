/*
 * Draws a service's button from its optional images and colour. updateAppearance picks the image
 * and background by isActive, and paintEvent fills that background, paints the icon, darkens it
 * while pressed and adds a focus ring.
 */
#include "views/share/SocialSelectorButton.h"

#include "views/kit/FocusRing.h"
#include "views/kit/NamedImage.h"

#include <QPainter>

SocialSelectorButton::SocialSelectorButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(44, 44);
}

void SocialSelectorButton::updateAppearance()
{
    // A missing image becomes an empty name, and a missing colour a clear background.
    m_shownImage = (isActive ? iconActive : iconInactive).value_or(QString());
    m_background = isActive ? color.value_or(Qt::transparent) : QColor(Qt::transparent);
    setIcon(NamedImage::icon(m_shownImage));
    update();
}

void SocialSelectorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_background);
    icon().paint(&painter, rect(), Qt::AlignCenter, isDown() ? QIcon::Active : QIcon::Normal);
    if (isDown())
        painter.fillRect(rect(), QColor(0, 0, 0, 40));
    if (hasFocus())
        FocusRing::paint(painter, rect());
}
