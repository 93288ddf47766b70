#pragma once

#include <QString>
#include <QVariantMap>

// Hears how a Facebook share dialog ended.
class FacebookSharingDelegate
{
public:
    virtual ~FacebookSharingDelegate() = default;
    virtual void sharerDidComplete(const QVariantMap& results) = 0;
    virtual void sharerDidFail(const QString& errorDescription) = 0;
    virtual void sharerDidCancel() = 0;
};
