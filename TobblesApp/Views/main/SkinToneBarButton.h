#pragma once

#include "views/kit/BarButtonItem.h"

// The main screen's tones button: the tones icon with a dot of the chosen skin tone in its corner,
// and the tone in its description for screen readers.
class SkinToneBarButton : public BarButtonItem
{
    Q_OBJECT
public:
    explicit SkinToneBarButton(QWidget* parent = nullptr);

    int option() const { return m_option; }
    void setOption(int option);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_option = 0;
};
