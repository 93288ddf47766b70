#pragma once

#include "platform/HttpClient.h"

#include <functional>
#include <memory>

// A request made before the client that will make it exists: it starts on that client later, or
// answers why it cannot; a cancel before then answers at once.
class PendingHttpTask final : public HttpTask
{
public:
    using Start = std::function<std::shared_ptr<HttpTask>(HttpClient&, std::function<void(const HttpResult&)>)>;

    PendingHttpTask(Start start, std::function<void(const HttpResult&)> handler);

    void startOn(HttpClient& client);
    void fail(const HttpError& error);
    void cancel() override;

private:
    Start m_start;
    std::function<void(const HttpResult&)> m_handler; // empty once answered or handed on
    std::shared_ptr<HttpTask> m_started;
};
