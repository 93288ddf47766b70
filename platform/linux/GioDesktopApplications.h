#pragma once

#include "platform/DesktopApplications.h"

// The applications the desktop registers for a MIME type (their .desktop files), through GIO.
class GioDesktopApplications : public DesktopApplications
{
public:
    QList<DesktopApplication> applicationsFor(const QString& mimeType) const override;
    bool open(const QString& applicationId, const QString& mimeType, const QString& path) override;
};
