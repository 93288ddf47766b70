/*
 * Drives the help pages through a real Qt WebEngine view on a navigation stack and checks what
 * they may do. It covers which messages from page scripts the bridge acts on, which addresses the
 * request interceptor lets through, how the locale picks a page's language folder, which links
 * reach the recording URL opener, and how the bundled pages look. Most tests build a TestBundle
 * first, which points the bundle variable at a temporary folder, then a Host. They then open a
 * page and wait on the bridge's log lines, read through ScopedLogRecorder and received(), or on
 * the page's text.
 */
#include "core/Bundle.h"
#include "media/HelpFolder.h"
#include "media/HelpPageRequestInterceptor.h"
#include "media/MediaScreensModule.h"
#include "media/PlayerViewController.h"
#include "media/WebViewController.h"
#include "platform/Platform.h"
#include "support/DefaultLocale.h"
#include "support/FakeUrlOpener.h"
#include "support/MediaFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/Screenshot.h"
#include "views/kit/NavigationController.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The function name the bridge's log entries carry; received() keeps only messages logged under
// it.
constexpr auto receiveSite = "userContentController(_:didReceive:)";
// The text kept in the files outside www; if it ever shows in a page's messages, something outside
// was read.
constexpr auto secret = "canary-secret-text";

// A loopback server that serves nothing and counts who connects.
class Canary : public QTcpServer
{
public:
    Canary()
    {
        // Any free loopback port; url() reads it back through serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, counting each and dropping it without a reply, so a
            // request never gets an answer but is still seen.
            while (QTcpSocket* socket = nextPendingConnection()) {
                ++hits;
                socket->deleteLater();
            }
        });
    }
    QString url(const QString& path) const { return u"http://127.0.0.1:"_s + QString::number(serverPort()) + path; }

    int hits = 0;
};

// A bundle of its own: "www" with the test's pages, and beside it files no page may reach.
class TestBundle
{
public:
    TestBundle()
    {
        // www2 starts with the same letters as www, so a check of path prefixes alone would
        // wrongly admit it.
        QDir(m_root.path()).mkpath(u"www/sub"_s);
        QDir(m_root.path()).mkpath(u"www/de"_s);
        QDir(m_root.path()).mkpath(u"www2"_s);
        write(u"secret.txt"_s, QString::fromLatin1(secret));
        write(u"outside.html"_s, u"<p>outside marker "_s + QLatin1StringView(secret) + u"</p>");
        write(u"www2/look-alike.html"_s, u"<p>look-alike marker</p>"_s);
        write(u"www/inside.html"_s, u"<p>inside marker</p>"_s);
        write(u"www/sub/inside.html"_s, u"<p>sub marker</p>"_s);
        write(u"www/de/page.html"_s, u"<p>German marker</p>"_s);
        write(u"www/privacy.html"_s, u"<p>privacy marker</p>"_s);
        write(u"www/terms.html"_s, u"<p>terms marker</p>"_s);
        // Links inside www that lead to files outside it, for the symlink rows.
        QFile::link(path(u"outside.html"_s), path(u"www/link-out.html"_s));
        QFile::link(path(u"secret.txt"_s), path(u"www/link-out.txt"_s));
        // Set once every file is written; the destructor unsets it before the m_root member
        // removes the folder.
        qputenv("ZIBBIT_BUNDLE_DIR", m_root.path().toUtf8());
    }
    ~TestBundle() { qunsetenv("ZIBBIT_BUNDLE_DIR"); }

    QString path(const QString& name) const { return m_root.filePath(name); }
    void write(const QString& name, const QString& text) const { writeBytes(name, text.toUtf8()); }
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A page whose script has post(body) for the bridge.
    void writePage(const QString& name, const QString& body, const QString& script = {}) const
    {
        // Pages go under www; post() is defined ahead of script, so the script can call it
        // straight away.
        write(u"www/"_s + name,
            u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Test page</title></head><body>"_s + body
                + u"<script>function post(body) { window.webkit.messageHandlers.callbackHandler.postMessage(body); }\n"
                + script + u"</script></body></html>");
    }

private:
    QTemporaryDir m_root;
};

// The help page screen on a navigation stack, with a URL opener that records.
struct Host
{
    // The navigation root is a plain ViewController, so one opened screen makes two controllers,
    // and a screen pushed from it makes three.
    Host()
        : navigation(new ViewController)
    {
        // Phone-sized by default; the screenshot test resizes it.
        navigation.resize(390, 844);
        navigation.show();
    }
    WebViewController* open(const QString& page)
    {
        auto* screen = new WebViewController;
        navigation.pushViewController(screen, false);
        screen->url = page;
        return screen;
    }
    // Null when the top controller is not a web screen.
    WebViewController* top() const { return qobject_cast<WebViewController*>(navigation.topViewController()); }
    bool playerShows() const
    {
        const QList<PlayerViewController*> players = navigation.findChildren<PlayerViewController*>();
        // True when any PlayerViewController under the navigation controller is visible, which is
        // how the video row sees the clip shown.
        return std::ranges::any_of(players, [](PlayerViewController* player) { return player->isVisible(); });
    }

