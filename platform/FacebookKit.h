#pragma once

#include <QCoreApplication>
#include <QUrl>
#include <QVariant>

#include <optional>

// The Facebook sharing kit's application hooks.
class FacebookKit
{
public:
    virtual ~FacebookKit() = default;
    virtual bool applicationDidFinishLaunching(QCoreApplication* application, const QVariantMap& launchOptions) = 0;
    virtual bool applicationOpenUrl(QCoreApplication* application, const QUrl& url,
        const std::optional<QString>& sourceApplication, const QVariant& annotation)
        = 0;
};
