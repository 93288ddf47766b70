/*
 * Tests how AppDelegate and SceneDelegate pass launch, URL, user-activity, background and fetch
 * events to recording Facebook, TikTok and image-loader kits. All three kits write to one
 * CallJournal, so order across kits can be compared as one string list. makeAppDelegate builds a
 * delegate over these kits, the member HUD and a NamedCoder. init clears the journal and sets the
 * kit answers to true for Facebook and false for TikTok, so each test sees the same defaults.
 */
#include "app/AppDelegate.h"
#include "app/SceneDelegate.h"
#include "core/DataStore.h"
#include "core/SqlitePreferenceStore.h"
#include "core/Tobbles.h"
#include "platform/OpenUrlOptions.h"
#include "platform/Platform.h"
#include "support/FakeHud.h"
#include "support/MemoryPreferenceStore.h"
#include "support/RecordingKits.h"
#include "support/RecordingLogSink.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// A coder that supplies only its name. It decodes nothing and serves only to show up in the
// loader's addCoder call.
class NamedCoder : public ImageCoder
{
public:
    QString name() const override { return QStringLiteral("webp"); }
    bool canDecode(QByteArrayView) const override { return false; }
    DecodeResult<ImageHeader> inspect(QByteArrayView) const override { return ImageHeader {}; }

protected:
    DecodeResult<std::unique_ptr<FrameDecoder>> makeDecoder(QByteArray) const override { return nullptr; }
};

// One custom-scheme URL and one https web link, because routing treats the two kinds differently.
const QUrl facebookUrl(QStringLiteral("fb123://bridge?x=1"));
const QUrl tikTokUrl(QStringLiteral("https://zibbit.example.com/tiktok/callback?code=1"));
} // namespace

class TestRouting : public QObject
{
    Q_OBJECT
private:
    CallJournal m_journal;
    RecordingFacebookKit m_facebook {m_journal};
    RecordingTikTokKit m_tikTok {m_journal};
    RecordingImageLoader m_imageLoader {m_journal};
    FakeHud m_hud;

    AppDelegate makeAppDelegate()
    {
        return AppDelegate({m_facebook, m_tikTok, m_imageLoader, m_hud, std::make_shared<NamedCoder>()});
    }

private slots:
    void init()
    {
        m_journal.calls.clear();
        m_facebook.answer = true;
        m_tikTok.answer = false;
    }

    void launchRunsInOrder()
    {
        QTemporaryDir emptyBundle;
        // An empty bundle makes the catalog load fail, so its error can be seen in the log.
        qputenv("ZIBBIT_BUNDLE_DIR", emptyBundle.path().toUtf8());
        // Renews the shared catalog so that this launch loads it again, not a catalog from an
        // earlier test.
        const auto freshCatalog = Tobbles::renewShared();
        ScopedLogRecorder log(LogLevel::error);
        QWidget window;
        AppDelegate delegate = makeAppDelegate();
        delegate.window = &window;
        const QVariantMap options {{QStringLiteral("launched"), true}};
        QVERIFY(delegate.didFinishLaunching(options));
        // The catalog was loaded first: its (missing-file) error is the first thing logged.
        QCOMPARE(log.messages().value(0), QStringLiteral("loadTobbles: plist/tobbles-ZIBBIT.plist url missing???"));
        QVERIFY(window.isVisible());
        // The coder is registered with the image loader before Facebook is launched with the
        // options.
        QCOMPARE(m_journal.calls,
            (QStringList {QStringLiteral("imageLoader.addCoder webp"), QStringLiteral("facebook.launch")}));
        QCOMPARE(m_facebook.launchOptions, options);
        // The launch sets the HUD's margins to (5, 5).
        QCOMPARE(m_hud.margins(), std::make_pair(5.0, 5.0));
    }

    void launchWithoutWindowStillSucceeds()
    {
        AppDelegate delegate = makeAppDelegate();
        QVERIFY(delegate.didFinishLaunching({}));
    }

