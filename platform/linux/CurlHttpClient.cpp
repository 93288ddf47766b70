/*
 * Hands every transfer to one CurlMulti and routes each finished one through a pool. A pool thread
 * checks and saves the body with complete(), then answer() runs queued on this object's thread.
 * The destructor stops the multi before it waits for the pool, so nothing new reaches the pool
 * while it drains.
 */
#include "linux/CurlHttpClient.h"

#include "linux/CurlMulti.h"

#include <mutex>

CurlHttpClient::CurlHttpClient(CurlTimeouts timeouts, QObject* parent)
    : QObject(parent)
{
    static std::once_flag initialised;
    // libcurl's global setup runs once per process, however many clients are made.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The pool is as large as the connection limit, so every transfer that can run at once can
    // also be finished at once.
    m_finishing.setMaxThreadCount(int(maxConnections));
    // Answers are posted to this object, so none is delivered once it is gone.
    m_multi = std::make_shared<CurlMulti>(CurlTransfer::Options {timeouts, qgetenv("ZIBBIT_CA_FILE")}, maxConnections,
        [this](const std::shared_ptr<CurlTransfer>& transfer) {
            m_finishing.start([this, transfer] {
                transfer->complete();
                QMetaObject::invokeMethod(
                    this, [transfer] { transfer->answer(); }, Qt::QueuedConnection);
            });
        });
}

CurlHttpClient::~CurlHttpClient()
{
    m_multi->stop();
    m_finishing.waitForDone();
}

std::shared_ptr<HttpTask> CurlHttpClient::request(
    const QUrl& url, Method method, const HttpValidation& validation, std::function<void(const HttpResult&)> handler)
{
    return start(std::make_shared<CurlTransfer>(url, method, validation, QString(), std::move(handler)));
}

std::shared_ptr<HttpTask> CurlHttpClient::download(const QUrl& url, const QString& destination,
    const HttpValidation& validation, std::function<void(const HttpResult&)> handler, std::function<void()> accepted)
{
    auto transfer = std::make_shared<CurlTransfer>(url, Method::get, validation, destination, std::move(handler));
    if (accepted) {
        // Posted before the answer, which comes only after the body, so it always arrives first.
        transfer->onAccepted([this, accepted = std::move(accepted)] {
            QMetaObject::invokeMethod(this, accepted, Qt::QueuedConnection);
        });
    }
    return start(std::move(transfer));
}

std::shared_ptr<HttpTask> CurlHttpClient::start(std::shared_ptr<CurlTransfer> transfer)
{
    m_multi->add(transfer);
    return transfer;
}
