/*
 * Shows one bundled help page in a web view and acts on the script messages the page posts.
 * viewDidLoad builds an off-the-record profile, a HelpPage whose handler calls
 * userContentControllerDidReceive, and the view on that page. viewDidAppear reads and loads the
 * page each time the screen shows. A message whose body matches an entry in scriptMessages runs
 * that entry's action: either the demo video plays, or another screen of this class is pushed for
 * a further page.
 */
#include "media/WebViewController.h"

#include "core/Logger.h"
#include "media/HelpFolder.h"
#include "media/HelpPage.h"
#include "media/PlayerViewController.h"
#include "views/kit/NavigationController.h"
#include "views/kit/Storyboard.h"
#include "views/main/MainStoryboard.h"
#include "views/options/DemoVideo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

constexpr auto receiveSite = "userContentController(_:didReceive:)";

// What a page's script message asks for; any other body does nothing.
struct ScriptMessage
{
    const char* body;
    void (*act)(WebViewController& screen);
};

// Searched in order by userContentControllerDidReceive, so only the first entry with a given body
// can ever run.
constexpr ScriptMessage scriptMessages[] {
    {"showDemoVideo", [](WebViewController& screen) { screen.playDemoVideo(); }},
    {"showPrivacyPolicy", [](WebViewController& screen) { screen.showWebPage(QStringLiteral("privacy.html"), false); }},
    {"showTerms", [](WebViewController& screen) { screen.showWebPage(QStringLiteral("terms.html"), false); }},
};

// A body as the log shows it: a string as it is, anything else as JSON.
QString describe(const QJsonValue& body)
{
    if (body.isString())
        return body.toString();
    // QJsonDocument holds only an array or an object, so the value is wrapped in an array and the
    // brackets are cut off. A body of 3 is logged as 3, and {"a":1} as {"a":1}.
    const QByteArray json = QJsonDocument(QJsonArray {body}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Shown in place of a page that cannot be.
constexpr auto unavailablePage = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                                 "<body style=\"font: 17px sans-serif; padding: 24px\">"
                                 "<p>This page is not available.</p></body></html>";

} // namespace

WebViewController::WebViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("webViewController"));
    setAccessibleName(tr("Help page"));
}

// The page goes before its profile.
WebViewController::~WebViewController()
{
    // The view goes first, since it shows the page. Both are also children of this object; once
    // deleted here they leave its child list, so the profile is the last to go.
    delete webView;
    delete m_page;
}

void WebViewController::viewDidLoad()
{
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
    auto* profile = new QWebEngineProfile(this); // off the record: nothing is kept on disk
    m_page = new HelpPage(
        HelpFolder::bundled(),
        [this](const QString& name, const QJsonValue& body) { userContentControllerDidReceive(name, body); }, profile,
        this);
    webView = new QWebEngineView(this);
    webView->setObjectName(QStringLiteral("webView"));
    webView->setAccessibleName(tr("Help page"));
    webView->setPage(m_page);
    // The view is the context, so the connection ends with the view. A page without a title falls
    // back to the generic name.
    connect(m_page, &QWebEnginePage::titleChanged, webView,
        [this](const QString& title) { webView->setAccessibleName(title.isEmpty() ? tr("Help page") : title); });
    setFocusProxy(webView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webView);
}

void WebViewController::viewWillAppear(bool)
{
    // A screen that is not inside a navigation controller leaves the bar alone.
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(shouldHideNavigationBar);
}

void WebViewController::viewDidAppear(bool)
{
    loadPage();
}

void WebViewController::loadPage()
{
    // webView stays null until viewDidLoad has made it, so the view is loaded before it is used.
    loadViewIfNeeded();
    const HelpFolder folder = HelpFolder::bundled();
    const QString page = folder.localizedPage(url, QLocale());
    const std::expected<QString, HelpPageError> text = folder.readPage(page);
    if (!text)
        log().error([&] { return text.error().message; }, LogSite("loadPage()"));
    // A page that cannot be read shows the placeholder, with the base URL of an empty page name.
    // For example, an unreadable "terms.html" is logged and the placeholder appears in its place.
    webView->setHtml(text.value_or(QString::fromLatin1(unavailablePage)), folder.pageUrl(text ? page : QString()));
}

void WebViewController::showWebPage(const QString& named, bool hideNavigationBar)
{
    // If the storyboard, a screen of this class, or a navigation controller is missing, nothing is
    // shown, and unique_ptr frees the screen that was made.
    Storyboard* board = MainStoryboard::named(QStringLiteral("Main"));
    std::unique_ptr<ViewController> made
        = board ? board->instantiateViewController(QStringLiteral("webViewController")) : nullptr;
    auto* page = dynamic_cast<WebViewController*>(made.get());
    NavigationController* navigation = navigationController();
    if (!page || !navigation)
        return;
    page->shouldHideNavigationBar = hideNavigationBar;
    // Ownership passes to the navigation controller; page still points at the same screen.
    navigation->pushViewController(made.release(), true);
    page->url = named;
}

void WebViewController::playDemoVideo()
{
    const std::optional<QString> clip = DemoVideo::file(LogSite("playDemoVideo()"));
    if (!clip)
        return;
    // The player has no parent; the deleteLater on dismissed is what frees it.
    auto* screen = new PlayerViewController;
    // It stays until the user closes it.
    connect(screen, &VideoPlayerScreen::dismissed, screen, &QObject::deleteLater);
    screen->playClip(*this, *clip, true);
}

void WebViewController::userContentControllerDidReceive(const QString& name, const QJsonValue& body)
{
    // The name and body are logged before any filtering, so messages to other handlers, and bodies
    // that are not strings, still appear in the debug log.
    log().debug([&] { return name; }, LogSite(receiveSite));
    log().debug([&] { return describe(body); }, LogSite(receiveSite));
    if (name != QLatin1StringView(HelpPage::handlerName) || !body.isString())
        return;
    const QString message = body.toString();
    log().debug([&] { return message; }, LogSite(receiveSite));
    // The first entry whose body equals the message runs, and the search stops there; an unknown
    // string does nothing.
    for (const auto& [known, act] : scriptMessages)
        if (message == QLatin1StringView(known))
            return act(*this);
}
