#pragma once

#include "platform/HttpClient.h"

#include <QObject>
#include <QThreadPool>

#include <chrono>

struct CurlTimeouts
{
    long connectSeconds = 15;
    long lowSpeedSeconds = 30; // abort when under 1 byte/s for this long
    std::chrono::milliseconds deadline = std::chrono::seconds(60); // for the whole transfer
};

// HTTPS through libcurl. Each transfer runs on a worker thread; results come back to the main
// thread. TLS is always verified; ZIBBIT_CA_FILE adds a CA to trust (the development server's).
// Redirects stay on https, at most a few.
class CurlHttpClient : public QObject, public HttpClient
{
    Q_OBJECT
public:
    explicit CurlHttpClient(CurlTimeouts timeouts = {}, QObject* parent = nullptr);
    ~CurlHttpClient() override;

    std::shared_ptr<HttpTask> request(const QUrl& url, Method method, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler) override;
    std::shared_ptr<HttpTask> download(const QUrl& url, const QString& destination, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler) override;

private:
    struct Transfer;
    std::shared_ptr<HttpTask> start(std::shared_ptr<Transfer> transfer);

    CurlTimeouts m_timeouts;
    QByteArray m_extraCaFile;
    QThreadPool m_workers;
};
