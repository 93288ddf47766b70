#pragma once

#include <QJsonValue>
#include <QObject>

#include <functional>

// What a page's script reaches of the app: one operation that posts a message body. The
// object lives in the bridge's own script world, out of the page's reach.
class ScriptMessageHandler : public QObject
{
    Q_OBJECT
public:
    using Receiver = std::function<void(const QString& name, const QJsonValue& body)>;

    ScriptMessageHandler(QString name, Receiver receiver, QObject* parent = nullptr);

    Q_INVOKABLE void postMessage(const QJsonValue& body);

private:
    const QString m_name;
    Receiver m_receiver;
};
