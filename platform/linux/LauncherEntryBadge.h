#pragma once

#include "platform/AppBadge.h"

#include <QString>

// The badge on the app's launcher icon: the com.canonical.Unity.LauncherEntry Update signal that
// docks and phone shells listen for, sent from the app's own session bus connection.
class LauncherEntryBadge : public AppBadge
{
public:
    static constexpr auto interface = "com.canonical.Unity.LauncherEntry";

    explicit LauncherEntryBadge(const QString& appId);

    void setCount(int count) override;

private:
    QString m_appUri;
};
