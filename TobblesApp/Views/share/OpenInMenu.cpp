/*
 * Builds a sheet listing the desktop applications that accept the file's MIME type, one action per
 * application plus Cancel. Choosing an application asks DesktopApplications to open the path with
 * it and logs the id when that fails.
 */
#include "views/share/OpenInMenu.h"

#include "core/Logger.h"
#include "platform/DesktopApplications.h"

#include <QLabel>
#include <QVBoxLayout>

OpenInMenu::OpenInMenu(QWidget& presenter, DesktopApplications& applications, const QString& path,
    const QString& mimeType, const QString& name)
    : SheetView(presenter, tr("Open “%1” in").arg(name))
{
    setObjectName(QStringLiteral("openInMenu"));
    const QList<DesktopApplication> offered = applications.applicationsFor(mimeType);
    // With no match the sheet still appears, holding only this message and Cancel.
    if (offered.isEmpty()) {
        auto* none = new QLabel(tr("No application on this computer opens this file."));
        none->setObjectName(QStringLiteral("noApplicationsLabel"));
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        content().addWidget(none);
    }
    for (const DesktopApplication& application : offered) {
        // The applications object is captured by reference, so it has to stay alive while the
        // sheet can be chosen; id, type and path are copied into each action.
        addAction(application.name, u"open:"_qs + application.id, [&applications, id = application.id, mimeType, path] {
            if (!applications.open(id, mimeType, path))
                log().error([&]() -> QString { return u"could not start " % id; });
        });
    }
    addAction(tr("Cancel"), QStringLiteral("cancelButton"), {});
}
