#pragma once

#include "views/kit/SheetView.h"

class DesktopApplications;

// The applications of this desktop that open a file of its type; choosing one starts it with the
// file.
class OpenInMenu : public SheetView
{
    Q_OBJECT
public:
    OpenInMenu(QWidget& presenter, DesktopApplications& applications, const QString& path, const QString& mimeType,
        const QString& name);
};
