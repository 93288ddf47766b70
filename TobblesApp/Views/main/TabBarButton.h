#pragma once

#include <QColor>
#include <QPushButton>

#include <optional>

// One tab: its set's icon, and the set's colour behind it while it is the active tab. It reads as
// a radio button named after its set, checked while active; only the active tab is in the Tab chain (arrow keys move
// along the bar).
class TabBarButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TabBarButton(QWidget* parent = nullptr);

    int index = 0;
    std::optional<QColor> color;
    std::optional<QString> iconActive;
    std::optional<QString> iconInactive;
    bool isActive = false;

    // Shows the active or inactive image and background for isActive.
    void updateAppearance();
    // The inactive look: inactive image, clear background.
    void showInactive();
    QString shownImage() const { return m_shownImage; }
    QColor shownBackground() const { return m_background; }
    // An icon and no text: measuring the empty title would load the fonts at launch for nothing.
    QSize sizeHint() const override { return minimumSize(); }

signals:
    // Left or Right pressed: the bar moves focus.
    void moveFocus(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show(const std::optional<QString>& image, const QColor& background, bool active);

    QString m_shownImage;
    QColor m_background = Qt::transparent;
};
