#pragma once

#include <QColor>
#include <QPushButton>

#include <optional>

// The icon button of one sharing service: the active image on its colour, or the inactive image
// on a clear background. The grid shows every service inactive.
class SocialSelectorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SocialSelectorButton(QWidget* parent = nullptr);

    std::optional<QColor> color;
    std::optional<QString> iconActive;
    std::optional<QString> iconInactive;
    bool isActive = false;

    void updateAppearance();
    QString shownImage() const { return m_shownImage; }
    QColor shownBackground() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_shownImage;
    QColor m_background = Qt::transparent;
};
