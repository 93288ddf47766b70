/*
 * Draws an on/off switch centred in a fixed 60×44 widget. A 51×31 rounded track is green when
 * checked and light grey otherwise, with a round knob at its right or left end. Return and Enter
 * click it just as Space does.
 */
#include "views/kit/ToggleSwitch.h"

#include "views/kit/FocusRing.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr QSize trackSize {51, 31};
constexpr int knobInset = 2;
constexpr QColor onColor {0x34, 0xc7, 0x59};
constexpr QColor offColor {0xe5, 0xe5, 0xea};
} // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(ToggleSwitch::sizeHint()); // no subclass exists yet during construction
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRect track({0, 0}, trackSize);
    track.moveCenter(rect().center());
    // A radius of half the height gives fully round track ends.
    const qreal radius = track.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? onColor : offColor);
    painter.drawRoundedRect(track, radius, radius);

    // The knob is 27 px (31 minus 2 px on each side). In the 60×44 widget the track runs from x 4
    // to 54 (QRect's right is inclusive). Checked, knobLeft is 54 − 2 − 27 + 1 = 26, so the knob
    // ends 2 px inside the track; unchecked it starts at 6.
    const int knob = track.height() - 2 * knobInset;
    const int knobLeft = isChecked() ? track.right() - knobInset - knob + 1 : track.left() + knobInset;
    painter.setBrush(isEnabled() ? QColor(Qt::white) : QColor(0xf2, 0xf2, 0xf2));
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    painter.drawEllipse(QRect(knobLeft, track.top() + knobInset, knob, knob));

    if (hasFocus())
        FocusRing::paint(painter, rect(), radius);
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick goes through the normal click path, so checked state and click signals
        // change as they do for a tap.
        animateClick();
        return;
    }
    // Every other key, Space included, gets the base button's handling.
    QAbstractButton::keyPressEvent(event);
}
