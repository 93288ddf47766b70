#pragma once

#include <QString>

// Where assets are downloaded from: "{scheme}://{bucket}.{host}/{path}/".
struct AssetServerConfig
{
    QString path = QStringLiteral("assets");
    QString host;
    QString bucket = QStringLiteral("tobbles");
    QString scheme = QStringLiteral("https");

    // The build's server; ZIBBIT_ASSET_HOST (for example "localhost:8443") overrides the host for
    // development and tests.
    static AssetServerConfig current();
};

QString assetServerBaseURL();
