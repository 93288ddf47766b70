/*
 * Tests AssetDownloader first against ScriptedHttpClient, where the test decides when the probe
 * passes and how the request ends, then against CurlHttpClient talking to a loopback HTTPS server.
 * Each test collects the success and failure callbacks in an Outcome, reads the log through
 * ScopedLogRecorder, and sees notices through a fake HUD installed fresh in init and dropped in
 * cleanup. ZIBBIT_ASSET_HOST and ZIBBIT_CA_FILE steer the downloader to the server only while a
 * ServedAssets lives; otherwise the host stays at the value initTestCase sets. The cases cover
 * probe then download, cancelling an earlier probe, failures before and after the probe, bad file
 * names and hostile answers that must leave no file under HOME.
 */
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
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {
// GIF, facebook size, matted: the install folder "gif-matted-facebook" and the remote path
// "gif/facebook-matted" expected below both follow from it.
const AssetConfig gifConfig {AssetConfig::Filetype::GIF, AssetConfig::Size::facebook, AssetConfig::Type::matted};

// A 200 answer naming the file the client wrote; the default empty path stands for a client that
// reported success but left no file.
HttpResult ok(const QString& path = QString())
{
    HttpResponse response;
    response.status = 200;
    response.filePath = path;
    return response;
}

// A status error carrying 404, with the exact message the failure tests compare against.
HttpResult notFound()
{
    return std::unexpected(HttpError {HttpError::Code::status, u"Response status code was unacceptable: 404."_qs, 404});
}

// What one download reported to its caller.
struct Outcome
{
    // Each callback appends "success <path>" or "failure <message>", so a test checks both which
    // callback ran and how often.
    QStringList events;
    AssetDownloader::SuccessHandler success()
    {
        // Captures this, so the Outcome must stay alive until the downloader has called back;
        // every test declares it before download and keeps it in scope.
        return [this](const QString& path) { events.append(u"success " % path); };
    }
    AssetDownloader::FailureHandler failure()
    {
        return [this](const DownloadError& error) { events.append(u"failure " % error.message); };
    }
};
// The test server on loopback, trusted and the asset host while this lives.
struct ServedAssets
{
    TestCertificates certificates;
    HttpsTestServer server {certificates};

    // Returns false, with the environment untouched, when the certificates are invalid or the
    // server cannot listen; only then are the CA file and asset host pointed at it.
    bool ready()
    {
        if (!certificates.isValid() || !server.listen())
            return false;
        qputenv("ZIBBIT_CA_FILE", certificates.caFile().toUtf8());
        qputenv("ZIBBIT_ASSET_HOST", server.host().toUtf8());
        return true;
    }
    // Restores the host initTestCase sets, so later tests never reach a server that no longer
    // exists.
    ~ServedAssets() { qputenv("ZIBBIT_ASSET_HOST", "localhost:1"); }
};
} // namespace

class TestDownloader : public QObject
{
    Q_OBJECT
private:
    static constexpr qint64 ceiling = 4096; // lowered, so a small fixture goes over it
    // Optional so that init and cleanup can give each test a new fake HUD with an empty call list.
    std::optional<InstalledFakeHud> m_hud;

    // Every file below HOME except the log files.
    static QStringList filesUnderHome()
    {
        QStringList files;
        // Hidden and System make dotfiles and special files count too, and Subdirectories walks
        // the whole tree; log files are skipped so logging during a test is not taken for a
        // leftover.
        QDirIterator entries(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (!path.endsWith(u".log"))
                files.append(path);
        }
        // Sorted so that two snapshots compare equal whatever order the directory walk returned.
        files.sort();
        return files;
    }

    static QString destination(const QString& name)
    {
        // Example: "love-kiss" gives <documents>assets-app/gif-matted-facebook/love-kiss.gif.
        return StorageFolders::documentsFolder() + u"assets-app/gif-matted-facebook/" + name + u".gif";
    }

private slots:
    void initTestCase() { qputenv("ZIBBIT_ASSET_HOST", "localhost:1"); }
    void init() { m_hud.emplace(); }
    void cleanup() { m_hud.reset(); }

