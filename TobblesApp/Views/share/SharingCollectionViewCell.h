#pragma once

#include "sharing/SharingService.h"
#include "sharing/WeakDelegate.h"
#include "views/kit/CollectionViewCell.h"
#include "views/share/SharingCollectionViewCellDelegate.h"

#include <QPointer>

#include <optional>

class QLabel;
class SocialSelectorButton;

// One sharing service in the grid: its icon button over its two-line title. The button reads as a
// push button named with the title on one line ("Copy Gif").
class SharingCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT
public:
    explicit SharingCollectionViewCell(QWidget* parent = nullptr);

    QPointer<SocialSelectorButton> socialButton;
    QPointer<QLabel> serviceNameLabel;
    WeakDelegate<SharingCollectionViewCellDelegate> delegate;
    std::optional<SharingService> service;

    void buttonDidPress();
    void takeFocus() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
