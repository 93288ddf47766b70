#pragma once

#include "core/Asset.h"

#include <QList>
#include <QObject>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

class AssetDownloader;
class HttpClient;

// Downloads the assets of some tobbles into the install folder, a few at a time, with a line per
// file in the order asked and a summary; ends the event loop with the exit status (0 when none
// failed).
class PrefetchCommand : public QObject
{
    Q_OBJECT
public:
    // Downloads asked for at once, each with its own downloader (one holds one probe at a time):
    // twice the client's connections, so the next one waits in its line while an answer travels
    // to this thread and back.
    static constexpr int lanes = 12;

    // The variants the sharing services send.
    static QList<AssetConfig> sharedConfigs();

    PrefetchCommand(QList<Asset> assets, HttpClient& client, std::FILE* out, std::FILE* err);
    ~PrefetchCommand() override;

    void start();

private:
    void startNext(AssetDownloader& lane);
    void settle(qsizetype index, const QString& outcome);
    void continueOn(AssetDownloader& lane);
    void finish();

    QList<Asset> m_assets;
    std::vector<std::unique_ptr<AssetDownloader>> m_lanes;
    std::FILE* m_out;
    std::FILE* m_err;
    QList<std::optional<QString>> m_outcomes;
    qsizetype m_started = 0;
    qsizetype m_reported = 0;
    int m_downloaded = 0;
    int m_local = 0;
    int m_failed = 0;
};
