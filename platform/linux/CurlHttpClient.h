#pragma once

#include "linux/CurlTransfer.h"
#include "platform/HttpClient.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

class CurlMulti;

// HTTPS through libcurl. Transfers run on one thread of their own that keeps connections open and
// reuses them with their TLS sessions, at most a few at once. Finished bodies are checked and
// written on a few other threads, so a slow disk never holds the network up; results come back to
// the main thread. TLS is always verified; ZIBBIT_CA_FILE adds a CA to trust (the development server's).
// Redirects stay on https, at most a few.
class CurlHttpClient : public QObject, public HttpClient
{
    Q_OBJECT
public:
    static constexpr long maxConnections = 6;

    explicit CurlHttpClient(CurlTimeouts timeouts = {}, QObject* parent = nullptr);
    ~CurlHttpClient() override;

    std::shared_ptr<HttpTask> request(const QUrl& url, Method method, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler) override;
    std::shared_ptr<HttpTask> download(const QUrl& url, const QString& destination, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler, std::function<void()> accepted = {}) override;

private:
    std::shared_ptr<HttpTask> start(std::shared_ptr<CurlTransfer> transfer);

    QThreadPool m_finishing;
    std::shared_ptr<CurlMulti> m_multi;
};
