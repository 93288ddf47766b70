/*
 * Holds a request until a client exists: startOn hands the handler to Start, fail answers it with
 * an error, and cancel stops the started task or answers itself. Emptying the handler lets only
 * the first of these answer.
 */
#include "linux/PendingHttpTask.h"

#include <QCoreApplication>

PendingHttpTask::PendingHttpTask(Start start, std::function<void(const HttpResult&)> handler)
    : m_start(std::move(start))
    , m_handler(std::move(handler))
{
}

void PendingHttpTask::startOn(HttpClient& client)
{
    if (m_handler)
        m_started = m_start(client, std::exchange(m_handler, {}));
}

void PendingHttpTask::fail(const HttpError& error)
{
    if (auto handler = std::exchange(m_handler, {}))
        handler(std::unexpected(error));
}

void PendingHttpTask::cancel()
{
    if (m_started) {
        m_started->cancel();
        return;
    }
    fail({HttpError::Code::cancelled, QCoreApplication::translate("CurlTransfer", "The request was cancelled."), 0});
}
