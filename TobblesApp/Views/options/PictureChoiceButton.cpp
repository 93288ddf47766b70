/*
 * Paints a checkable picture button: the named image is aspect-fit and centred in an inset area,
 * with a faint shade while pressed. When checked, it adds a green rounded ring and a tick badge
 * across the picture's bottom edge. Return and Enter click it as well, and the focus ring is
 * painted over everything when it has the keyboard.
 */
#include "views/options/PictureChoiceButton.h"

#include "views/kit/FocusRing.h"
#include "views/kit/NamedImage.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int inset = 10;
constexpr int ringWidth = 3;
constexpr qreal badgeRadius = 13;
constexpr QColor chosenColor {0x34, 0xc7, 0x59};
constexpr QColor pressedColor {0, 0, 0, 20};
} // namespace

PictureChoiceButton::PictureChoiceButton(QString imageName, QWidget* parent)
    : QAbstractButton(parent)
    , m_imageName(std::move(imageName))
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(88, 150);
}

void PictureChoiceButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Room below the picture for the badge.
    const QRect area = rect().adjusted(inset, inset, -inset, -inset - static_cast<int>(badgeRadius));
    if (isDown())
        painter.fillRect(rect(), pressedColor);
    const QPixmap picture = NamedImage::pixmap(m_imageName, area.size(), devicePixelRatioF());
    // deviceIndependentSize divides the pixel size by the pixmap's device pixel ratio, so
    // placement is in widget units: a 200x200-pixel pixmap at ratio 2 is centred as a 100x100
    // rectangle.
    QRect placed(QPoint(), picture.deviceIndependentSize().toSize());
    placed.moveCenter(area.center());
    painter.drawPixmap(placed, picture);
    if (isChecked()) {
        painter.setPen(QPen(chosenColor, ringWidth));
        painter.setBrush(Qt::NoBrush);
        // The ring sits 4 units outside the picture on every side, so it frames the image instead
        // of covering its edge.
        painter.drawRoundedRect(placed.adjusted(-4, -4, 4, 4), 20, 20);
        // The badge centre is 4 below the picture's bottom, so with radius 13 it overlaps the
        // picture by 9 and hangs into the room reserved under area.
        paintBadge(painter, QPointF(placed.center().x(), placed.bottom() + 4));
    }
    if (hasFocus())
        FocusRing::paint(painter, rect(), 12);
}

void PictureChoiceButton::paintBadge(QPainter& painter, QPointF centre) const
{
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(chosenColor);
    painter.drawEllipse(centre, badgeRadius, badgeRadius);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-6, 0));
    tick.lineTo(centre + QPointF(-1.5, 4.5));
    tick.lineTo(centre + QPointF(6, -4.5));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void PictureChoiceButton::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click the button with the brief pressed look of animateClick; every other
    // key, Space included, keeps the base button's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
