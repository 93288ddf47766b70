#pragma once

#include "views/kit/BarButtonItem.h"

// The sticker size menu of a desktop's navigation bar: the grid's zoom steps for a pointer, and
// the same steps as the button's named actions for screen readers and automation. On a phone or a tablet it stays
// hidden, whatever the bar asks, and follows the chassis when its answer comes late.
class GridZoomButton : public BarButtonItem
{
    Q_OBJECT
public:
    explicit GridZoomButton(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

private:
    bool m_wanted = false;
};