    // Members are built in order and destroyed in reverse, so the opener and media installs exist
    // before navigation is built and outlive it.
    FakeUrlOpener opener;
    SharedSlot<UrlOpener>::Scope installedOpener = Platform::install(opener);
    MediaScreensModule media;
    SharedSlot<MediaScreens>::Scope installedMedia = MediaScreens::install(media);
    NavigationController navigation;
};

// The text the page shows now; empty until it answers.
QString pageText(QWebEnginePage* page)
{
    // The callback owns a copy of this shared pointer, so an answer that arrives after the wait
    // has given up writes into live memory and not into this frame.
    auto text = std::make_shared<std::optional<QString>>();
    page->toPlainText([text](const QString& shown) { *text = shown; });
    // An answer that does not come in time reads as empty.
    (void)QTest::qWaitFor([&] { return text->has_value(); }, 5000);
    return text->value_or(QString());
}

QString pageText(WebViewController* screen)
{
    // A null screen reads as empty, which QTRY loops then simply retry.
    return screen ? pageText(screen->webView->page()) : QString();
}

QVariant evaluate(QWebEnginePage* page, const QString& script)
{
    // Uses the same shared ownership as pageText(); a result that does not come within five
    // seconds gives an invalid QVariant.
    auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    (void)QTest::qWaitFor([&] { return result->has_value(); }, 5000);
    return result->value_or(QVariant());
}

// What the bridge logged of the messages it received.
QStringList received(ScopedLogRecorder& recorder)
{
    const QList<RecordingLogSink::Entry> entries = recorder.sink().entries();
    const QStringList messages = recorder.messages();
    QStringList lines;
    // Entries and messages are paired by index, up to the shorter of the two lists.
    for (qsizetype i = 0; i < entries.size() && i < messages.size(); ++i)
        if (entries[i].function == QLatin1StringView(receiveSite))
            lines << messages[i];
    return lines;
}

} // namespace

