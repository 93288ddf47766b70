#include "core/AppInfo.h"

#include "core/ZibbitConfig.h"

#include <QString>
#include <QStringBuilder>
#include <QSysInfo>
#include <QtGlobal>

// Built as one QString: a chain of std::string additions trips a false bounds warning of GCC 12
// once the standard headers come precompiled.
std::string AppInfo::details()
{
    const QString details = QLatin1StringView(ZibbitConfig::appName) % u' ' % QLatin1StringView(ZibbitConfig::version)
        % u" (build " % QLatin1StringView(ZibbitConfig::buildVersion) % u") " % QLatin1StringView(ZibbitConfig::appId)
        % u" · Qt " % QLatin1StringView(qVersion()) % u" · " % QSysInfo::prettyProductName() % u" · "
        % QSysInfo::currentCpuArchitecture();
    return details.toStdString();
}
