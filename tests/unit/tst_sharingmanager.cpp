/*
 * Unit tests for SharingManager, which routes a tobble asset to a sharing service: the clipboard,
 * the pictures folder, the share screen's delegates, or recording fakes of the Facebook, Snapchat
 * and TikTok kits. Each test builds a manager from `kits()` and the current downloader, with
 * RecordingScreen as both its sharing and its error delegate. The fakes append what they receive
 * to one shared CallJournal, so tests compare the exact order and text of those lines.
 * `initTestCase` writes one file for each service's variant of the present tobble into that
 * variant's asset folder, while the missing tobble has none and goes through ScriptedHttpClient.
 * `init()` resets every fake before each test, and `notices()` waits out delayed error notices
 * before reading the HUD.
 */
#include "core/AssetDownloader.h"
#include "core/Notices.h"
#include "linux/PicturesFolderLibrary.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"
#include "support/AwaitTask.h"
#include "support/FakeComposerAvailability.h"
#include "support/FakeHud.h"
#include "support/FakeUrlOpener.h"
#include "support/RecordingKits.h"
#include "support/RecordingLogSink.h"
#include "support/RecordingPasteboard.h"
#include "support/ScriptedHttpClient.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// Stands in for the share screen: records what the manager hands it.
class RecordingScreen : public QObject, public SharingManagerDelegate, public SharingManagerErrorDelegate
{
public:
    // Holds the journal by reference, so the journal must outlive the screen; the fixture's
    // m_journal outlives each screen it builds.
    explicit RecordingScreen(CallJournal& journal)
        : m_journal(journal)
    {
    }

    void shareWithActivityView(const QVariantList& items) override
    {
        // Records only how many items were handed over, not what they are.
        m_journal.calls.append(u"activityView items " % QString::number(items.size()));
    }
    void shareWithActivityView(const Asset& asset) override
    {
        m_journal.calls.append(u"activityView " % asset.filename());
    }
    void shareOnIMessage(const QByteArray& data, const QString& uti) override
    {
        // The data is appended as Latin-1 text; the asset files written here hold their variant's
        // folder name, so the line shows which variant was sent.
        m_journal.calls.append(u"iMessage " % uti % u" " % QString::fromLatin1(data));
    }
    void shareEmail(const QByteArray& data) override { m_journal.calls.append(u"email " % QString::fromLatin1(data)); }
    void shareWithDocumentInteraction(const Asset& asset) override
    {
        m_journal.calls.append(u"documentInteraction " % asset.filename());
    }
    void showAlert(const QString& title, const QString& message) override
    {
        m_journal.calls.append(u"alert " % title % u": " % message);
    }

private:
    // Shared with the fake kits and the pasteboard, so every route writes into one ordered list.
    CallJournal& m_journal;
};

// Every service variant of this tobble is written to disk in `initTestCase`.
const QString present = QStringLiteral("love-kiss");
// No file is written for this tobble, so sharing it needs a download or fails.
const QString missing = QStringLiteral("love-heart-eyes");

// The file's bytes name its variant, so a test sees which one travelled.
QByteArray contentFor(const AssetConfig& config)
{
    // Read back through `fromLatin1` in the screen's records, so the folder name appears verbatim
    // in journal lines.
    return config.folderName().toLatin1();
}

} // namespace

class TestSharingManager : public QObject
{
    Q_OBJECT
private:
    // Lives for the whole test case and holds both the tmp folder named by TMPDIR and the Pictures
    // folder.
    QTemporaryDir m_temp;
    // Removed in each `init`, so `picturesSaved()` starts empty in every test.
    QString m_pictures;
    CallJournal m_journal;
    FakeUrlOpener m_opener;
    FakeComposerAvailability m_composers;
    RecordingFacebookKit m_facebook {m_journal};
    RecordingSnapchatKit m_snapchat {m_journal};
    RecordingTikTokKit m_tikTok {m_journal};
    RecordingPasteboard m_pasteboard {m_journal};
    // Replaced in each `init`, and a test may swap in a library over another folder before calling
    // `makeManager`.
    std::unique_ptr<PicturesFolderLibrary> m_library;
    ScriptedHttpClient m_http;
    std::unique_ptr<AssetDownloader> m_downloader;
    // Emplaced in `init` and reset in `cleanup`, so each test reads only its own HUD calls.
    std::optional<InstalledFakeHud> m_hud;
    // Owned here while the manager holds only a pointer, so a test can destroy the screen while
    // the manager lives on.
    std::unique_ptr<RecordingScreen> m_screen;

