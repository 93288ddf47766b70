#include "LinuxFacebookKit.h"

LinuxFacebookKit::LinuxFacebookKit(QString appId)
    : m_appId(std::move(appId))
{
}

bool LinuxFacebookKit::applicationDidFinishLaunching(QCoreApplication*, const QVariantMap&)
{
    // Nothing to set up: the kit keeps no session of its own on Linux.
    return true;
}

bool LinuxFacebookKit::applicationOpenUrl(
    QCoreApplication*, const QUrl& url, const std::optional<QString>&, const QVariant&)
{
    return url.scheme().compare(callbackScheme(), Qt::CaseInsensitive) == 0;
}

QString LinuxFacebookKit::callbackScheme() const
{
    return u"fb" % m_appId;
}
