#include "core/AppInfo.h"

#include "core/ZibbitConfig.h"

#include <QString>
#include <QSysInfo>
#include <QtGlobal>

std::string AppInfo::details()
{
    return std::string(ZibbitConfig::appName) + " " + ZibbitConfig::version + " (build " + ZibbitConfig::buildVersion
        + ") " + ZibbitConfig::appId + " · Qt " + qVersion() + " · " + QSysInfo::prettyProductName().toStdString()
        + " · " + QSysInfo::currentCpuArchitecture().toStdString();
}