    // Settings that cannot be opened are told once, and the launch goes on with what can be read.
    void launchWithSettingsThatCannotBeOpenedSaysSoOnce()
    {
        QTemporaryDir home;
        // A plain file named "config" prevents creating the folder, so the SQLite store cannot
        // open its file.
        QFile blocker(home.filePath(QStringLiteral("config"))); // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SqlitePreferenceStore standard(home.filePath(QStringLiteral("config/standard.sqlite")));
        MemoryPreferenceStore suite;
        DataStore store(standard, suite, nullptr, std::nullopt);
        const auto installedStore = DataStore::install(store);
        // Installed so the settings error is shown on m_hud; its earlier calls are cleared first.
        const auto installedHud = Platform::install(m_hud);
        m_hud.calls.clear();
        AppDelegate delegate = makeAppDelegate();
        QVERIFY(delegate.didFinishLaunching({}));
        QTRY_VERIFY(m_hud.whats().contains(QStringLiteral("error")));
        // One more pass, so a second error notice would be counted if one were posted.
        QCoreApplication::processEvents();
        QCOMPARE(m_hud.whats().count(QStringLiteral("error")), 1);
        const auto notice = std::ranges::find(m_hud.calls, QStringLiteral("error"), &FakeHud::Call::what);
        QCOMPARE(notice->subtitle, QStringLiteral("Your settings could not be opened and will not be kept"));
    }

    void openUrl_data()
    {
        QTest::addColumn<bool>("tikTokAnswer");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<std::optional<QString>>("source");
        // Facebook and TikTok are both called every time, and the result is TikTok's answer alone.
        QTest::newRow("Facebook handles, TikTok does not: false")
            << false << QVariantMap {{QLatin1StringView(OpenUrlOptions::sourceApplication), QStringLiteral("com.fb")}}
            << std::optional(QStringLiteral("com.fb"));
        QTest::newRow("TikTok accepts: true") << true << QVariantMap() << std::optional<QString>();
        // A source application that is not a string reaches Facebook as an absent value.
        QTest::newRow("source application that is not text is absent")
            << false << QVariantMap {{QLatin1StringView(OpenUrlOptions::sourceApplication), 7}}
            << std::optional<QString>();
    }

    void openUrl()
    {
        QFETCH(bool, tikTokAnswer);
        QFETCH(QVariantMap, options);
        QFETCH(std::optional<QString>, source);
        ScopedLogRecorder log;
        m_tikTok.answer = tikTokAnswer;
        AppDelegate delegate = makeAppDelegate();
        // Every row also passes an annotation, and Facebook must receive it unchanged.
        options.insert(QLatin1StringView(OpenUrlOptions::annotation), QStringLiteral("note"));
        QCOMPARE(delegate.openUrl(facebookUrl, options), tikTokAnswer);
        QCOMPARE(m_journal.calls,
            (QStringList {u"facebook.open " % facebookUrl.toString(), u"tiktok.open " % facebookUrl.toString()}));
        QCOMPARE(m_facebook.sourceApplication, source);
        QCOMPARE(m_facebook.annotation, QVariant(QStringLiteral("note")));
        QCOMPARE(log.messages().value(0), facebookUrl.toString());
        // The URL is always logged first, and one more message follows when TikTok accepts.
        QCOMPARE(log.messages().size(), tikTokAnswer ? 2 : 1);
    }

    void userActivity_data()
    {
        QTest::addColumn<std::optional<QUrl>>("url");
        QTest::addColumn<bool>("tikTokAnswer");
        QTest::addColumn<QString>("logged");
        // Without a web page URL, TikTok is still called once and the missing URL is logged.
        QTest::newRow("no web page URL") << std::optional<QUrl>() << false
                                         << QStringLiteral("userActivity.webpageURL.absoluteString nil or empty??");
        QTest::newRow("TikTok redirect") << std::optional(tikTokUrl) << true << tikTokUrl.toString();
    }

    void userActivity()
    {
        QFETCH(std::optional<QUrl>, url);
        QFETCH(bool, tikTokAnswer);
        QFETCH(QString, logged);
        ScopedLogRecorder log;
        m_tikTok.answer = tikTokAnswer;
        AppDelegate delegate = makeAppDelegate();
        // The activity type is not examined here.
        QCOMPARE(delegate.continueUserActivity({QStringLiteral("other.type"), url}), tikTokAnswer);
        QCOMPARE(m_journal.calls.size(), 1);
        QVERIFY(m_journal.calls.front().startsWith(QStringLiteral("tiktok.open")));
        QCOMPARE(log.messages().value(0), logged);
    }