    // Dereferences m_library at call time, so a manager uses whichever library was set when it was
    // made.
    SharingKits kits() { return {m_opener, m_composers, m_facebook, m_snapchat, m_tikTok, *m_library, m_pasteboard}; }

    // With withScreen false both delegates stay unset; otherwise both get the same raw pointer to
    // m_screen.
    std::unique_ptr<SharingManager> makeManager(bool withScreen = true)
    {
        auto manager = std::make_unique<SharingManager>(kits(), *m_downloader);
        if (withScreen) {
            manager->sharingDelegate.set(m_screen.get());
            manager->errorDelegate.set(m_screen.get());
        }
        return manager;
    }

    // Lists the files at the top of the pictures folder and, one level down, each subfolder's
    // files as "folder/file", both sorted by name; deeper levels are not walked, and a missing
    // folder gives an empty list.
    QStringList picturesSaved() const
    {
        QStringList files;
        QDir root(m_pictures);
        for (const QString& entry : root.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (QFileInfo(root.filePath(entry)).isDir()) {
                for (const QString& inner : QDir(root.filePath(entry)).entryList(QDir::Files, QDir::Name))
                    files.append(entry % u'/' % inner);
            } else {
                files.append(entry);
            }
        }
        return files;
    }

    // The notices that reached the HUD, once the delayed ones had their time.
    QStringList notices()
    {
        // Waits for the error delay plus 50 ms, so error notices that are shown late have reached
        // the fake HUD.
        QTest::qWait(Notices::errorDelay.count() + 50);
        QStringList shown;
        for (const FakeHud::Call& call : m_hud->calls) {
            // Only success and error notices count here; progress and hide calls are checked
            // through `whats()`.
            if (call.what == u"success" || call.what == u"error")
                shown.append(
                    call.what % u" " % call.title.value_or(QString()) % u"|" % call.subtitle.value_or(QString()));
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        // Asset lookups also search the temporary folder: keep it to this test.
        qputenv("TMPDIR", m_temp.filePath(QStringLiteral("tmp")).toUtf8());
        // The TMPDIR folder must exist before asset lookups search it.
        QVERIFY(QDir().mkpath(m_temp.filePath(QStringLiteral("tmp"))));
        m_pictures = m_temp.filePath(QStringLiteral("Pictures"));
        // Every variant of one tobble is on the device; another has none.
        for (SharingService service : SharingServices::allCases) {
            const AssetConfig config = SharingServices::assetConfig(service);
            const Asset asset(present, config);
            const auto folder = config.assetFolder();
            // Every service's config must have an asset folder, or the file below cannot be
            // placed.
            QVERIFY(folder);
            QFile file(*folder + asset.filename());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The bytes are the variant's folder name, which tells the tests which variant
            // travelled.
            file.write(contentFor(config));
        }
    }

    void init()
    {
        m_journal.calls.clear();
        m_opener.schemes.clear();
        m_opener.opened.clear();
        // Resets the text and mail composers to their defaults.
        m_composers = {};
        m_facebook.failure.reset();
        m_facebook.messengerInstalled = false;
        m_snapchat.sent = {};
        m_pasteboard.accepts = true;
        m_http.calls.clear();
        // Clears what earlier tests saved, so each test's saved list starts empty.
        QDir(m_pictures).removeRecursively();
        // Rebuilt because `deniedAccessShowsTheNoticeAndSavesNothing` replaces the library with
        // one over a blocked path.
        m_library = std::make_unique<PicturesFolderLibrary>(m_pictures);
        m_downloader = std::make_unique<AssetDownloader>(m_http);
        m_hud.emplace();
        m_screen = std::make_unique<RecordingScreen>(m_journal);
    }

    void cleanup() { m_hud.reset(); }

    void offeredServicesFollowTheProbeOrder_data()
    {
        QTest::addColumn<QStringList>("schemes");
        QTest::addColumn<bool>("textMailMessenger");
        QTest::addColumn<QStringList>("optional");
        QTest::newRow("nothing installed") << QStringList {} << false << QStringList {};
        QTest::newRow("only snssdk1233") << QStringList {u"snssdk1233"_qs} << false << QStringList {u"snapchat"_qs};
        QTest::newRow("instagram, not facebook")
            << QStringList {u"instagram"_qs} << false << QStringList {u"instagram"_qs};
        QTest::newRow("facebook by a late scheme")
            << QStringList {u"fbshareextension"_qs} << false << QStringList {u"facebook"_qs};
        // The schemes go into a QSet, which has no order, so the expected order of the optional
        // services comes from the manager alone.
        QTest::newRow("everything") << QStringList {u"tiktok"_qs, u"instagram"_qs, u"snapchat"_qs, u"fbapi"_qs,
            u"whatsapp"_qs} << true
                                    << QStringList {u"iMessage"_qs, u"messenger"_qs, u"whatsapp"_qs, u"facebook"_qs,
                                           u"snapchat"_qs, u"instagram"_qs, u"email"_qs, u"tiktok"_qs};
    }

    void offeredServicesFollowTheProbeOrder()
    {
        QFETCH(QStringList, schemes);
        QFETCH(bool, textMailMessenger);
        QFETCH(QStringList, optional);
        m_opener.schemes = QSet<QString>(schemes.begin(), schemes.end());
        // The chained assignment sets the text composer, the mail composer and the Messenger flag
        // to the same value.
        m_composers.text = m_composers.mail = m_facebook.messengerInstalled = textMailMessenger;
        const auto manager = makeManager();
        QStringList offered;
        for (SharingService service : manager->sharingServices())
            offered.append(SharingServices::caseName(service));
        // These five services are offered in every row, even with nothing installed.
        QCOMPARE(offered.first(5),
            (QStringList {u"copyGif"_qs, u"copyVideo"_qs, u"downloadGif"_qs, u"downloadVideo"_qs, u"ios"_qs}));
        QCOMPARE(offered.mid(5), optional);
    }

    void aFoundSchemeIsLogged()
    {
        // The recorder is made before the manager, and the scheme is found during construction,
        // since no other call is made before the log is read.
        ScopedLogRecorder recorder;
        m_opener.schemes = {u"snssdk1233"_qs};
        const auto manager = makeManager();
        QVERIFY2(recorder.messages().contains(u"canOpenURLSchemes:looks like:snssdk1233:// .. is installed"_qs),
            qPrintable(recorder.messages().join(u'\n')));
        // Neither scheme is in the opener's set, so the manager reports that none can be opened.
        QVERIFY(!manager->canOpenURLSchemes({u"no scheme"_qs, u"unknown"_qs}));
    }

    void everyRouteOfALocalAsset_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("delivered");
        // The folder name of the Facebook matted GIF variant, which the iMessage and email routes
        // send as their data.
        const QString gif = u"gif-matted-facebook"_qs;
        QTest::newRow("copyGif") << u"copyGif"_qs << QStringList {u"pasteboard image/gif love-kiss.gif"_qs}
                                 << QStringList {} << QStringList {u"success GIF Copied!|"_qs} << true;
        QTest::newRow("copyVideo") << u"copyVideo"_qs << QStringList {u"pasteboard video/mp4 love-kiss.mp4"_qs}
                                   << QStringList {} << QStringList {u"success Video Copied!|"_qs} << true;
        QTest::newRow("downloadGif") << u"downloadGif"_qs << QStringList {} << QStringList {u"love-kiss.gif"_qs}
                                     << QStringList {u"success GIF Downloaded!|"_qs} << true;
        QTest::newRow("downloadVideo") << u"downloadVideo"_qs << QStringList {} << QStringList {u"love-kiss.mp4"_qs}
                                       << QStringList {u"success Video Downloaded!|"_qs} << true;
        QTest::newRow("ios") << u"ios"_qs << QStringList {u"activityView love-kiss.gif"_qs} << QStringList {}
                             << QStringList {} << true;
        QTest::newRow("snapchat") << u"snapchat"_qs
                                  << QStringList {u"snapchat.send love-kiss.webp https://zibbit.example.com"_qs}
                                  << QStringList {} << QStringList {} << true;
        QTest::newRow("iMessage") << u"iMessage"_qs << QStringList {u"iMessage com.compuserve.gif "_qs + gif}
                                  << QStringList {} << QStringList {} << true;
        QTest::newRow("messenger") << u"messenger"_qs << QStringList {u"activityView love-kiss.gif"_qs}
                                   << QStringList {} << QStringList {} << true;
        // Saved into the Tobbles album and opened through the URL opener, so no journal line is
        // written.
        QTest::newRow("instagram") << u"instagram"_qs << QStringList {} << QStringList {u"Tobbles/love-kiss.mp4"_qs}
                                   << QStringList {} << true;
        QTest::newRow("whatsapp") << u"whatsapp"_qs << QStringList {u"documentInteraction love-kiss.gif"_qs}
                                  << QStringList {} << QStringList {} << true;
        QTest::newRow("email") << u"email"_qs << QStringList {u"email "_qs + gif} << QStringList {} << QStringList {}
                               << true;
        // No service in the data returns false, and nothing is recorded or saved.
        QTest::newRow("twitter") << u"twitter"_qs << QStringList {} << QStringList {} << QStringList {} << false;
        // The video is saved to the album first, and the kit is handed the album path.
        QTest::newRow("tiktok")
            << u"tiktok"_qs << QStringList {u"tiktok.send Tobbles/love-kiss.mp4 https://zibbit.example.com/tiktok/"_qs}
            << QStringList {u"Tobbles/love-kiss.mp4"_qs} << QStringList {} << true;
    }

