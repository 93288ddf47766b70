/*
 * Shows the tones icon with a swatch of the chosen option and puts that option's title in the
 * description and tooltip. setOption repaints, and the button starts on SkinTones::all.
 */
#include "views/main/SkinToneBarButton.h"

#include "core/SkinTones.h"
#include "views/kit/SkinToneSwatch.h"

#include <QPainter>

namespace {
constexpr qreal dotSide = 14;
constexpr qreal dotInset = 4;
} // namespace

SkinToneBarButton::SkinToneBarButton(QWidget* parent)
    : BarButtonItem(QStringLiteral("bar-button-tones"), tr("Skin Tones"), parent)
{
    setOption(SkinTones::all);
}

void SkinToneBarButton::setOption(int option)
{
    m_option = option;
    const QString tone = tr("Showing: %1").arg(SkinTones::title(option));
    setAccessibleDescription(tone);
    setToolTip(tr("Skin Tones") % u" (" % tone % u')');
    update();
}

void SkinToneBarButton::paintEvent(QPaintEvent* event)
{
    BarButtonItem::paintEvent(event);
    QPainter painter(this);
    // The dot is 14 px, set 4 px in from the bottom-right corner. On a 44×44 button it sits at
    // (26, 26).
    const QRectF dot(width() - dotSide - dotInset, height() - dotSide - dotInset, dotSide, dotSide);
    SkinToneSwatch::paint(painter, dot, m_option);
}