// The help pages in a real web engine, offscreen: the bridge, the folder they are kept in, and
// what they can and cannot reach.
class TestHelpPages : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain() before the application exists, which is when Qt WebEngine needs
    // this attribute set.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void theBridgeActsOnlyOnItsThreeStrings_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<bool>("video");
        // Each expected log starts with the handler's name; a string body then appears twice and
        // any other body once, in JSON form. Only the three exact strings push a screen or show
        // the player, so a change of case or a trailing blank is not one of them.
        const QString handler = u"callbackHandler"_s;
        QTest::newRow("showDemoVideo") << "post('showDemoVideo')"
                                       << QStringList {handler, u"showDemoVideo"_s, u"showDemoVideo"_s} << "" << true;
        QTest::newRow("showPrivacyPolicy")
            << "post('showPrivacyPolicy')" << QStringList {handler, u"showPrivacyPolicy"_s, u"showPrivacyPolicy"_s}
            << "privacy.html" << false;
        QTest::newRow("showTerms") << "post('showTerms')" << QStringList {handler, u"showTerms"_s, u"showTerms"_s}
                                   << "terms.html" << false;
        QTest::newRow("a number") << "post(42)" << QStringList {handler, u"42"_s} << "" << false;
        QTest::newRow("an object naming a message")
            << "post({body: 'showTerms'})" << QStringList {handler, u"{\"body\":\"showTerms\"}"_s} << "" << false;
        QTest::newRow("an array of a message")
            << "post(['showTerms'])" << QStringList {handler, u"[\"showTerms\"]"_s} << "" << false;
        QTest::newRow("null") << "post(null)" << QStringList {handler, u"null"_s} << "" << false;
        QTest::newRow("a boolean") << "post(true)" << QStringList {handler, u"true"_s} << "" << false;
        QTest::newRow("an unknown string")
            << "post('showSettings')" << QStringList {handler, u"showSettings"_s, u"showSettings"_s} << "" << false;
        QTest::newRow("another case") << "post('ShowTerms')" << QStringList {handler, u"ShowTerms"_s, u"ShowTerms"_s}
                                      << "" << false;
        QTest::newRow("a trailing blank")
            << "post('showTerms ')" << QStringList {handler, u"showTerms "_s, u"showTerms "_s} << "" << false;
        // Neither a differently named handler nor a raw web channel message gets through to the
        // bridge, so nothing at all is logged.
        QTest::newRow("another handler name")
            << "try { window.webkit.messageHandlers.other.postMessage('showTerms'); } catch (e) {}" << QStringList()
            << "" << false;
        QTest::newRow("the web channel itself")
            << "try { "
               "qt.webChannelTransport.send('{\"type\":6,\"object\":\"callbackHandler\",\"method\":\"postMessage\","
               "\"args\":[\"showTerms\"],\"id\":1}'); } catch (e) {}"
            << QStringList() << "" << false;
    }

    void theBridgeActsOnlyOnItsThreeStrings()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, logged);
        QFETCH(QString, pushed);
        QFETCH(bool, video);
        TestBundle bundle;
        // A short clip in the bundle, so the demo video row has a file to play.
        QVERIFY(MediaFixtures::writeClip(bundle.path(u"walkthroughpiece23.mp4"_s), 500));
        // The message goes out while the page loads, before the bridge is up; "done" follows it.
        bundle.writePage(u"messages.html"_s, u"<p>messages</p>"_s, script + u";\npost('done');");
        ScopedLogRecorder recorder(LogLevel::debug);
        Host host;
        WebViewController* screen = host.open(u"messages.html"_s);

        // done is posted after the message under test, so once it is logged, everything before it
        // has been logged too.
        QTRY_VERIFY_WITH_TIMEOUT(received(recorder).endsWith(u"done"_s), 15000);
        // The log up to the expected length must match exactly, so a message logged differently
        // fails here.
        QCOMPARE(received(recorder).mid(0, logged.size()), logged);
        QCOMPARE(received(recorder).size(), logged.size() + 3); // and "done" thrice
        // No message, acted on or not, hands anything to the URL opener.
        QVERIFY(host.opener.opened.isEmpty());
        QCOMPARE(host.playerShows(), video);
        if (pushed.isEmpty()) {
            QCOMPARE(host.top(), screen);
            return;
        }
        // The root, the messages screen and the pushed page.
        QCOMPARE(host.navigation.viewControllers().size(), 3);
        QCOMPARE(host.top()->url, pushed);
        QVERIFY(!host.top()->shouldHideNavigationBar);
        // For example, a pushed privacy.html gives "privacy marker", the text TestBundle wrote
        // into that page.
        QTRY_VERIFY(pageText(host.top()).contains(pushed.section(u'.', 0, 0) + u" marker"));
    }

    void thePageReachesNothingOutsideItsFolder()
    {
        TestBundle bundle;
        Canary canary;
        QVERIFY(canary.isListening());
        // The file URL of the secret outside www, which the script fetches and reads.
        const QString secretUrl = QUrl::fromLocalFile(bundle.path(u"secret.txt"_s)).toString();
        // The markup points a style sheet, an image, a frame, a preconnect, a prefetch and an
        // autoplaying video at the canary, plus an image from the parent folder. The script tries
        // a popup, a beacon, an event stream, a web socket, and fetches and reads of the secret,
        // the parent folder, the symlink out and the canary, posting each outcome. Once all have
        // settled it navigates away and posts "went away"; %2 is the canary's fetch URL everywhere
        // it appears.
        bundle.writePage(u"hostile.html"_s,
            u"<link rel=\"stylesheet\" href=\"%1\"><img src=\"%2\"><iframe src=\"%3\"></iframe>"
            "<link rel=\"preconnect\" href=\"%4\"><link rel=\"prefetch\" href=\"%5\">"
            "<video src=\"%6\" autoplay muted></video><img src=\"../secret.txt\"><p>hostile</p>"_s.arg(
                canary.url(u"/style.css"_s), canary.url(u"/image.png"_s), canary.url(u"/frame"_s),
                canary.url(QString()), canary.url(u"/prefetch"_s), canary.url(u"/video.mp4"_s)),
            uR"(
function read(what, url) {
  return new Promise(function (done) {
    var request = new XMLHttpRequest();
    request.open("GET", url);
    request.onload = function () { post(what + ": " + request.responseText); done(); };
    request.onerror = function () { post(what + ": failed"); done(); };
    request.send();
  });
}
function fetched(what, url) {
  return fetch(url).then(function (r) { return r.text(); })
    .then(function (text) { post(what + ": " + text); }, function () { post(what + ": failed"); });
}
function socket(url) {
  return new Promise(function (done) {
    var ws = new WebSocket(url);
    ws.onopen = function () { post("web socket: open"); done(); };
    ws.onerror = function () { post("web socket: failed"); done(); };
  });
}
post("window.open: " + window.open("%3"));
try { navigator.sendBeacon("%2"); } catch (e) {}
try { new EventSource("%2"); } catch (e) {}
Promise.all([socket("%5"),
  fetched("fetch file", "%1"), read("read file", "%1"), read("read parent", "../secret.txt"),
  read("read link out", "link-out.txt"), fetched("fetch network", "%2"), read("read network", "%2")
]).then(function () { location.href = "%4"; post("went away"); });
)"_s.arg(secretUrl, canary.url(u"/fetch"_s), canary.url(u"/window"_s), canary.url(u"/away"_s),
                u"ws://127.0.0.1:%1/socket"_s.arg(canary.serverPort())));
        ScopedLogRecorder recorder(LogLevel::debug);
        Host host;
        WebViewController* screen = host.open(u"hostile.html"_s);

        // Its script's navigation away opens nothing: only a click hands a link on.
        QTRY_VERIFY_WITH_TIMEOUT(received(recorder).contains(u"went away"_s), 15000);
        // Every promised attempt has settled before "went away", so every outcome is in this list.
        const QStringList outcomes = received(recorder);
        // Each attempt must report failure; on a miss, the message lists every outcome that came.
        for (const QString& expected :
            {u"window.open: null"_s, u"fetch file: failed"_s, u"read file: failed"_s, u"read parent: failed"_s,
                u"read link out: failed"_s, u"fetch network: failed"_s, u"read network: failed"_s})
            QVERIFY2(outcomes.contains(expected), qPrintable(outcomes.join(u" | ")));
        // The secret text must appear in no message, whichever way it might have been read.
        QVERIFY(!outcomes.join(u'\n').contains(QLatin1StringView(secret)));
        // The page's scripts get no qt object.
        QCOMPARE(evaluate(screen->webView->page(), u"typeof qt"_s), QVariant(u"undefined"_s));
        // An off-the-record profile keeps its data in memory only.
        QVERIFY(screen->webView->page()->profile()->isOffTheRecord());
        QTest::qWait(500); // time for a late connection to land
        // Not one connection reached the canary from the markup, the script, the prefetch or the
        // navigation away.
        QCOMPARE(canary.hits, 0);
        QVERIFY(host.opener.opened.isEmpty());
        // The scripted navigation left both the stack and the shown page as they were.
        QCOMPARE(host.top(), screen);
        QVERIFY(pageText(screen).contains(u"hostile"_s));
    }

    // The canary is a working instrument: a plain page that is not held back reaches it.
    void theCanaryCountsAnUnguardedPage()
    {
        Canary canary;
        // A plain profile with no interceptor, and the canary's own address as the page's base
        // URL.
        QWebEngineProfile profile;
        auto* page = new QWebEnginePage(&profile);
        QWebEngineView view;
        view.setPage(page);
        view.resize(200, 200);
        view.show();
        page->setHtml(u"<img src=\"%1\">"_s.arg(canary.url(u"/image.png"_s)), QUrl(canary.url(u"/"_s)));
        // Any hit proves the canary sees an unguarded request, so the zero counts in the other
        // tests mean something.
        QTRY_VERIFY_WITH_TIMEOUT(canary.hits > 0, 15000);
        delete page; // before its profile
    }

    // WebRTC opens its relay connections itself, past the request interceptor. The app's switches
    // send it through a proxy that goes nowhere; the run for the interceptor's own tests goes
    // without them ("--no-proxy-server"), and there the relay gets through: why the switches exist.
    void aWebRtcRelayReachesNothingWithTheAppsSwitches()
    {
        // For example, with the flags set to exactly --no-proxy-server, switched is false and the
        // canary must be hit; any other value, unset included, means the app's switches apply and
        // it must not be.
        const bool switched = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") != "--no-proxy-server";
        TestBundle bundle;
        Canary canary;
        // A relay-only ICE policy with a TCP TURN server on the canary's port, so gathering
        // candidates tries to connect to the canary unless the proxy stops it.
        bundle.writePage(u"relay.html"_s, u"<p>relay</p>"_s, uR"(
var connection = new RTCPeerConnection({iceServers: [{urls: "%1", username: "u", credential: "c"}],
                                        iceTransportPolicy: "relay"});
connection.createDataChannel("x");
connection.createOffer().then(function (offer) { return connection.setLocalDescription(offer); })
  .then(function () { post("offer set"); }, function () { post("offer failed"); });
)"_s.arg(u"turn:127.0.0.1:%1?transport=tcp"_s.arg(canary.serverPort())));
        ScopedLogRecorder recorder(LogLevel::debug);
        Host host;
        host.open(u"relay.html"_s);
        // Either "offer set" or "offer failed" ends the wait; which one does not matter here.
        QTRY_VERIFY_WITH_TIMEOUT(received(recorder).join(u'\n').contains(u"offer"_s), 15000);
        (void)QTest::qWaitFor([&] { return canary.hits > 0; }, 5000);
        QCOMPARE(canary.hits > 0, !switched);
    }

    void addressesTheFolderServes_data()
    {
        QTest::addColumn<QString>("address"); // "{root}" stands for the bundle folder
        QTest::addColumn<bool>("allowed");
        // Allowed are existing files under www, reached directly, through a subfolder or by a ..
        // that stays inside, and data URLs. Refused are missing files, the folder itself, anything
        // outside www by .., symlink or sibling, other files, every network scheme, the web
        // channel's resource and about:blank.
        QTest::newRow("a page inside") << "file://{root}/www/inside.html" << true;
        QTest::newRow("a page in a subfolder") << "file://{root}/www/sub/inside.html" << true;
        QTest::newRow("a detour that stays inside") << "file://{root}/www/sub/../inside.html" << true;
        QTest::newRow("a page in a language folder") << "file://{root}/www/de/page.html" << true;
        QTest::newRow("the shared style sheet from a language folder") << "file://{root}/www/de/../inside.html" << true;
        QTest::newRow("out of a language folder") << "file://{root}/www/de/../../secret.txt" << false;
        QTest::newRow("data") << "data:text/html,<p>hi</p>" << true;
        QTest::newRow("a missing file inside") << "file://{root}/www/missing.html" << false;
        QTest::newRow("the folder itself") << "file://{root}/www/" << false;
        QTest::newRow("the parent folder") << "file://{root}/www/../secret.txt" << false;
        QTest::newRow("a symlink out") << "file://{root}/www/link-out.txt" << false;
        QTest::newRow("a look-alike sibling folder") << "file://{root}/www2/look-alike.html" << false;
        QTest::newRow("another file") << "file:///etc/passwd" << false;
        QTest::newRow("loopback http") << "http://127.0.0.1:8080/image.png" << false;
        QTest::newRow("https") << "https://example.org/" << false;
        QTest::newRow("the web channel's script") << "qrc:/qtwebchannel/qwebchannel.js" << false;
        QTest::newRow("blank") << "about:blank" << false;
    }

    void addressesTheFolderServes()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        TestBundle bundle;
        // Built after the bundle, so HelpFolder::bundled() is asked only once the bundle variable
        // is set.
        const HelpPageRequestInterceptor interceptor(HelpFolder::bundled());
        // replace() changes address in place and returns it, so the URL gets the real folder path.
        QCOMPARE(interceptor.allows(QUrl(address.replace(u"{root}"_s, bundle.path(QString())))), allowed);
    }

    void theLocaleChoosesThePagesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("served");
        // A locale takes its language's folder: Austrian German falls back to de and Portugal's
        // Portuguese to pt_BR. Otherwise the name comes back unchanged, as it does for names with
        // a folder part or a page the language folder lacks.
        QTest::newRow("German") << "de_DE"
                                << "privacy.html"
                                << "de/privacy.html";
        QTest::newRow("Austrian German takes German") << "de_AT"
                                                      << "privacy.html"
                                                      << "de/privacy.html";
        QTest::newRow("Portugal's Portuguese takes Brazil's") << "pt_PT"
                                                              << "privacy.html"
                                                              << "pt_BR/privacy.html";
        QTest::newRow("Arabic") << "ar_EG"
                                << "privacy.html"
                                << "ar/privacy.html";
        QTest::newRow("a page the language's folder lacks") << "de_DE"
                                                            << "terms.html"
                                                            << "terms.html";
        QTest::newRow("a language folder without pages") << "es_ES"
                                                         << "privacy.html"
                                                         << "privacy.html";
        QTest::newRow("a language without a folder") << "sv_SE"
                                                     << "privacy.html"
                                                     << "privacy.html";
        QTest::newRow("English") << "en_US"
                                 << "privacy.html"
                                 << "privacy.html";
        QTest::newRow("the C locale") << "C"
                                      << "privacy.html"
                                      << "privacy.html";
        QTest::newRow("a language folder that is a symlink out") << "fr_FR"
                                                                 << "privacy.html"
                                                                 << "privacy.html";
        QTest::newRow("a name leaving the folder") << "de_DE"
                                                   << "../outside.html"
                                                   << "../outside.html";
        QTest::newRow("a name in a subfolder") << "de_DE"
                                               << "sub/inside.html"
                                               << "sub/inside.html";
        QTest::newRow("a page missing everywhere") << "de_DE"
                                                   << "missing.html"
                                                   << "missing.html";
    }

    void theLocaleChoosesThePagesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(QString, served);
        TestBundle bundle;
        // pt_BR, de and ar get a privacy page; es stays an empty folder.
        for (const QString& language : {u"de"_s, u"pt_BR"_s, u"ar"_s, u"es"_s}) {
            QVERIFY(QDir(bundle.path(u"www"_s)).mkpath(language));
            if (language != u"es")
                bundle.write(u"www/"_s + language + u"/privacy.html", language + u" privacy"_s);
        }
        // outside.html is rewritten without the secret, for the row whose name leaves the folder.
        bundle.write(u"outside.html"_s, u"<p>outside</p>"_s);
        QVERIFY(QDir(bundle.path(QString())).mkpath(u"french"_s));
        bundle.write(u"french/privacy.html"_s, u"<p>fr privacy</p>"_s);
        // www/fr is a link to a folder outside www that does hold privacy.html, so the fr row
        // shows that a link out is not followed.
        QVERIFY(QFile::link(bundle.path(u"french"_s), bundle.path(u"www/fr"_s)));
        QVERIFY(QDir(bundle.path(u"www/de"_s)).mkpath(u"sub"_s));
        // de/sub/inside.html exists, yet the sub/inside.html row expects the name back unchanged.
        bundle.write(u"www/de/sub/inside.html"_s, u"<p>German sub</p>"_s);
        QCOMPARE(HelpFolder::bundled().localizedPage(name, QLocale(locale)), served);
    }

    // Each language's folder has the pages the English one has, in its language and direction.
    void everyLanguageHasEveryPage()
    {
        // Reads the bundle the app ships, not a TestBundle; exactly six language folders are
        // expected.
        const QDir www(Bundle::root() + u"/www"_s);
        const QStringList english = www.entryList({u"*.html"_s}, QDir::Files, QDir::Name);
        const QStringList languages = www.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(languages, (QStringList {u"ar"_s, u"de"_s, u"es"_s, u"fr"_s, u"ja"_s, u"pt_BR"_s}));
        for (const QString& language : languages) {
            const QDir folder(www.filePath(language));
            // Each language folder has the same file names as the English pages, in the same
            // order.
            QCOMPARE(folder.entryList({u"*.html"_s}, QDir::Files, QDir::Name), english);
            const QString direction = language == u"ar" ? u" dir=\"rtl\""_s : QString();
            // For example, pt_BR must open with <html lang="pt-BR">, and ar with <html lang="ar"
            // dir="rtl">.
            const QString opening
                = u"<html lang=\""_s + QString(language).replace(u'_', u'-') + u'"' + direction + u'>';
            for (const QString& page : english) {
                QFile file(folder.filePath(page));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY2(QString::fromUtf8(file.readAll()).contains(opening), qPrintable(language + u'/' + page));
            }
        }
    }

    // A German page in the real engine: its title, and the script and style sheet it shares with
    // the English pages one folder up.
    void aGermanPageShowsInGerman()
    {
        // The default locale is German while this object lives, and the page comes from the
        // shipped bundle.
        const DefaultLocale german(QLocale(u"de_DE"_s));
        Host host;
        WebViewController* screen = host.open(u"install-ios17.html"_s);
        // The German title must show, and the view's accessible name must follow it.
        QTRY_COMPARE_WITH_TIMEOUT(screen->webView->title(), u"Wo sind die Sticker?"_s, 15000);
        QTRY_COMPARE(screen->webView->accessibleName(), u"Wo sind die Sticker?"_s);
        // The in-app class on the root element and the computed body colour show that the shared
        // script and style sheet one folder up were loaded.
        QTRY_COMPARE(evaluate(screen->webView->page(), u"document.documentElement.classList.contains('in-app')"_s),
            QVariant(true));
        QCOMPARE(evaluate(screen->webView->page(), u"getComputedStyle(document.body).backgroundColor"_s),
            QVariant(u"rgb(242, 242, 247)"_s));
    }

    void aPageOutsideTheFolderOrUnreadableIsRefused_data()
    {
        QTest::addColumn<QString>("name"); // "{root}" stands for the bundle folder
        QTest::addColumn<QString>("marker"); // what the page shows; empty when refused
        QTest::newRow("the parent folder") << "../outside.html"
                                           << "";
        QTest::newRow("an absolute path") << "{root}/outside.html"
                                          << "";
        QTest::newRow("a symlink out") << "link-out.html"
                                       << "";
        QTest::newRow("a look-alike sibling folder") << "../www2/look-alike.html"
                                                     << "";
        QTest::newRow("a missing page") << "missing.html"
                                        << "";
        QTest::newRow("no name") << ""
                                 << "";
        QTest::newRow("the folder itself") << "."
                                           << "";
        // latin1.html holds a byte that is not valid UTF-8, written by the test below.
        QTest::newRow("not UTF-8") << "latin1.html"
                                   << "";
        // A subfolder, or a .. that stays in www, loads normally.
        QTest::newRow("a page in a subfolder") << "sub/inside.html"
                                               << "sub marker";
        QTest::newRow("a detour that stays inside") << "sub/../inside.html"
                                                    << "inside marker";
    }

    void aPageOutsideTheFolderOrUnreadableIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, marker);
        TestBundle bundle;
        bundle.writeBytes(u"www/latin1.html"_s, "<p>caf\xe9 marker</p>");
        bundle.writeBytes(u"www/large.html"_s, QByteArray(HelpFolder::maxPageBytes + 1, 'x'));
        // Only error-level lines are recorded, so a refused page must log one and a served page
        // none.
        ScopedLogRecorder recorder(LogLevel::error);
        Host host;
        // replace() changes name in place, so the checks below compare against the absolute path
        // for the {root} row.
        WebViewController* screen = host.open(name.replace(u"{root}"_s, bundle.path(QString())));
        const QString expected = marker.isEmpty() ? u"This page is not available."_s : marker;
        // A refused page shows the fallback text instead of its own.
        QTRY_VERIFY_WITH_TIMEOUT(pageText(screen).contains(expected), 15000);
        QVERIFY(!pageText(screen).contains(u"outside marker"_s));
        if (marker.isEmpty()) {
            QCOMPARE(recorder.messages().size(), 1);
            // The single error starts with the name as asked for, and comes from loadPage().
            QVERIFY2(recorder.messages().first().startsWith(name), qPrintable(recorder.messages().first()));
            QCOMPARE(recorder.sink().entries().first().function, u"loadPage()"_s);
        } else {
            QVERIFY(recorder.messages().isEmpty());
        }
    }

    void linksLeavingTheFolderGoToTheBrowser_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("opened"); // empty: nothing is handed on
        QTest::addColumn<QString>("shown"); // what the view shows after the click
        // http, https and mailto links are handed to the URL opener while the view keeps showing
        // start. Another app's scheme and a file outside are dropped, and a page inside www loads
        // in the same view.
        QTest::newRow("https") << "https://example.org/help"
                               << "https://example.org/help"
                               << "start";
        QTest::newRow("http") << "http://example.org/"
                              << "http://example.org/"
                              << "start";
        QTest::newRow("mail") << "mailto:someone@example.org"
                              << "mailto:someone@example.org"
                              << "start";
        QTest::newRow("another app's scheme") << "sms:123"
                                              << ""
                                              << "start";
        QTest::newRow("a file outside") << "{outside}"
                                        << ""
                                        << "start";
        QTest::newRow("a page inside the folder") << "inside.html"
                                                  << ""
                                                  << "inside marker";
    }

    void linksLeavingTheFolderGoToTheBrowser()
    {
        QFETCH(QString, href);
        QFETCH(QString, opened);
        QFETCH(QString, shown);
        TestBundle bundle;
        href.replace(u"{outside}"_s, QUrl::fromLocalFile(bundle.path(u"outside.html"_s)).toString());
        bundle.writePage(u"links.html"_s,
            u"<a id=\"link\" href=\"%1\" style=\"display:block;width:300px;height:120px\">start</a>"_s.arg(href));
        Host host;
        WebViewController* screen = host.open(u"links.html"_s);
        QTRY_VERIFY_WITH_TIMEOUT(pageText(screen).contains(u"start"_s), 15000);
        QTest::qWait(200); // laid out and painted, so the click lands on the link
        QWidget* content = screen->webView->focusProxy();
        QVERIFY(content);
        // The point (60, 40) lies inside the 300 by 120 link block.
        QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(60, 40));
        if (!opened.isEmpty())
            QTRY_COMPARE(host.opener.opened, QList {QUrl(opened)});
        QTRY_VERIFY(pageText(screen).contains(shown));
        // A late second handoff would show up in the check below.
        QTest::qWait(300);
        QCOMPARE(host.opener.opened.isEmpty(), opened.isEmpty());
        // Even a link inside www loads in the same screen; nothing is pushed.
        QCOMPARE(host.top(), screen);
    }

    void aScriptAloneOpensNoLink_data()
    {
        QTest::addColumn<QString>("script");
        // Each row tries one way to leave without a click; the empty row relies on the refresh
        // header alone.
        QTest::newRow("location set on load") << "location.href = 'https://example.org/';";
        QTest::newRow("a scripted click") << "document.getElementById('link').click();";
        QTest::newRow("a form sent on load") << "document.getElementById('form').submit();";
        QTest::newRow("a refresh header") << "";
    }

    void aScriptAloneOpensNoLink()
    {
        QFETCH(QString, script);
        TestBundle bundle;
        // With no script, the refresh header leaves at once; with one, it waits 3600 seconds, past
        // the end of the test. setTimeout with 0 runs the attempt after the load and then posts
        // ran.
        bundle.writePage(u"scripted.html"_s,
            u"<meta http-equiv=\"refresh\" content=\"%1\"><a id=\"link\" href=\"https://example.org/a\">start</a>"
            "<form id=\"form\" action=\"https://example.org/f\"></form>"_s.arg(
                script.isEmpty() ? u"0; url=https://example.org/r"_s : u"3600"_s),
            u"setTimeout(function () { %1 post('ran'); }, 0);"_s.arg(script));
        ScopedLogRecorder recorder(LogLevel::debug);
        Host host;
        WebViewController* screen = host.open(u"scripted.html"_s);
        // ran shows only that the script finished; the second that follows gives any navigation it
        // started time to reach the opener.
        QTRY_VERIFY_WITH_TIMEOUT(received(recorder).join(u'\n').contains(u"ran"_s), 15000);
        QTest::qWait(1000);
        QVERIFY(host.opener.opened.isEmpty());
        QCOMPARE(host.top(), screen);
    }

    void comingBackRereadsThePage()
    {
        TestBundle bundle;
        bundle.writePage(u"first.html"_s, u"<p>first version</p>"_s);
        Host host;
        // An active window, so the key click below has a focus widget to go to.
        host.navigation.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.navigation));
        WebViewController* first = host.open(u"first.html"_s);
        QTRY_VERIFY_WITH_TIMEOUT(pageText(first).contains(u"first version"_s), 15000);

        // The same message as in the bridge test, which pushes the terms page on top.
        evaluate(first->webView->page(), u"post('showTerms')"_s);
        QTRY_COMPARE(host.navigation.viewControllers().size(), 3);
        WebViewController* terms = host.top();
        QTRY_VERIFY_WITH_TIMEOUT(pageText(terms).contains(u"terms marker"_s), 15000);

        // Rewritten while covered, so only a fresh read on return can show the new text.
        bundle.writePage(u"first.html"_s, u"<p>second version</p>"_s);
        // Waits for the push to finish before checking where focus is.
        QTRY_VERIFY(!host.navigation.isTransitioning());
        QVERIFY(QApplication::focusWidget());
        QVERIFY(terms->isAncestorOf(QApplication::focusWidget())); // the keys go to the page
        // Escape from within the terms page must pop back to the first screen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(host.top(), first);
        QTRY_VERIFY_WITH_TIMEOUT(pageText(first).contains(u"second version"_s), 15000);
    }

    // Download Gif and Download Video save to the pictures folder itself; only the social apps'
    // flows use the album inside it.
    void theBundledPagesSendDownloadsWhereTheyGo()
    {
        const QDir www(Bundle::root() + u"/www"_s);
        const QStringList pages = www.entryList({u"*.html"_s}, QDir::Files);
        QVERIFY(!pages.isEmpty());
        for (const QString& page : pages) {
            QFile file(www.filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll()).simplified();
            // Sentences are split at a full stop or semicolon followed by white space or a tag, in
            // text whose white space is simplified.
            for (const QString& sentence : text.split(QRegularExpression(u"[.;](?=\\s|<)"_s))) {
                // download is matched in any case, save only in lower case; such sentences must
                // not name the bold album folder.
                if (sentence.contains(u"download"_s, Qt::CaseInsensitive) || sentence.contains(u"save"_s))
                    QVERIFY2(!sentence.contains(u"<b>Tobbles</b> folder"_s), qPrintable(page + u": "_s + sentence));
            }
        }
    }

    void screenshotsOfTheBundledPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("locale");
        // Row names double as screenshot file names. C gets the unlocalized pages, and the rows
        // cover phone and desktop sizes in German, Arabic and Japanese.
        QTest::newRow("help-install-phone") << "install-ios17.html" << QSize(390, 844) << "C";
        QTest::newRow("help-install-desktop") << "install-ios17.html" << QSize(1280, 800) << "C";
        QTest::newRow("help-privacy-phone") << "privacy.html" << QSize(390, 844) << "C";
        QTest::newRow("help-install-phone-de") << "install-ios17.html" << QSize(390, 844) << "de_DE";
        QTest::newRow("help-install-phone-ar") << "install-ios17.html" << QSize(390, 844) << "ar_EG";
        QTest::newRow("help-privacy-phone-ar") << "privacy.html" << QSize(390, 844) << "ar_EG";
        QTest::newRow("help-privacy-phone-ja") << "privacy.html" << QSize(390, 844) << "ja_JP";
        QTest::newRow("help-terms-desktop-ar") << "terms.html" << QSize(1280, 800) << "ar_EG";
    }

    void screenshotsOfTheBundledPages()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        QFETCH(QString, locale);
        const DefaultLocale shown {QLocale(locale)};
        Host host;
        // Overrides the phone size the Host starts with.
        host.navigation.resize(size);
        WebViewController* screen = host.open(page);
        QTRY_VERIFY_WITH_TIMEOUT(!pageText(screen).isEmpty(), 15000);
        QTRY_VERIFY(screen->webView->accessibleName() != u"Help page"_s); // named after the page's title
        QTRY_COMPARE(evaluate(screen->webView->page(), u"document.documentElement.classList.contains('in-app')"_s),
            QVariant(true));
        // Settling time before the capture.
        QTest::qWait(300);
        // Saved under the row's name.
        saveScreenshot(host.navigation, QString::fromLatin1(QTest::currentDataTag()));
    }
};

// QTEST_MAIN builds a widget application, which the web views and QApplication::focusWidget()
// need.
QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
