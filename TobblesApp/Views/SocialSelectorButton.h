#pragma once

#include "sharing/SharingService.h"

#include <QColor>
#include <QPushButton>

#include <optional>

// The icon button of one sharing service: the active image on its colour, or the inactive image
// on a clear background.
class SocialSelectorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SocialSelectorButton(QWidget* parent = nullptr);

    int index = 0;
    std::optional<QColor> color;
    std::optional<QString> iconActive;
    std::optional<QString> iconInactive;
    std::optional<QString> shareService;
    std::optional<SharingService> sharingService;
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
