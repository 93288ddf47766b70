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
    QSize sizeHint() const override { return {320, rowHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap iconPixmap(QSize size) const;

    QString m_image;
    bool m_chevron;
    ToggleSwitch* m_accessory;
};
