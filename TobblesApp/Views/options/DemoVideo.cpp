/*
 * Finds the bundled demo clip and logs an error at the caller's site when it is missing.
 */
#include "views/options/DemoVideo.h"

#include "core/Bundle.h"
#include "core/Logger.h"

#include <QStringBuilder>

std::optional<QString> DemoVideo::file(LogSite site)
{
    const QString resource = QString::fromLatin1(name);
    const QString extension = QString::fromLatin1(type);
    // An empty path means the bundle has no such file.
    const QString path = Bundle::path(resource, extension);
    if (path.isEmpty()) {
        // The message is built inside the lambda, so only the logger decides whether it is ever
        // made.
        log().error([&]() -> QString { return resource % u'.' % extension % u" not found"; }, site);
        return std::nullopt;
    }
    return path;
}
