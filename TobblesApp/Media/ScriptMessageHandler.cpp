/*
 * Sends each posted body on to the receiver, together with the name the handler was made with.
 */
#include "media/ScriptMessageHandler.h"

ScriptMessageHandler::ScriptMessageHandler(QString name, Receiver receiver, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_receiver(std::move(receiver))
{
}

void ScriptMessageHandler::postMessage(const QJsonValue& body)
{
    m_receiver(m_name, body);
}
