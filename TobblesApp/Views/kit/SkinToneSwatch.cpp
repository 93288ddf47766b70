/*
 * Draws a skin tone option as a round swatch button. The static paint fills a disc with the
 * option's colour, or, for the "all" option, splits the disc into equal pie slices with one per
 * tone, then outlines it with a faint rim. paintEvent insets that disc inside the square button
 * and adds a ring while checked (focus colour) or pressed (rim colour), plus the focus ring while
 * focused.
 */
#include "views/kit/SkinToneSwatch.h"

#include "core/SkinTones.h"
#include "views/kit/FocusRing.h"

#include <QPainter>

namespace {
constexpr QColor rim {0, 0, 0, 60}; // keeps the palest tone apart from a white ground
constexpr qreal ringWidth = 3;
// Qt measures arc angles in sixteenths of a degree, so this is one full turn.
constexpr int fullCircle = 360 * 16;

} // namespace

SkinToneSwatch::SkinToneSwatch(int option, int side, QWidget* parent)
    : QPushButton(parent)
    , m_option(option)
{
    setCheckable(true);
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(side, side);
    setAccessibleName(SkinTones::title(option));
    setToolTip(SkinTones::title(option));
}

void SkinToneSwatch::paint(QPainter& painter, const QRectF& rect, int option)
{
    // An unknown option draws nothing at all.
    if (!SkinTones::isOption(option))
        return;
    // Saving and restoring leaves the caller's painter as it was, so paintEvent can draw its ring
    // afterwards with its own pen.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto& options = SkinTones::options();
    if (option == SkinTones::all) {
        // Slices take the options at indices 1 to count-1, skipping index 0.
        constexpr int slices = SkinTones::count - 1;
        for (int slice = 0; slice < slices; ++slice) {
            painter.setBrush(QColor::fromRgb(options.at(size_t(slice) + 1).colour));
            // Each slice starts at the top (90°) and sweeps clockwise, which is why the span is
            // negative. For example, with 5 slices each spans 72°: slice 0 covers 90° to 18°, and
            // slice 1 covers 18° to -54°.
            painter.drawPie(rect, fullCircle / 4 - slice * fullCircle / slices, -fullCircle / slices);
        }
    } else {
        painter.setBrush(QColor::fromRgb(options.at(size_t(option)).colour));
        painter.drawEllipse(rect);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, 1));
    painter.drawEllipse(rect);
    painter.restore();
}

void SkinToneSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset grows with the button but never drops below 6 px: a 64 px button insets 8, while a
    // 40 px button gets 6 rather than 5.
    const qreal inset = qMax(6.0, width() / 8.0);
    paint(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_option);
    // The ring sits 2 px in from the edge, outside the inset disc. When checked it uses the focus
    // colour; when only pressed it uses the rim colour.
    if (isChecked() || isDown()) {
        painter.setPen(QPen(isChecked() ? FocusRing::color : rim, ringWidth));
        painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
    if (hasFocus())
        FocusRing::paint(painter, rect());
}
