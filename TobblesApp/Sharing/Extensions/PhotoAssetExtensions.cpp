#include "sharing/Extensions/PhotoAssetExtensions.h"

#include "core/Logger.h"

bool PhotoAssetExtensions::shareUsingURL(
    UrlOpener& opener, const PhotoAsset& asset, const QString& prefix, const std::function<void()>& failing)
{
    // The identifier is a file path: encoded, so its spaces, "&" or "#" cannot change the address.
    const QUrl url(prefix + QString::fromUtf8(QUrl::toPercentEncoding(asset.localIdentifier)), QUrl::StrictMode);
    if (url.isValid() && opener.canOpen(url)) {
        log().info([&] { return url.toString(); });
        if (opener.open(url))
            return true;
    }
    failing();
    return false;
}
