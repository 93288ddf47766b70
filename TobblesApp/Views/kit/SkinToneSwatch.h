#pragma once

#include <QPushButton>

// A round button in the colour of one skin tone option (SkinTones): the "all" option shows every
// tone as slices. A ring marks it while checked, the focus ring while focused.
class SkinToneSwatch : public QPushButton
{
    Q_OBJECT
public:
    SkinToneSwatch(int option, int side, QWidget* parent = nullptr);

    int option() const { return m_option; }
    // The option's disc, fitted into rect.
    static void paint(QPainter& painter, const QRectF& rect, int option);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_option;
};
