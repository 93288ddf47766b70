#include "core/AssetDownloader.h"
#include "core/Notices.h"
#include "core/StorageFolders.h"
#include "linux/CurlHttpClient.h"
#include "platform/Platform.h"
#include "support/FakeHud.h"
#include "support/HttpsTestServer.h"
#include "support/MediaFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/ScriptedHttpClient.h"
#include "support/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const AssetConfig gifConfig {AssetConfig::Filetype::GIF, AssetConfig::Size::facebook, AssetConfig::Type::matted};

HttpResult ok(const QString& path = QString())
{
    HttpResponse response;
    response.status = 200;
    response.filePath = path;
    return response;
}

HttpResult notFound()
{
    return std::unexpected(HttpError {HttpError::Kind::status, u"Response status code was unacceptable: 404."_qs, 404});
}

// What one download reported to its caller.
struct Outcome
{
    QStringList events;
    AssetDownloader::SuccessHandler success()
    {
        return [this](const QString& path) { events.append(u"success " % path); };
    }
    AssetDownloader::FailureHandler failure()
    {
        return [this](const std::optional<HttpError>& error) {
            events.append(u"failure " % (error ? error->description : u"none"_qs));
        };
    }
};
} // namespace

class TestDownloader : public QObject
{
    Q_OBJECT
private:
    std::optional<InstalledFakeHud> m_hud;

    static QString destination(const QString& name)
    {
        return StorageFolders::documentsFolder() + u"assets-app/gif-matted-facebook/" + name + u".gif";
    }

private slots:
    void initTestCase() { qputenv("ZIBBIT_ASSET_HOST", "localhost:1"); }
    void init() { m_hud.emplace(); }
    void cleanup() { m_hud.reset(); }

    void probeThenDownloadIntoTheInstallFolder()
    {
        ScopedLogRecorder log;
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        downloader.download(Asset(u"love-kiss"_qs, gifConfig), outcome.success(), outcome.failure());
        const QString remote = u"https://tobbles.localhost:1/assets/gif/facebook-matted/love-kiss.gif"_qs;
        QCOMPARE(client.whats(), QStringList {u"HEAD "_qs + remote});
        QVERIFY(client.lastValidation.acceptableContentTypes.contains("image/gif"));
        client.answer(0, ok());
        QCOMPARE(client.whats().last(), u"DOWNLOAD " % remote % u" -> " % destination(u"love-kiss"_qs));
        client.answer(1, ok(destination(u"love-kiss"_qs)));
        QCOMPARE(outcome.events, QStringList {u"success "_qs + destination(u"love-kiss"_qs)});
        QCOMPARE(log.messages(),
            (QStringList {u"remote:"_qs + remote, u"download initialized"_qs, u"response validated - download"_qs,
                u"destURL:file://"_qs + destination(u"love-kiss"_qs)}));
        QTRY_COMPARE(m_hud->calls.size(), 0); // the hide only acts on a visible HUD
    }

