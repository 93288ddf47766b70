#pragma once

#include "views/options/OptionsItem.h"

#include <QAbstractButton>

class ToggleSwitch;

// One row of the options menu: the item's icon and title, a chevron on rows that open a page, the
// switch on toggle rows. Tapping it, Enter or Space activates it (clicked()).
class OptionsRow : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 56;

    // The switch, when given, becomes the row's accessory; the row takes it over.
    OptionsRow(const OptionsItem& item, ToggleSwitch* accessory, QWidget* parent = nullptr);

    ToggleSwitch* accessory() const { return m_accessory; }
    // A line in small print under the title, for example why the row's switch is off; screen
    // readers hear it as the row's and the switch's description.
    void setNote(const QString& note);
    QString note() const { return m_note; }
    QSize sizeHint() const override { return {320, heightForWidth(320)}; }
    bool hasHeightForWidth() const override { return !m_note.isEmpty(); }
    // A note takes the lines it needs under the title band.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap iconPixmap(QSize size) const;
    // The band the title and the switch are centred in: the top of a row with a note.
    int titleHeight() const { return m_note.isEmpty() ? height() : rowHeight; }
    // Where the note goes in a row of that width, laid out left to right.
    QRect noteRect(int width) const;
    QFont noteFont() const;

    QString m_image;
    QString m_note;
    bool m_chevron;
    ToggleSwitch* m_accessory;
};
