/*
 * Shows a rating bar across the bottom of the watched window, one at a time and only when the
 * policy allows, and records each showing with the policy. The bar is a child of the window, and
 * an event filter re-places it on every resize. Both buttons end by deleting the bar; the QPointer
 * then reads null, so a later request can show a new one.
 */
#include "linux/LinuxReviewPrompt.h"

#include "platform/UrlOpener.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int barHeight = 56;
constexpr int touchTarget = 44;

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(name);
    // At least 88 by 44 pixels, twice as wide as the touch target is high.
    result->setMinimumSize(touchTarget * 2, touchTarget);
    return result;
}
} // namespace

LinuxReviewPrompt::LinuxReviewPrompt(
    ReviewPromptPolicy& policy, UrlOpener& opener, QString appId, QUrl storePage, QWidget* window)
    : m_policy(policy)
    , m_opener(opener)
    , m_appId(std::move(appId))
    , m_storePage(std::move(storePage))
    , m_window(window)
{
    window->installEventFilter(this);
}

void LinuxReviewPrompt::requestReview()
{
    // Each of these makes the request a no-op: a destroyed window, a bar already showing, or a
    // policy refusal. QPointer turns the first two into null checks.
    if (!m_window || m_bar || !m_policy.mayShow())
        return;
    // Counted as shown as soon as it is decided, before the bar is built.
    m_policy.recordShown();
    m_bar = new QFrame(m_window);
    m_bar->setObjectName(QStringLiteral("reviewBar"));
    m_bar->setAutoFillBackground(true);
    m_bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(m_bar);
    layout->addWidget(new QLabel(LinuxReviewPrompt::tr("Enjoying Zibbit?"), m_bar), 1);
    QPushButton* rateButton = button(LinuxReviewPrompt::tr("Rate"), QStringLiteral("rateButton"), m_bar);
    QPushButton* laterButton = button(LinuxReviewPrompt::tr("Not now"), QStringLiteral("notNowButton"), m_bar);
    // "Not now" is added before "Rate", so Rate sits at the right end.
    layout->addWidget(laterButton);
    layout->addWidget(rateButton);
    connect(rateButton, &QPushButton::clicked, this, &LinuxReviewPrompt::rate);
    connect(laterButton, &QPushButton::clicked, m_bar, &QObject::deleteLater);
    placeBar();
    m_bar->show();
    m_bar->raise();
}

void LinuxReviewPrompt::rate()
{
    const QUrl softwareCentre(u"appstream://" % m_appId);
    // The appstream URL is used only when a handler for that scheme is registered; otherwise the
    // store page opens. The bar is removed whether or not the page opened.
    m_opener.open(m_opener.canOpen(softwareCentre) ? softwareCentre : m_storePage);
    m_bar->deleteLater();
}

void LinuxReviewPrompt::placeBar()
{
    if (m_bar && m_window)
        m_bar->setGeometry(0, m_window->height() - barHeight, m_window->width(), barHeight);
}

bool LinuxReviewPrompt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        placeBar();
    // The event is passed on, never filtered out.
    return QObject::eventFilter(watched, event);
}