    void aFailedProbeReachesTheFailureActionOnce()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        showProgress();
        downloader.download(Asset(u"gone"_qs, gifConfig), outcome.success(), outcome.failure());
        client.answer(0, notFound());
        QCOMPARE(outcome.events, QStringList {u"failure Response status code was unacceptable: 404."_qs});
        QCOMPARE(client.calls.size(), 1); // nothing downloaded
        QTRY_COMPARE(m_hud->whats(), (QStringList {u"progress"_qs, u"hide"_qs}));
    }

    void aNewDownloadCancelsTheProbeInFlight()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome first;
        Outcome second;
        downloader.download(Asset(u"first"_qs, gifConfig), first.success(), first.failure());
        downloader.download(Asset(u"second"_qs, gifConfig), second.success(), second.failure());
        QTRY_COMPARE(first.events, QStringList {u"failure cancelled"_qs});
        client.answer(1, ok());
        client.answer(2, ok(destination(u"second"_qs)));
        QCOMPARE(second.events, QStringList {u"success "_qs + destination(u"second"_qs)});
        // The cancelled probe's answer did not drop the second probe: a third cancels nothing new.
        QCOMPARE(client.calls.size(), 3);
    }

    void aDownloadThatFailsAfterTheProbeIsReported()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        downloader.download(Asset(u"flaky"_qs, gifConfig), outcome.success(), outcome.failure());
        client.answer(0, ok());
        client.answer(1, std::unexpected(HttpError {HttpError::Kind::transport, u"connection reset"_qs, 0}));
        QCOMPARE(outcome.events, QStringList {u"failure connection reset"_qs});
    }

    // The caller hears that no file comes, and why (a share waiting for it would wait forever
    // otherwise); the default failure action shows the reason, and the spinner always goes.
    void aMissingInstallSubfolderFailsWithoutARequest()
    {
        ScopedLogRecorder log;
        const AssetConfig blocked {AssetConfig::Filetype::PNG, AssetConfig::Size::square, AssetConfig::Type::alpha};
        QDir().mkpath(StorageFolders::documentsFolder() + u"assets-app"_qs);
        const QString folder = StorageFolders::documentsFolder() + u"assets-app/"_qs + blocked.folderName();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        showProgress();
        downloader.download(Asset(u"x"_qs, blocked), outcome.success(), outcome.failure());
        const QString reason = u"The download folder "_qs + folder + u" cannot be created.";
        QCOMPARE(outcome.events, QStringList {u"failure "_qs + reason});
        QVERIFY(client.calls.isEmpty());
        QVERIFY(log.messages().contains(u"asset tempFolder is nil??"_qs));
        QTRY_COMPARE(m_hud->whats(), (QStringList {u"progress"_qs, u"hide"_qs}));

        downloader.download(
            Asset(u"x"_qs, blocked), downloader.downloadSuccessHandler, downloader.downloadFailureHandler);
        QTRY_COMPARE_WITH_TIMEOUT(m_hud->whats().size(), 3, 3000);
        QCOMPARE(m_hud->calls.last().what, u"error"_qs);
        QCOMPARE(m_hud->calls.last().title, u"Download Error"_qs);
        QCOMPARE(m_hud->calls.last().subtitle, reason);
        blocker.remove();
    }

    void defaultFailureShowsDownloadError()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        downloader.download(
            Asset(u"gone"_qs, gifConfig), downloader.downloadSuccessHandler, downloader.downloadFailureHandler);
        client.answer(0, notFound());
        QTRY_COMPARE_WITH_TIMEOUT(m_hud->whats(), QStringList {u"error"_qs}, 3000);
        QCOMPARE(m_hud->calls.front().title, u"Download Error"_qs);
        QCOMPARE(m_hud->calls.front().subtitle, u"Response status code was unacceptable: 404."_qs);
    }

    void realDownloadOverHttps()
    {
        TestCertificates certificates;
        QVERIFY(certificates.isValid());
        qputenv("ZIBBIT_CA_FILE", certificates.caFile().toUtf8());
        HttpsTestServer server(certificates);
        QVERIFY(server.listen());
        qputenv("ZIBBIT_ASSET_HOST", server.host().toUtf8());
        const QByteArray real = MediaFixtures::wholeFile(AssetConfig::Filetype::GIF, "real");
        server.setReply(u"/assets/gif/facebook-matted/real.gif"_qs, {200, "image/gif", real});
        CurlHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        const Asset asset(u"real"_qs, gifConfig);
        downloader.download(asset, outcome.success(), outcome.failure());
        QTRY_COMPARE_WITH_TIMEOUT(outcome.events.size(), 1, 20000);
        QCOMPARE(outcome.events.front(), u"success "_qs + destination(u"real"_qs));
        QCOMPARE(asset.installedFile(), destination(u"real"_qs));
        QCOMPARE(asset.data(), real);
        QCOMPARE(server.requests(),
            (QStringList {
                u"HEAD /assets/gif/facebook-matted/real.gif"_qs, u"GET /assets/gif/facebook-matted/real.gif"_qs}));

        Outcome missing;
        downloader.download(Asset(u"missing"_qs, gifConfig), missing.success(), missing.failure());
        QTRY_COMPARE_WITH_TIMEOUT(missing.events.size(), 1, 20000);
        QVERIFY(missing.events.front().startsWith(u"failure"_qs));
        QVERIFY(!QFile::exists(destination(u"missing"_qs)));
        qputenv("ZIBBIT_ASSET_HOST", "localhost:1");
    }
};

QTEST_GUILESS_MAIN(TestDownloader)
#include "tst_downloader.moc"
