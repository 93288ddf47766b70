// GIO first: its headers use "signals" as a name, which Qt's headers define as a keyword.
#include <gio/gio.h>

#include "linux/GioUrlOpener.h"

#include "core/Logger.h"

#include <memory>

bool GioUrlOpener::canOpen(const QUrl& url) const
{
    // A URL without a scheme has no scheme handler to look up, so it cannot be opened.
    const QByteArray scheme = url.scheme().toUtf8();
    if (scheme.isEmpty())
        return false;
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.constData());
    if (handler == nullptr)
        return false;
    // Only whether a default handler exists matters, so the returned reference is released at
    // once.
    g_object_unref(handler);
    return true;
}

bool GioUrlOpener::open(const QUrl& url)
{
    GError* error = nullptr;
    // GIO launches the default handler for the encoded URL and may set error on failure. The error
    // is freed below whether or not the launch succeeded.
    const bool launched = g_app_info_launch_default_for_uri(url.toEncoded().constData(), nullptr, &error);
    if (!launched) {
        // A failure that comes without an error is logged with an empty reason.
        const QString reason = error != nullptr ? QString::fromUtf8(error->message) : QString();
        log().error([&]() -> QString { return u"cannot open " % url.toString() % u": " % reason; });
    }
    if (error != nullptr)
        g_error_free(error);
    return launched;
}
