#pragma once

#include "views/kit/SheetView.h"

// An alert: a title, a message and one "OK" button.
class AlertController : public SheetView
{
    Q_OBJECT
public:
    AlertController(QWidget& presenter, const QString& title, const QString& message);
};
