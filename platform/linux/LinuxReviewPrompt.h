#pragma once

#include "linux/ReviewPromptPolicy.h"
#include "platform/ReviewPrompt.h"

#include <QFrame>
#include <QPointer>
#include <QUrl>

class UrlOpener;

// The rating invitation: a small bar at the bottom of the window, shown when the policy allows.
// "Rate" opens the software centre's page of the app when one is installed, else the store page.
class LinuxReviewPrompt : public QObject, public ReviewPrompt
{
    Q_OBJECT
public:
    LinuxReviewPrompt(ReviewPromptPolicy& policy, UrlOpener& opener, QString appId, QUrl storePage, QWidget* window);

    void requestReview() override;
    QFrame* bar() const { return m_bar; }

private:
    void rate();
    void placeBar();
    bool eventFilter(QObject* watched, QEvent* event) override;

    ReviewPromptPolicy& m_policy;
    UrlOpener& m_opener;
    QString m_appId;
    QUrl m_storePage;
    QPointer<QWidget> m_window;
    QPointer<QFrame> m_bar;
};
