#pragma once

#include "platform/DesktopApplications.h"

#include <QHash>
#include <QStringList>

// Offers the applications set per MIME type and records each start as "ID PATH".
class FakeDesktopApplications : public DesktopApplications
{
public:
    QList<DesktopApplication> applicationsFor(const QString& mimeType) const override
    {
        return offered.value(mimeType);
    }
    bool open(const QString& applicationId, const QString& mimeType, const QString& path) override
    {
        if (!offered.contains(mimeType))
            return false;
        opened.append(applicationId + u' ' + path);
        return true;
    }

    QHash<QString, QList<DesktopApplication>> offered;
    QStringList opened;
};