    // One request: its status and type are the probe, its body the download.
    void probeThenDownloadIntoTheInstallFolder()
    {
        ScopedLogRecorder log;
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        downloader.download(Asset(u"love-kiss"_qs, gifConfig), outcome.success(), outcome.failure());
        const QString remote = u"https://tobbles.localhost:1/assets/gif/facebook-matted/love-kiss.gif"_qs;
        // A single call so far, a DOWNLOAD straight to the install path: no separate probe request
        // is made.
        QCOMPARE(client.whats(), QStringList {u"DOWNLOAD "_qs + remote + u" -> " + destination(u"love-kiss"_qs)});
        QVERIFY(client.lastValidation.acceptableContentTypes.contains("image/gif"));
        QCOMPARE(log.messages(), (QStringList {u"remote:"_qs + remote, u"download initialized"_qs}));
        // Passing the probe of call 0 lets the download go on and log its destination, yet no
        // callback fires until the answer comes.
        client.accept(0);
        QCOMPARE(log.messages().mid(2),
            (QStringList {u"response validated - download"_qs, u"destURL:file://"_qs + destination(u"love-kiss"_qs)}));
        QVERIFY(outcome.events.isEmpty());
        client.answer(0, ok(destination(u"love-kiss"_qs)));
        QCOMPARE(outcome.events, QStringList {u"success "_qs + destination(u"love-kiss"_qs)});
        QCOMPARE(client.calls.size(), 1);
        // Gives any queued notice time to reach the HUD before checking that none came.
        QTest::qWait(50);
        QCOMPARE(m_hud->calls.size(), 0); // the progress notice is the caller's to show and hide
    }

    void aFailedProbeReachesTheFailureActionOnce()
    {
        ScopedLogRecorder log;
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        // The test plays the caller that shows its own progress notice, so it can check the
        // failure leaves that notice alone.
        const ProgressToken progress = showProgress();
        downloader.download(Asset(u"gone"_qs, gifConfig), outcome.success(), outcome.failure());
        client.answer(0, notFound());
        QCOMPARE(outcome.events, QStringList {u"failure Response status code was unacceptable: 404."_qs});
        // A failed probe must not go on to the download step.
        QVERIFY(!log.messages().contains(u"response validated - download"_qs));
        QTest::qWait(50);
        QCOMPARE(m_hud->whats(), QStringList {u"progress"_qs}); // the caller's notice stays up
        hideProgress(progress);
    }

