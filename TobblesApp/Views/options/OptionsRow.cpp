/*
 * Draws one options row by hand: the icon, the title and an optional note, with a chevron or the
 * toggle switch the row owns. paintEvent and resizeEvent lay out left to right and mirror through
 * QStyle::visualRect for right-to-left languages. A note turns on height-for-width, and
 * heightForWidth and noteRect then measure its wrapped lines under a 56 px title band. Enter and
 * Return click the row, like Space does.
 */
#include "views/options/OptionsRow.h"

#include "views/kit/Appearance.h"
#include "views/kit/FocusRing.h"
#include "views/kit/NamedImage.h"
#include "views/kit/ToggleSwitch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {
// Outer margin, and the gap between icon and text.
constexpr int margin = 16;
constexpr int iconSide = 30;
constexpr int chevronSize = 7;
// Grey of the chevron, the same in both light and dark schemes.
constexpr QColor chevronColor {0xc4, 0xc4, 0xc7};
// Faint black over the row while it is held down.
constexpr QColor pressedColor {0, 0, 0, 20};
} // namespace

OptionsRow::OptionsRow(const OptionsItem& item, ToggleSwitch* accessory, QWidget* parent)
    : QAbstractButton(parent)
    , m_image(item.image)
    , m_chevron(item.type == OptionsItemType::nav)
    , m_accessory(accessory)
{
    // The image name doubles as the object name; OptionsViewController finds the row again by it
    // to give back focus.
    setObjectName(item.image);
    setText(item.title);
    // Screen readers read the title without the layout blanks.
    setAccessibleName(item.title.trimmed());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_accessory) {
        // Reparenting makes the row the switch's owner, and the switch takes the row's name for
        // screen readers.
        m_accessory->setParent(this);
        m_accessory->setAccessibleName(accessibleName());
    }
}

void OptionsRow::setNote(const QString& note)
{
    m_note = note;
    setAccessibleDescription(note);
    if (m_accessory)
        m_accessory->setAccessibleDescription(note);
    QSizePolicy policy = sizePolicy();
    // Height-for-width is asked for only while there is a note; a plain row keeps its fixed 56 px.
    policy.setHeightForWidth(!note.isEmpty());
    setSizePolicy(policy);
    // Lets the layout ask heightForWidth again now that the note changed.
    updateGeometry();
    update();
}

void OptionsRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.fillRect(rect(), pressedColor);

    // Laid out left to right, then mirrored for a right-to-left language.
    const Qt::LayoutDirection direction = layoutDirection();
    // The icon is centred in the title band, 16 px in from the leading edge.
    const QRect icon(margin, (titleHeight() - iconSide) / 2, iconSide, iconSide);
    painter.drawPixmap(QStyle::visualRect(direction, rect(), icon), iconPixmap(icon.size()));

    // Text starts after the icon: 16 + 30 + 16 = 62 px.
    const int textLeft = icon.right() + 1 + margin;
    // The end of the title leaves room for the switch, or for the margins and the 7 px chevron:
    // 320 − 32 − 7 = 281 on a 320 px row.
    const int textRight = m_accessory ? width() - margin - m_accessory->width() : width() - 2 * margin - chevronSize;
    QFont font = painter.font();
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(Appearance::shared().colors().rowText);
    // A long title takes a second line on a narrow phone rather than losing its end.
    const Qt::Alignment leading = QStyle::visualAlignment(direction, Qt::AlignLeft);
    const QRect textRect
        = QStyle::visualRect(direction, rect(), QRect(textLeft, 0, textRight - textLeft, titleHeight()));
    painter.drawText(textRect, static_cast<int>(Qt::AlignVCenter | leading | Qt::TextWordWrap), text());
    if (!m_note.isEmpty()) {
        painter.setFont(noteFont());
        painter.setPen(Appearance::shared().colors().secondaryText);
        painter.drawText(QStyle::visualRect(direction, rect(), noteRect(width())),
            static_cast<int>(Qt::AlignTop | leading | Qt::TextWordWrap), m_note);
    }

    // The chevron is drawn at the right, and on a right-to-left layout the painter flips around
    // the row's width.
    if (m_chevron) {
        painter.save();
        if (direction == Qt::RightToLeft)
            painter.setTransform(QTransform::fromTranslate(width(), 0).scale(-1, 1));
        const QPointF tip(width() - margin - 2, height() / 2.0);
        QPainterPath chevron;
        chevron.moveTo(tip.x() - chevronSize / 2.0, tip.y() - chevronSize);
        chevron.lineTo(tip);
        chevron.lineTo(tip.x() - chevronSize / 2.0, tip.y() + chevronSize);
        painter.setPen(QPen(chevronColor, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(chevron);
        painter.restore();
    }
    // The focus ring is drawn last, 2 px inside the row, so it lies over everything else.
    if (hasFocus())
        FocusRing::paint(painter, rect().adjusted(2, 2, -2, -2), 8);
}

int OptionsRow::heightForWidth(int width) const
{
    if (m_note.isEmpty())
        return rowHeight;
    // The note's bottom plus a margin: with a note n px tall, the row is 48 + n + 16.
    return noteRect(width).bottom() + 1 + margin;
}

QRect OptionsRow::noteRect(int width) const
{
    // Same 62 px text start as the title.
    const int left = margin + iconSide + margin;
    const QRect lines
        = QFontMetrics(noteFont())
              .boundingRect(QRect(0, 0, std::max(1, width - left - margin), QWIDGETSIZE_MAX), Qt::TextWordWrap, m_note);
    // The note starts 8 px above the end of the title band.
    return {left, rowHeight - margin / 2, width - left - margin, lines.height()};
}

QFont OptionsRow::noteFont() const
{
    // Based on the widget font, not the painter's 17 px title font.
    QFont small = font();
    small.setPixelSize(13);
    return small;
}

// On a dark ground the icons' own dark strokes vanish: they take the text's colour there.
QPixmap OptionsRow::iconPixmap(QSize size) const
{
    QPixmap pixmap = NamedImage::pixmap(m_image, size, devicePixelRatioF());
    if (!Appearance::shared().isDark() || pixmap.isNull())
        return pixmap;
    QPainter tint(&pixmap);
    // SourceIn keeps the icon's alpha and replaces its colour with the fill.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(QRect(QPoint(), pixmap.size()), Appearance::shared().colors().rowText);
    return pixmap;
}

void OptionsRow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick shows the row pressed briefly and then emits clicked().
        animateClick();
        return;
    }
    // Space and other keys go to QAbstractButton.
    QAbstractButton::keyPressEvent(event);
}

void OptionsRow::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // The switch sits 4 px into the right margin and is centred in the title band, then mirrored
    // for right-to-left.
    if (m_accessory)
        m_accessory->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
            QRect(QPoint(width() - margin + 4 - m_accessory->width(), (titleHeight() - m_accessory->height()) / 2),
                m_accessory->size())));
}
