#pragma once

#include "views/kit/CollectionReusableView.h"

#include <QPointer>

class QLabel;
class QPushButton;

// The sharing grid's header: its centred label, and a close button for the inline panel.
class SharingCollectionViewHeader : public CollectionReusableView
{
    Q_OBJECT
public:
    explicit SharingCollectionViewHeader(QWidget* parent = nullptr);

    QPointer<QPushButton> closeButton;
    QPointer<QLabel> headerLabel;

    void closeButtonDidClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