    void aNewDownloadCancelsTheProbeInFlight()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome first;
        Outcome second;
        downloader.download(Asset(u"first"_qs, gifConfig), first.success(), first.failure());
        downloader.download(Asset(u"second"_qs, gifConfig), second.success(), second.failure());
        // QTRY because the cancellation reaches the first caller from the event loop, not during
        // the second download call.
        QTRY_COMPARE(first.events, QStringList {u"failure cancelled"_qs});
        // Index 1 is the second download's call; the first was cancelled before its probe passed.
        client.accept(1);
        client.answer(1, ok(destination(u"second"_qs)));
        QCOMPARE(second.events, QStringList {u"success "_qs + destination(u"second"_qs)});
    }

    // Once its probe has passed, a download is no longer held: a newer one leaves it to finish.
    void aNewDownloadLeavesADownloadPastItsProbe()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome first;
        Outcome second;
        downloader.download(Asset(u"first"_qs, gifConfig), first.success(), first.failure());
        // Accepting before the second download puts the first past its probe, so it must be left
        // to finish.
        client.accept(0);
        downloader.download(Asset(u"second"_qs, gifConfig), second.success(), second.failure());
        QTest::qWait(20); // a cancellation would answer from the event loop
        QVERIFY(first.events.isEmpty());
        client.answer(0, ok(destination(u"first"_qs)));
        QCOMPARE(first.events, QStringList {u"success "_qs + destination(u"first"_qs)});
    }

    void aDownloadThatFailsAfterTheProbeIsReported()
    {
        ScopedLogRecorder log;
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        downloader.download(Asset(u"flaky"_qs, gifConfig), outcome.success(), outcome.failure());
        client.accept(0);
        // A transport failure after the probe carries status 0; its message reaches the caller
        // unchanged.
        client.answer(0, std::unexpected(HttpError {HttpError::Code::transport, u"connection reset"_qs, 0}));
        QCOMPARE(outcome.events, QStringList {u"failure connection reset"_qs});
        QVERIFY(log.messages().contains(u"response.fileURL?.path nil??"_qs));
    }

    // The client said yes but wrote no file: the caller still hears that none comes, and the
    // default failure action only logs it.
    void aDownloadWithoutItsFileIsLoggedNotShown()
    {
        ScopedLogRecorder log;
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        // The wrapper records the failure and then runs the default failure action, to check that
        // this case is only logged.
        downloader.download(Asset(u"lost"_qs, gifConfig), outcome.success(), [&](const DownloadError& error) {
            outcome.failure()(error);
            downloader.downloadFailureHandler(error);
        });
        client.accept(0);
        // ok() with no path: the client said yes but names no file.
        client.answer(0, ok());
        QCOMPARE(outcome.events, QStringList {u"failure The download ended without its file."_qs});
        QVERIFY(log.messages().contains(u"response.fileURL?.path nil??"_qs));
        QVERIFY(log.messages().contains(u"downloadFailureHandler:error"_qs));
        // The error notice would appear after Notices::errorDelay; 50 ms more leaves room for it
        // before checking it is absent.
        QTest::qWait(int(Notices::errorDelay.count()) + 50); // an error notice would be up by now
        QVERIFY(!m_hud->whats().contains(u"error"_qs));
    }

    // The caller hears that no file comes, and why (a share waiting for it would wait forever
    // otherwise); the default failure action shows the reason, and the spinner always goes.
    void aMissingInstallSubfolderFailsWithoutARequest()
    {
        ScopedLogRecorder log;
        const AssetConfig blocked {AssetConfig::Filetype::PNG, AssetConfig::Size::square, AssetConfig::Type::alpha};
        // The parent is created so that only the asset's own subfolder is blocked.
        QDir().mkpath(StorageFolders::documentsFolder() + u"assets-app"_qs);
        const QString folder = StorageFolders::documentsFolder() + u"assets-app/"_qs + blocked.folderName();
        // A plain file at the subfolder's path makes creating the folder fail.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        downloader.download(Asset(u"x"_qs, blocked), outcome.success(), outcome.failure());
        const QString reason = u"The download folder "_qs + folder + u" cannot be created.";
        QCOMPARE(outcome.events, QStringList {u"failure "_qs + reason});
        QVERIFY(client.calls.isEmpty());
        QVERIFY(log.messages().contains(u"asset tempFolder is nil??"_qs));

        // The same blocked download with the default handlers shows the reason as a "Download
        // Error" notice.
        downloader.download(
            Asset(u"x"_qs, blocked), downloader.downloadSuccessHandler, downloader.downloadFailureHandler);
        QTRY_COMPARE_WITH_TIMEOUT(m_hud->whats().size(), 1, 3000);
        QCOMPARE(m_hud->calls.last().what, u"error"_qs);
        QCOMPARE(m_hud->calls.last().title, u"Download Error"_qs);
        QCOMPARE(m_hud->calls.last().subtitle, reason);
        // Removes the blocking file so later tests can create that folder.
        blocker.remove();
    }

    void defaultFailureShowsDownloadError()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        downloader.download(
            Asset(u"gone"_qs, gifConfig), downloader.downloadSuccessHandler, downloader.downloadFailureHandler);
        // The 404 reaches the default failure action, whose notice comes after a delay, hence the
        // 3 s wait below.
        client.answer(0, notFound());
        QTRY_COMPARE_WITH_TIMEOUT(m_hud->whats(), QStringList {u"error"_qs}, 3000);
        QCOMPARE(m_hud->calls.front().title, u"Download Error"_qs);
        QCOMPARE(m_hud->calls.front().subtitle, u"Response status code was unacceptable: 404."_qs);
    }

    void realDownloadOverHttps()
    {
        ServedAssets served;
        QVERIFY(served.ready());
        HttpsTestServer& server = served.server;
        // The served bytes are kept so the installed file can be compared with them byte for byte.
        const QByteArray real = MediaFixtures::wholeFile(AssetConfig::Filetype::GIF, "real");
        server.setReply(u"/assets/gif/facebook-matted/real.gif"_qs, {200, "image/gif", real});
        CurlHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        const Asset asset(u"real"_qs, gifConfig);
        downloader.download(asset, outcome.success(), outcome.failure());
        // Real TLS over loopback, hence the long timeout.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.events.size(), 1, 20000);
        QCOMPARE(outcome.events.front(), u"success "_qs + destination(u"real"_qs));
        QCOMPARE(asset.installedFile(), destination(u"real"_qs));
        QCOMPARE(asset.data(), real);
        // One GET for the whole download: the probe and the body come from the same request.
        QCOMPARE(server.requests(), QStringList {u"GET /assets/gif/facebook-matted/real.gif"_qs}); // fetched once

        Outcome missing;
        // No reply was set for this name, so the download must fail and leave nothing at its
        // destination.
        downloader.download(Asset(u"missing"_qs, gifConfig), missing.success(), missing.failure());
        QTRY_COMPARE_WITH_TIMEOUT(missing.events.size(), 1, 20000);
        QVERIFY(missing.events.front().startsWith(u"failure"_qs));
        QVERIFY(!QFile::exists(destination(u"missing"_qs)));
    }

    // What a broken or hostile server sends never lands: each case ends in one failure with its
    // reason, the "Download Error" notice, the progress notice gone, and no file left anywhere.
    void aBadAnswerNeverLands_data()
    {
        using F = AssetConfig::Filetype;
        using Framing = HttpsTestServer::Framing;
        QTest::addColumn<F>("filetype");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Framing>("framing");
        QTest::addColumn<QString>("reason");
        const QByteArray html = "<!DOCTYPE html><html><body>Sign in to continue</body></html>";
        const QString notGif = u"The server's answer is not a GIF file."_qs;
        // Builds the truncation reason for a type name, e.g. "GIF".
        const auto incomplete = [](const QString& type) -> QString {
            return u"The "_qs + type + u" file arrived incomplete: it ends before its own structure does.";
        };
        const QByteArray gif = MediaFixtures::wholeFile(F::GIF, "tobble");
        // Built from 2 × 4096 = 8192 bytes, so it is over the lowered ceiling whether its length
        // is announced or streamed.
        const QByteArray large = MediaFixtures::wholeFile(F::GIF, QByteArray(2 * ceiling, 'x'));
        // The HTML rows show the bytes decide: a GIF content type, a generic one or none at all is
        // still refused.
        QTest::newRow("HTML as image/gif") << F::GIF << QByteArray("image/gif") << html << Framing::whole << notGif;
        QTest::newRow("HTML as octet-stream")
            << F::GIF << QByteArray("application/octet-stream") << html << Framing::whole << notGif;
        QTest::newRow("HTML with no type") << F::GIF << QByteArray() << html << Framing::whole << notGif;
        QTest::newRow("PNG bytes for a GIF")
            << F::GIF << QByteArray("image/gif") << MediaFixtures::wholeFile(F::PNG) << Framing::whole << notGif;
        QTest::newRow("GIF bytes for a PNG") << F::PNG << QByteArray("image/png") << gif << Framing::whole
                                             << u"The server's answer is not a PNG file."_qs;
        QTest::newRow("WebP bytes for an MP4") << F::MP4 << QByteArray("video/mp4") << MediaFixtures::wholeFile(F::WEBP)
                                               << Framing::whole << u"The server's answer is not an MP4 file."_qs;
        QTest::newRow("MP4 bytes for a WebP") << F::WEBP << QByteArray("image/webp") << MediaFixtures::wholeFile(F::MP4)
                                              << Framing::whole << u"The server's answer is not a WebP file."_qs;
        // A cut-off with no announced length passes HTTP framing; only the file's own structure
        // shows it is incomplete.
        QTest::newRow("cut short with no length")
            << F::GIF << QByteArray("image/gif") << gif << Framing::unannouncedCutOff << incomplete(u"GIF"_qs);
        QTest::newRow("MP4 cut short with no length")
            << F::MP4 << QByteArray("video/mp4") << MediaFixtures::wholeFile(F::MP4, "tobble")
            << Framing::unannouncedCutOff << incomplete(u"MP4"_qs);
        QTest::newRow("longer than announced")
            << F::GIF << QByteArray("image/gif") << gif << Framing::longerThanAnnounced << incomplete(u"GIF"_qs);
        QTest::newRow("WebP longer than announced")
            << F::WEBP << QByteArray("image/webp") << MediaFixtures::wholeFile(F::WEBP, "tobble")
            << Framing::longerThanAnnounced << incomplete(u"WebP"_qs);
        const QString tooLarge = u"The file is larger than %1 bytes, the most accepted for it."_qs.arg(ceiling);
        QTest::newRow("over the size ceiling, announced")
            << F::GIF << QByteArray("image/gif") << large << Framing::whole << tooLarge;
        QTest::newRow("over the size ceiling, streamed")
            << F::GIF << QByteArray("image/gif") << large << Framing::unannounced << tooLarge;
        // The drip outlasts the 1 s deadline given to the client in the test below.
        QTest::newRow("slow drip past the deadline")
            << F::GIF << QByteArray("image/gif") << gif << Framing::drip
            << u"The download timed out: the server did not answer in full within 1 s."_qs;
    }

    void aBadAnswerNeverLands()
    {
        QFETCH(AssetConfig::Filetype, filetype);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(HttpsTestServer::Framing, framing);
        QFETCH(QString, reason);
        ServedAssets served;
        QVERIFY(served.ready());
        HttpsTestServer& server = served.server;
        const Asset asset(u"fault"_qs, {filetype, AssetConfig::Size::facebook, AssetConfig::Type::matted});
        // The reply is set at the path of the asset's own remote URL, so each row's filetype picks
        // its folder and extension.
        server.setReply(QUrl(asset.remoteURL()).path(), {200, contentType, body, 0, framing});
        // Snapshot taken before the download, compared with one taken afterwards to prove nothing
        // was left anywhere under HOME.
        const QStringList before = filesUnderHome();
        // The third setting is the 1 s deadline quoted in the drip reason.
        CurlHttpClient client({15, 30, std::chrono::seconds(1)});
        // Every type's ceiling is lowered to 4096 so the small fixtures can go over it.
        AssetDownloader downloader(client, AssetSizeCeilings::all(ceiling));
        Outcome outcome;
        const ProgressToken progress = showProgress();
        // The default failure action runs before hideProgress, yet "hide" is expected before
        // "error", as the error notice is shown only after a delay.
        downloader.download(asset, outcome.success(), [&](const DownloadError& error) {
            outcome.failure()(error);
            downloader.downloadFailureHandler(error);
            hideProgress(progress);
        });
        QTRY_COMPARE_WITH_TIMEOUT(m_hud->whats(), (QStringList {u"progress"_qs, u"hide"_qs, u"error"_qs}), 20000);
        QCOMPARE(outcome.events, QStringList {u"failure "_qs + reason});
        QCOMPARE(m_hud->calls.last().title, u"Download Error"_qs);
        QCOMPARE(m_hud->calls.last().subtitle, reason);
        // The asset must not report a local file after any rejected answer.
        QVERIFY(!asset.localFile());
        QCOMPARE(filesUnderHome(), before);
    }

    // A name read back from the store never leads a download out of its folder.
    void aNameThatIsNoPlainFileNameIsNeverFetched()
    {
        ScriptedHttpClient client;
        AssetDownloader downloader(client);
        Outcome outcome;
        // A name with parent-directory steps is refused before any request is made.
        downloader.download(Asset(u"../../../escaped"_qs, gifConfig), outcome.success(), outcome.failure());
        QCOMPARE(outcome.events, QStringList {u"failure The name \"../../../escaped.gif\" cannot be a file name."_qs});
        QVERIFY(client.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDownloader)
#include "tst_downloader.moc"
