#pragma once

#include <QUrl>

// Finds and starts the application that handles a URL.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // True when an application is registered for the URL's scheme.
    virtual bool canOpen(const QUrl& url) const = 0;
    // Starts that application with the URL; false when none could be started.
    virtual bool open(const QUrl& url) = 0;
};
