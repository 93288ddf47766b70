/*
 * Builds a locked-down web page for the help viewer. The constructor installs the request
 * interceptor, applies the hardened settings, denies every feature permission and wires a
 * two-world script bridge to a ScriptMessageHandler. acceptNavigationRequest loads only what the
 * interceptor allows. Otherwise it may pass a web or mail link to the platform opener, but only
 * within a second of user input seen by the app-wide event filter.
 */
#include "media/HelpPage.h"

#include "media/HelpPageRequestInterceptor.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFile>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The page's own world gets only this: a post that fires a DOM event with the body.
constexpr auto pageScript = R"(
(function () {
  "use strict";
  var post = function (body) {
    document.dispatchEvent(new CustomEvent("callbackHandler", {detail: body}));
  };
  var handlers = Object.freeze({callbackHandler: Object.freeze({postMessage: post})});
  Object.defineProperty(window, "webkit", {value: Object.freeze({messageHandlers: handlers})});
})();
)";

// The bridge's world, where the web channel lives, forwards those bodies; what is posted before
// the channel is up waits for it.
constexpr auto bridgeScript = R"(
(function () {
  "use strict";
  var pending = [];
  var forward = function (body) { pending.push(body); };
  document.addEventListener("callbackHandler", function (event) { forward(event.detail); });
  new QWebChannel(qt.webChannelTransport, function (channel) {
    var handler = channel.objects.callbackHandler;
    forward = function (body) { handler.postMessage(body); };
    pending.splice(0).forEach(forward);
  });
})();
)";

struct Setting
{
    QWebEngineSettings::WebAttribute attribute;
    bool on;
};

// harden applies each entry as given; the interceptor, not these settings, decides which local
// files may load.
constexpr Setting hardenedSettings[] {
    {QWebEngineSettings::JavascriptCanOpenWindows, false},
    {QWebEngineSettings::JavascriptCanAccessClipboard, false},
    {QWebEngineSettings::JavascriptCanPaste, false},
    {QWebEngineSettings::LocalContentCanAccessRemoteUrls, false},
    {QWebEngineSettings::LocalContentCanAccessFileUrls, true}, // the page's style sheet and pictures
    {QWebEngineSettings::PluginsEnabled, false},
    {QWebEngineSettings::PdfViewerEnabled, false},
    {QWebEngineSettings::NavigateOnDropEnabled, false},
    {QWebEngineSettings::AutoLoadIconsForPage, false},
};

// How long after a click or key press a navigation still counts as the user's.
constexpr qint64 userGestureMs = 1000;

// A mouse click counts on release and a key on press, so a button pressed and never released
// starts no gesture window.
bool isUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Links the user's browser or mail app takes over.
bool handedOn(const QUrl& url)
{
    const QString scheme = url.scheme();
    return scheme == u"https" || scheme == u"http" || scheme == u"mailto";
}

QWebEngineScript script(const QString& name, quint32 world, const QString& source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setWorldId(world);
    // Injected at document creation, before any of the page's own scripts run, and only into the
    // main frame.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    return script;
}

QString webChannelLibrary()
{
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    // Empty when the resource cannot be opened.
    return library.open(QIODevice::ReadOnly) ? QString::fromUtf8(library.readAll()) : QString();
}

} // namespace

HelpPage::HelpPage(
    HelpFolder folder, ScriptMessageHandler::Receiver receiver, QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
    , m_interceptor(new HelpPageRequestInterceptor(std::move(folder), this))
{
    harden();
    installBridge(std::move(receiver));
    // The page's view hands its input to widgets Chromium makes, so the input is seen app-wide.
    qApp->installEventFilter(this);
}

bool HelpPage::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(*event) && watched->isWidgetType()) {
        const QWebEngineView* view = QWebEngineView::forPage(this);
        // Only input aimed at this page's view, or at a widget inside it, restarts the gesture
        // clock; every event still goes on to the base filter.
        if (view && (watched == view || view->isAncestorOf(static_cast<QWidget*>(watched))))
            m_sinceUserInput.start();
    }
    return QWebEnginePage::eventFilter(watched, event);
}

bool HelpPage::followsUserInput() const
{
    // False until the first user input, then true for up to userGestureMs after the latest one.
    return m_sinceUserInput.isValid() && m_sinceUserInput.elapsed() <= userGestureMs;
}

void HelpPage::harden()
{
    setUrlRequestInterceptor(m_interceptor);
    for (const auto [attribute, on] : hardenedSettings)
        settings()->setAttribute(attribute, on);
    // Every permission request, whatever its origin or feature, is answered with a denial.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
        [this](const QUrl& origin, Feature feature) { setFeaturePermission(origin, feature, PermissionDeniedByUser); });
}

void HelpPage::installBridge(ScriptMessageHandler::Receiver receiver)
{
    constexpr quint32 bridgeWorld = QWebEngineScript::ApplicationWorld;
    auto* channel = new QWebChannel(this);
    // The channel parents the handler, so both go with the page.
    channel->registerObject(QString::fromLatin1(handlerName),
        new ScriptMessageHandler(QString::fromLatin1(handlerName), std::move(receiver), channel));
    setWebChannel(channel, bridgeWorld);
    // The page's world gets only the event-posting shim. The bridge world gets the channel library
    // followed by the forwarding script, so QWebChannel is defined before that script uses it.
    scripts().insert(
        script(QStringLiteral("callbackHandler"), QWebEngineScript::MainWorld, QString::fromLatin1(pageScript)));
    scripts().insert(script(
        QStringLiteral("callbackHandlerBridge"), bridgeWorld, webChannelLibrary() + QString::fromLatin1(bridgeScript)));
}

bool HelpPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (m_interceptor->allows(url))
        return true;
    // Subframe navigations and links without a recent gesture are dropped silently; either way,
    // only allowed addresses load in this page.
    if (isMainFrame && handedOn(url) && followsUserInput())
        Platform::urlOpener().open(url);
    return false;
}

QWebEnginePage* HelpPage::createWindow(WebWindowType)
{
    // Returning no page refuses every new window or tab.
    return nullptr;
}

QStringList HelpPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    // An empty list answers every file chooser as cancelled.
    return {};
}
