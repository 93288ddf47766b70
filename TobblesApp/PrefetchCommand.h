#pragma once

#include "core/Asset.h"

#include <QList>
#include <QObject>

#include <cstdio>

class AssetDownloader;

// Downloads the assets of some tobbles into the install folder, one after another, with a line
// per file and a summary; ends the event loop with the exit status (0 when none failed).
class PrefetchCommand : public QObject
{
    Q_OBJECT
public:
    // The variants the sharing services send.
    static QList<AssetConfig> sharedConfigs();

    PrefetchCommand(QList<Asset> assets, AssetDownloader& downloader, std::FILE* out, std::FILE* err);

    void start();

private:
    void next();
    void report(const Asset& asset, const QString& outcome);

    QList<Asset> m_assets;
    AssetDownloader& m_downloader;
    std::FILE* m_out;
    std::FILE* m_err;
    qsizetype m_position = 0;
    int m_downloaded = 0;
    int m_local = 0;
    int m_failed = 0;
};
