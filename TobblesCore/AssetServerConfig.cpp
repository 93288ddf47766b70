/*
 * Picks the asset server's host from ZIBBIT_ASSET_HOST when it is set and non-empty, and from the
 * build's configured host otherwise.
 */
#include "core/AssetServerConfig.h"

#include "core/ZibbitConfig.h"

AssetServerConfig AssetServerConfig::current()
{
    AssetServerConfig config;
    const QString overridden = qEnvironmentVariable("ZIBBIT_ASSET_HOST");
    config.host = overridden.isEmpty() ? QString::fromLatin1(ZibbitConfig::assetHost) : overridden;
    return config;
}

QString assetServerBaseURL()
{
    const AssetServerConfig server = AssetServerConfig::current();
    return server.scheme % u"://" % server.bucket % u'.' % server.host % u'/' % server.path % u'/';
}
