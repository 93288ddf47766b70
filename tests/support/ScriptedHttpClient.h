#pragma once

#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

// An HTTP client whose answers the test gives, one call at a time. Cancelling answers at once
// (queued) with a cancellation error, as the real client does.
class ScriptedHttpClient : public HttpClient
{
public:
    struct Call
    {
        QString what; // "HEAD url", "GET url" or "DOWNLOAD url -> path"
        std::function<void(const HttpResult&)> handler;
        std::function<void()> accepted; // a download's: its status and type have passed
        bool answered = false;
    };

    std::shared_ptr<HttpTask> request(const QUrl& url, Method method, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler) override
    {
        lastValidation = validation;
        return record((method == Method::head ? u"HEAD "_qs : u"GET "_qs) + url.toString(), std::move(handler));
    }
    std::shared_ptr<HttpTask> download(const QUrl& url, const QString& destination, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler, std::function<void()> accepted) override
    {
        lastValidation = validation;
        return record(u"DOWNLOAD " % url.toString() % u" -> " % destination, std::move(handler), std::move(accepted));
    }

    // The download's headers have passed: what the real client reports before the body is in.
    void accept(qsizetype index)
    {
        if (calls[index].accepted && !calls[index].answered)
            calls[index].accepted();
    }

    void answer(qsizetype index, const HttpResult& result)
    {
        Call& call = calls[index];
        if (call.answered)
            return;
        call.answered = true;
        call.handler(result);
    }

    QStringList whats() const
    {
        QStringList list;
        for (const Call& call : calls)
            list.append(call.what);
        return list;
    }

    QList<Call> calls;
    HttpValidation lastValidation;

private:
    class Task : public HttpTask
    {
    public:
        Task(ScriptedHttpClient& client, qsizetype index)
            : m_client(client)
            , m_alive(client.m_alive)
            , m_index(index)
        {
        }
        // Answered from the event loop, unless the test has ended the client by then.
        void cancel() override
        {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&client = m_client, alive = m_alive, index = m_index] {
                    if (alive.lock())
                        client.answer(
                            index, std::unexpected(HttpError {HttpError::Code::cancelled, u"cancelled"_qs, 0}));
                },
                Qt::QueuedConnection);
        }

    private:
        ScriptedHttpClient& m_client;
        std::weak_ptr<const bool> m_alive;
        qsizetype m_index;
    };

    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);

    std::shared_ptr<HttpTask> record(
        const QString& what, std::function<void(const HttpResult&)> handler, std::function<void()> accepted = {})
    {
        calls.append({what, std::move(handler), std::move(accepted)});
        return std::make_shared<Task>(*this, calls.size() - 1);
    }
};