    void everyRouteOfALocalAsset()
    {
        QFETCH(QString, service);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, saved);
        QFETCH(QStringList, shown);
        QFETCH(bool, delivered);
        // With the Instagram scheme known, the Instagram route opens the app instead of falling
        // back to the share sheet.
        m_opener.schemes = {u"instagram"_qs};
        const auto manager = makeManager();
        const auto sharing = *SharingServices::fromCaseName(service);
        // awaitTask yields an optional holding the task's bool, hence the comparison with
        // `std::optional(delivered)`.
        const auto result = awaitTask(manager->share(Asset(present, SharingServices::assetConfig(sharing)), sharing));
        QCOMPARE(result, std::optional(delivered));
        QCOMPARE(m_journal.calls, calls);
        QCOMPARE(picturesSaved(), saved);
        QCOMPARE(notices(), shown);
        // A local asset shows no progress, so there is none to hide.
        QVERIFY(!m_hud->whats().contains(u"progress"_qs));
        QVERIFY(!m_hud->whats().contains(u"hide"_qs));
        // A local asset is never fetched over HTTP.
        QVERIFY(m_http.calls.isEmpty());
    }

    void aMissingAssetIsDownloadedFirst()
    {
        const auto manager = makeManager();
        const Asset asset(missing, SharingServices::assetConfig(SharingService::copyGif));
        std::optional<bool> result;
        QObject context;
        // The callback is tied to the context object's lifetime and stores the result once the
        // task completes.
        QCoro::connect(manager->share(asset, SharingService::copyGif), &context, [&](bool done) { result = done; });
        // Waits for the download request to be queued, before anything has been shared.
        QTRY_COMPARE(m_http.calls.size(), 1);
        QVERIFY(m_http.calls[0].what.startsWith(u"DOWNLOAD https://"));
        QVERIFY(m_journal.calls.isEmpty());
        // The HUD becomes visible while the download runs.
        QTRY_VERIFY(m_hud->isVisible());
        m_http.accept(0);
        // The request text has the form "DOWNLOAD url -> destination", so the part after the arrow
        // is where the file is expected.
        const QString destination = m_http.calls[0].what.section(u" -> "_qs, 1);
        QFile file(destination);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes the bytes the answer points to, since the scripted client only reports the file's
        // location.
        file.write("GIF89a fresh");
        file.close();
        m_http.answer(0, HttpResponse {200, "image/gif", {}, destination});
        QTRY_VERIFY(result.has_value());
        QVERIFY(*result);
        QCOMPARE(m_journal.calls, QStringList {u"pasteboard image/gif love-heart-eyes.gif"_qs});
        // The pasteboard receives the downloaded bytes, not some other copy.
        QCOMPARE(m_pasteboard.bytes, QByteArray("GIF89a fresh"));
        QCOMPARE(notices(), QStringList {u"success GIF Copied!|"_qs});
        // The first HUD call is progress, shown for the download.
        QCOMPARE(m_hud->whats().first(), u"progress"_qs);
        QFile::remove(destination);
    }

    void aFailedDownloadSharesNothing()
    {
        const auto manager = makeManager();
        const Asset asset(missing, SharingServices::assetConfig(SharingService::downloadGif));
        std::optional<bool> result;
        QObject context;
        QCoro::connect(manager->share(asset, SharingService::downloadGif), &context, [&](bool done) { result = done; });
        QTRY_COMPARE(m_http.calls.size(), 1);
        // A 404 answer makes the download fail, and the share stops before anything is saved or
        // handed over.
        m_http.answer(0, std::unexpected(HttpError {HttpError::Code::status, u"HTTP 404"_qs, 404}));
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        // The error's message becomes the notice's subtitle.
        QCOMPARE(notices(), QStringList {u"error Download Error|HTTP 404"_qs});
        QVERIFY(picturesSaved().isEmpty());
        QVERIFY(m_journal.calls.isEmpty());
    }

    void facebookSharesAFreshLinkWithoutDownloading()
    {
        const auto manager = makeManager();
        const Asset asset(missing, SharingServices::assetConfig(SharingService::facebook));
        QCOMPARE(awaitTask(manager->share(asset, SharingService::facebook)), std::optional(true));
        // The same asset is shared twice, so the two links can be compared.
        QCOMPARE(awaitTask(manager->share(asset, SharingService::facebook)), std::optional(true));
        QVERIFY(m_http.calls.isEmpty());
        QCOMPARE(m_journal.calls.size(), 2);
        QStringList tokens;
        for (const QString& call : m_journal.calls) {
            QVERIFY(call.startsWith(u"facebook.share "));
            QVERIFY(call.endsWith(u" #Zibbit"));
            const QUrl link(call.section(u' ', 1, 1));
            QCOMPARE(link.host(), u"zibbit.example.com"_qs);
            QCOMPARE(link.path(), u"/share-tobbles.php"_qs);
            const QUrlQuery query(link);
            // "name" must be the first query item, not just present.
            QCOMPARE(query.queryItems().first().first, u"name"_qs);
            QCOMPARE(query.queryItemValue(u"name"_qs), missing);
            const QString q = query.queryItemValue(u"q"_qs);
            // Each link carries a 16-character alphanumeric token.
            QVERIFY(q.size() == 16 && QRegularExpression(u"^[a-zA-Z0-9]+$"_qs).match(q).hasMatch());
            tokens.append(q);
        }
        // A fresh token is made for each share, so two shares of the same asset get different
        // links.
        QVERIFY(tokens[0] != tokens[1]);
        // The kit presents from the screen set as the sharing delegate.
        QCOMPARE(m_facebook.presenter, m_screen.get());
        QCOMPARE(m_facebook.dialogMode, FacebookShareDialogMode::native);
    }

    void aFailedFacebookShareAlerts()
    {
        m_facebook.failure = u"The network is down"_qs;
        const auto manager = makeManager();
        // shareNow still yields true when the kit reports a failure; the failure shows only as an
        // alert.
        QCOMPARE(awaitTask(manager->shareNow(Asset(present, {}), SharingService::facebook)), std::optional(true));
        QCOMPARE(m_journal.calls.last(), u"alert Facebook Error: The network is down"_qs);
        // With the screen gone there is nobody to alert, and nothing breaks.
        m_screen.reset();
        m_journal.calls.clear();
        QCOMPARE(awaitTask(manager->shareNow(Asset(present, {}), SharingService::facebook)), std::optional(true));
        // Only the share call is recorded, and no alert follows.
        QCOMPARE(m_journal.calls.size(), 1);
        QVERIFY(m_journal.calls[0].startsWith(u"facebook.share "));
    }

    void screenRoutesWithoutAScreenDoNothing_data()
    {
        QTest::addColumn<QString>("service");
        // These routes each need the screen to hand the asset to.
        for (const char* service : {"ios", "messenger", "whatsapp", "iMessage", "email"})
            QTest::newRow(service) << QString::fromLatin1(service);
    }

    void screenRoutesWithoutAScreenDoNothing()
    {
        QFETCH(QString, service);
        const auto manager = makeManager();
        m_screen.reset(); // the weakly held screen is gone
        ScopedLogRecorder recorder(LogLevel::error);
        const auto sharing = *SharingServices::fromCaseName(service);
        // Even an asset without data: no screen means nothing is read or logged.
        const Asset asset(u"nothing-here"_qs, SharingServices::assetConfig(sharing));
        // Without a screen each of these routes yields false.
        QCOMPARE(awaitTask(manager->shareNow(asset, sharing)), std::optional(false));
        QVERIFY(m_journal.calls.isEmpty());
        // No error is logged, which shows the missing data was never even looked up.
        QVERIFY(recorder.messages().isEmpty());
    }

    void messagesAndMailWithoutDataLogIt_data()
    {
        QTest::addColumn<QString>("service");
        QTest::newRow("iMessage") << u"iMessage"_qs;
        QTest::newRow("email") << u"email"_qs;
        QTest::newRow("copyGif") << u"copyGif"_qs;
    }

    void messagesAndMailWithoutDataLogIt()
    {
        QFETCH(QString, service);
        const auto manager = makeManager();
        ScopedLogRecorder recorder(LogLevel::error);
        const auto sharing = *SharingServices::fromCaseName(service);
        // A default config and a tobble with no file, so the lookup finds no data.
        QCOMPARE(awaitTask(manager->shareNow(Asset(u"nothing-here"_qs, {}), sharing)), std::optional(false));
        QVERIFY(m_journal.calls.isEmpty());
        // Only the asset lookups' own lines come before it.
        QCOMPARE(recorder.messages().last(), u"data is nil?"_qs);
        // A missing-data failure shows no HUD notice.
        QVERIFY(notices().isEmpty());
    }

    void imagesGoToTheClipboardAsGif_data()
    {
        QTest::addColumn<AssetConfig::Filetype>("filetype");
        QTest::newRow("webp") << AssetConfig::Filetype::WEBP;
        QTest::newRow("png") << AssetConfig::Filetype::PNG;
    }

    void imagesGoToTheClipboardAsGif()
    {
        QFETCH(AssetConfig::Filetype, filetype);
        const auto manager = makeManager();
        // A square alpha config picks a WEBP or PNG file rather than a GIF.
        const Asset asset(present, {filetype, AssetConfig::Size::square, AssetConfig::Type::alpha});
        const auto folder = asset.config.assetFolder();
        QFile file(*folder + asset.filename());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("image");
        file.close();
        QVERIFY(manager->shareUsingPasteboard(asset));
        // The pasteboard is told image/gif even though the file is WEBP or PNG.
        QCOMPARE(m_journal.calls, QStringList {u"pasteboard image/gif "_qs + asset.filename()});
        QCOMPARE(notices(), QStringList {u"success GIF Copied!|"_qs});
        QFile::remove(file.fileName());
    }

    void aRefusedCopyIsAnError()
    {
        // The fake pasteboard refuses the copy.
        m_pasteboard.accepts = false;
        const auto manager = makeManager();
        QVERIFY(!manager->copyGIFToPasteboard(Asset(present, SharingServices::assetConfig(SharingService::copyGif))));
        // A refused copy gives an error notice with a fixed message.
        QCOMPARE(notices(), QStringList {u"error Error|Could not copy to the clipboard"_qs});
    }

    void savingAPngSaysZibbitSaved()
    {
        const auto manager = makeManager();
        const Asset asset(
            present, {AssetConfig::Filetype::PNG, AssetConfig::Size::medium, AssetConfig::Type::placeholder});
        QFile file(*asset.config.assetFolder() + asset.filename());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
        file.close();
        QVERIFY(manager->saveAssetToPhotoLibrary(asset));
        QCOMPARE(notices(), QStringList {u"success Zibbit Saved!|"_qs});
        // The PNG goes to the top of the pictures folder, not into the album.
        QCOMPARE(picturesSaved(), QStringList {u"love-kiss.png"_qs});
        QFile::remove(file.fileName());
    }

    void theAlbumIsMadeOnceAndReused()
    {
        m_opener.schemes = {u"instagram"_qs};
        const auto manager = makeManager();
        const Asset asset(present, SharingServices::assetConfig(SharingService::instagram));
        QVERIFY(manager->shareOnInstagram(asset));
        QVERIFY(manager->shareOnInstagram(asset));
        // The second save gets " 2" before the extension instead of overwriting; it sorts first
        // because a space sorts before ".".
        QCOMPARE(picturesSaved(), (QStringList {u"Tobbles/love-kiss 2.mp4"_qs, u"Tobbles/love-kiss.mp4"_qs}));
        QCOMPARE(m_opener.opened.size(), 2);
        // The second URL names the second file, with the slash encoded as %2F and the space as
        // %20.
        QCOMPARE(m_opener.opened[1].toString(QUrl::FullyEncoded),
            u"instagram://library?LocalIdentifier=Tobbles%2Flove-kiss%202.mp4"_qs);
    }

    void deniedAccessShowsTheNoticeAndSavesNothing_data()
    {
        QTest::addColumn<QString>("service");
        QTest::newRow("downloadGif") << u"downloadGif"_qs;
        QTest::newRow("downloadVideo") << u"downloadVideo"_qs;
        QTest::newRow("instagram") << u"instagram"_qs;
        QTest::newRow("tiktok") << u"tiktok"_qs;
    }

    void deniedAccessShowsTheNoticeAndSavesNothing()
    {
        QFETCH(QString, service);
        // The pictures folder cannot be made: a file stands where it would go.
        const QString blocked = m_temp.filePath(u"blocked"_qs);
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_library = std::make_unique<PicturesFolderLibrary>(blocked + u"/Pictures");
        // Lets the Instagram route get as far as saving.
        m_opener.schemes = {u"instagram"_qs};
        const auto manager = makeManager();
        const auto sharing = *SharingServices::fromCaseName(service);
        ScopedLogRecorder recorder(LogLevel::error);
        QCOMPARE(awaitTask(manager->shareNow(Asset(present, SharingServices::assetConfig(sharing)), sharing)),
            std::optional(false));
        // The notice says which folder and why, so the user can act on it.
        QCOMPARE(notices(),
            QStringList {u"error Error|The pictures folder "_qs + blocked + u"/Pictures cannot be made: " + blocked
                + u" is a file, not a folder."});
        QVERIFY(m_journal.calls.isEmpty());
        // Nothing is handed to a kit, and no app is opened.
        QVERIFY(m_opener.opened.isEmpty());
        // The log says which folder and why, in words.
        QVERIFY2(recorder.messages().contains(u"the pictures folder "_qs + blocked + u"/Pictures cannot be made: "
                     + blocked + u" is a file, not a folder"),
            qPrintable(recorder.messages().join(u'\n')));
    }

    void instagramFallsBackToTheShareSheet()
    {
        // With no schemes known, opening the library address fails.
        const auto manager = makeManager(); // no app answers the library address
        QVERIFY(!manager->shareOnInstagram(Asset(present, SharingServices::assetConfig(SharingService::instagram))));
        // The video is saved before the open is tried, so it stays in the album after the
        // fallback.
        QCOMPARE(picturesSaved(), QStringList {u"Tobbles/love-kiss.mp4"_qs});
        QCOMPARE(m_journal.calls, QStringList {u"activityView love-kiss.mp4"_qs});
    }

    void tikTokTakesOnlyVideo()
    {
        const auto manager = makeManager();
        ScopedLogRecorder recorder;
        QCOMPARE(
            awaitTask(manager->shareOnTikTok(Asset(present, SharingServices::assetConfig(SharingService::copyGif)))),
            std::optional(true));
        // A GIF config falls back to the share sheet, which still counts as delivered.
        QCOMPARE(m_journal.calls, QStringList {u"activityView love-kiss.gif"_qs});
        QVERIFY(picturesSaved().isEmpty());
        QVERIFY(
            recorder.messages().contains(u"TikTok can only share Video files, fall back to default iOS sharing"_qs));
    }

    // An error answer is logged, reaches the error delegate, and means the share did not happen.
    void tikTokAnswersAreLogged_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<std::optional<QString>>("description");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("success") << 0 << std::optional<QString>() << u"Share Succeeded!"_qs << true << QStringList {};
        QTest::newRow("failure") << -4 << std::optional(u"not installed"_qs)
                                 << u"Share Failed!\n Error Code: -4\n Error Message: not installed"_qs << false
                                 << QStringList {u"alert TikTok Error: not installed"_qs};
        QTest::newRow("failure without text")
            << 2 << std::optional<QString>() << u"Share Failed!\n Error Code: 2\n Error Message: "_qs << false
            << QStringList {u"alert TikTok Error: error code 2"_qs};
    }

    void tikTokAnswersAreLogged()
    {
        QFETCH(int, code);
        QFETCH(std::optional<QString>, description);
        QFETCH(QString, message);
        QFETCH(bool, delivered);
        QFETCH(QStringList, alerts);
        // The last two fields appear in the log right after the result message, as the check below
        // shows.
        m_tikTok.response = {true, code, description, u"state-1"_qs, 3};
        const auto manager = makeManager();
        ScopedLogRecorder recorder;
        QCOMPARE(awaitTask(manager->shareAssetOnTikTok({u"Tobbles/a.mp4"_qs, {}}, TikTokMediaType::video)),
            std::optional(delivered));
        const QStringList messages = recorder.messages();
        const qsizetype at = messages.indexOf(message);
        // Something must be logged before the result message, which rules out index 0.
        QVERIFY2(at > 0, qPrintable(messages.join(u'\n')));
        // The two lines after the result message are the response's "state-1" and 3.
        QCOMPARE(messages.mid(at + 1, 2), (QStringList {u"state-1"_qs, u"3"_qs}));
        // Only the failing rows alert; with no description, the alert names the error code
        // instead.
        QCOMPARE(m_journal.calls.filter(u"alert "_qs), alerts);
    }

    // The kit's error answer is a failed share that the error delegate hears about.
    void snapchatErrorsAreLoggedAndAlerted()
    {
        // The kit answers every send with a not-installed error.
        m_snapchat.sent = std::unexpected(SnapError {SnapError::Code::notInstalled, u"Snapchat is not installed."_qs});
        const auto manager = makeManager();
        ScopedLogRecorder recorder;
        const auto config = SharingServices::assetConfig(SharingService::snapchat);
        QCOMPARE(awaitTask(manager->shareNow(Asset(present, config), SharingService::snapchat)), std::optional(false));
        QVERIFY2(
            recorder.messages().contains(u"Snapchat is not installed."_qs), qPrintable(recorder.messages().join(u"|")));
        // The kit's animated flag is set after the send.
        QVERIFY(m_snapchat.animated);
        QCOMPARE(
            m_journal.calls.filter(u"alert "_qs), QStringList {u"alert Snapchat Error: Snapchat is not installed."_qs});
        // The missing tobble has no file, so the path cannot be resolved and the share fails.
        QCOMPARE(awaitTask(manager->shareNow(Asset(missing, config), SharingService::snapchat)), std::optional(false));
        QVERIFY(recorder.messages().last().startsWith(u"can't resolve path for "));
        // Neither Snapchat failure shows a HUD notice.
        QVERIFY(notices().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSharingManager)
#include "tst_sharingmanager.moc"