    void webLinkAtSceneConnectionIsOnlyLogged()
    {
        ScopedLogRecorder log;
        SceneDelegate scene(m_facebook, m_tikTok);
        // At scene connection, a browsing-web activity is only logged, and no kit is called. Other
        // activity types and empty options log nothing.
        scene.willConnect({{{QLatin1StringView(UserActivity::browsingWeb), tikTokUrl}}, {}});
        QVERIFY(m_journal.calls.isEmpty());
        QCOMPARE(log.messages(), QStringList {u"incomingURL: " % tikTokUrl.toString()});
        scene.willConnect({{{QStringLiteral("other.type"), tikTokUrl}}, {}});
        scene.willConnect({});
        QCOMPARE(log.messages().size(), 1);
    }

    void sceneContinuingAWebLinkReachesTikTokOnly()
    {
        ScopedLogRecorder log;
        SceneDelegate scene(m_facebook, m_tikTok);
        scene.continueUserActivity({QStringLiteral("other.type"), tikTokUrl});
        // A non-web activity type or a web activity with no URL reaches no kit.
        scene.continueUserActivity({QLatin1StringView(UserActivity::browsingWeb), std::nullopt});
        QVERIFY(m_journal.calls.isEmpty());
        scene.continueUserActivity({QLatin1StringView(UserActivity::browsingWeb), tikTokUrl});
        QCOMPARE(m_journal.calls, QStringList {u"tiktok.open " % tikTokUrl.toString()});
        QCOMPARE(log.messages().value(0), u"incomingURL: " % tikTokUrl.toString());
    }

    void urlIntoARunningSceneReachesFacebookThenTikTok()
    {
        SceneDelegate scene(m_facebook, m_tikTok);
        // Empty URL contexts reach no kit.
        scene.openUrlContexts({});
        QVERIFY(m_journal.calls.isEmpty());
        scene.openUrlContexts({facebookUrl});
        QCOMPARE(m_journal.calls,
            (QStringList {u"facebook.open " % facebookUrl.toString(), u"tiktok.open " % facebookUrl.toString()}));
        // A running scene passes no source application.
        QVERIFY(!m_facebook.sourceApplication);
        QCOMPARE(m_facebook.annotation, QVariant(QVariantList {QLatin1StringView(OpenUrlOptions::annotation)}));
    }

    void routeSendsWebLinksAsActivitiesAndOthersAsUrls()
    {
        SceneDelegate scene(m_facebook, m_tikTok);
        // An https link goes to TikTok alone as an activity; a custom-scheme URL goes to both
        // kits.
        scene.route(tikTokUrl);
        QCOMPARE(m_journal.calls, QStringList {u"tiktok.open " % tikTokUrl.toString()});
        m_journal.calls.clear();
        scene.route(facebookUrl);
        QCOMPARE(m_journal.calls.size(), 2);
    }

    void enteringTheBackgroundPurgesTheImageCache()
    {
        // The delegate purges whichever loader is installed. The block ends before the check so
        // the install scope has closed.
        RecordingImageLoader loader(m_journal);
        {
            const auto installed = Platform::install(loader);
            AppDelegate delegate = makeAppDelegate();
            delegate.didEnterBackground();
        }
        QCOMPARE(m_journal.calls, QStringList {QStringLiteral("imageLoader.clearMemoryCache")});
    }

    void backgroundFetchReportsNoDataOnce()
    {
        AppDelegate delegate = makeAppDelegate();
        QList<BackgroundFetchResult> results;
        // The completion must be called exactly once, with noData.
        delegate.performFetch([&](BackgroundFetchResult result) { results.append(result); });
        QCOMPARE(results, QList<BackgroundFetchResult> {BackgroundFetchResult::noData});
    }
};

QTEST_MAIN(TestRouting)
#include "tst_routing.moc"
