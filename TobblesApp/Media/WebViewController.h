#pragma once

#include "views/kit/ViewController.h"

#include <QJsonValue>

class HelpPage;
class QWebEngineView;

// One help page from the bundle's "www" folder, read afresh each time the screen comes into view.
// The page asks the app for the demo video and for the other pages through its script messages.
class WebViewController : public ViewController
{
    Q_OBJECT
public:
    explicit WebViewController(QWidget* parent = nullptr);
    ~WebViewController() override;

    // The screen's whole view, made with it.
    QWebEngineView* webView = nullptr;
    // The page's file name inside "www"; set by whoever opens the screen.
    QString url;
    bool shouldHideNavigationBar = false;

    void loadPage();
    void showWebPage(const QString& named, bool hideNavigationBar);
    void playDemoVideo();
    // A message a page's script posted to the handler of that name.
    void userContentControllerDidReceive(const QString& name, const QJsonValue& body);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    HelpPage* m_page = nullptr;
};
