#pragma once

#include "media/HelpFolder.h"
#include "media/ScriptMessageHandler.h"

#include <QElapsedTimer>
#include <QWebEnginePage>

class HelpPageRequestInterceptor;
class QWebEngineProfile;

// A help page as a local help viewer must hold it: it loads only from its folder (anything else
// it asks for is blocked), opens no windows, asks for no files or devices, and hands a link to
// the web or to mail to the user's browser or mail app, when the user clicked or pressed a key
// just before (a script alone opens nothing). Its script reaches the app through
// window.webkit.messageHandlers.callbackHandler.postMessage(body), and through nothing else.
class HelpPage : public QWebEnginePage
{
    Q_OBJECT
public:
    static constexpr auto handlerName = "callbackHandler";

    HelpPage(HelpFolder folder, ScriptMessageHandler::Receiver receiver, QWebEngineProfile* profile,
        QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    QStringList chooseFiles(
        FileSelectionMode mode, const QStringList& oldFiles, const QStringList& acceptedMimeTypes) override;

private:
    void harden();
    void installBridge(ScriptMessageHandler::Receiver receiver);
    bool followsUserInput() const;

    HelpPageRequestInterceptor* m_interceptor;
    QElapsedTimer m_sinceUserInput;
};
