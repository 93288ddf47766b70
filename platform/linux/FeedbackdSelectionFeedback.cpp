#include "linux/FeedbackdSelectionFeedback.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

FeedbackdSelectionFeedback::FeedbackdSelectionFeedback(QString appId)
    : m_appId(std::move(appId))
{
}

void FeedbackdSelectionFeedback::prepare()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    m_present = bus.isConnected() && bus.interface()->isServiceRegistered(QLatin1StringView(service)).value();
}

void FeedbackdSelectionFeedback::selectionChanged()
{
    if (!m_present)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1StringView(service), QLatin1StringView(path),
        QLatin1StringView(service), QStringLiteral("TriggerFeedback"));
    // The service's own timeout (-1) ends the tick; nobody waits for the answer.
    call << m_appId << QLatin1StringView(event) << QVariantMap() << -1;
    QDBusConnection::sessionBus().send(call);
}
