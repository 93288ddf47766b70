/*
 * Asks feedbackd on the session bus to play its button-pressed event for this app on each
 * selection change.
 */
#include "linux/FeedbackdSelectionFeedback.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

FeedbackdSelectionFeedback::FeedbackdSelectionFeedback(QString appId)
    : m_appId(std::move(appId))
{
}

// Sent without waiting for an answer: a haptic never holds up the screen.
void FeedbackdSelectionFeedback::selectionChanged()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.sigxcpu.Feedback"),
        QStringLiteral("/org/sigxcpu/Feedback"), QStringLiteral("org.sigxcpu.Feedback"),
        QStringLiteral("TriggerFeedback"));
    call << m_appId << QStringLiteral("button-pressed") << QVariantMap() << -1;
    // Does not start feedbackd through bus activation, so where it isn't running the call simply
    // fails.
    call.setAutoStartService(false);
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}
