#pragma once

#include "FacebookKit.h"

// On Linux the Facebook app hands results back through URLs of the scheme "fb{app id}".
class LinuxFacebookKit : public FacebookKit
{
public:
    explicit LinuxFacebookKit(QString appId);

    bool applicationDidFinishLaunching(QCoreApplication* application, const QVariantMap& launchOptions) override;
    bool applicationOpenUrl(QCoreApplication* application, const QUrl& url,
        const std::optional<QString>& sourceApplication, const QVariant& annotation) override;

    QString callbackScheme() const;

private:
    QString m_appId;
};
