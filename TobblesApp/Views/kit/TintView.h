#pragma once

#include <QWidget>

class OverlayButton;

// The dimming overlay over the main screen while the share panel is open. Its full-size button
// closes the panel: a tap anywhere on the overlay publishes closeShareMenu.
class TintView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
public:
    explicit TintView(QWidget* parent = nullptr);

    OverlayButton* button() const { return m_button; }
    // 0 is clear, 1 the full dimming.
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);

    void tintViewButtonDidPress();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    OverlayButton* m_button;
    qreal m_alpha = 1;
};
