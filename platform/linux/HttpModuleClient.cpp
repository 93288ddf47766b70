/*
 * Stands in for the HTTP client until the network module is loaded. Once the client exists, start
 * passes requests straight to it. Once loading has failed, start fails them on a later event-loop
 * turn. Until then it queues them and calls loadWhenWanted, which starts a loader thread only when
 * loading is allowed and a request is waiting. That thread resolves the module's entry point and
 * posts the result back to loaded on this object's thread. loaded creates the client or records
 * the failure, then drains the queue in arrival order.
 */
#include "linux/HttpModuleClient.h"

#include "core/Logger.h"

#include <QCoreApplication>

namespace {
// The exported symbol resolved in the module; calling it returns a new HttpClient, which this
// object then owns.
constexpr auto entryPoint = "zibbitHttpClient";
using Entry = HttpClient* (*)();

const LogSite site("HttpModuleClient::loaded()");
} // namespace

HttpModuleClient::HttpModuleClient(Loading loading, QString moduleFile, QObject* parent)
    : QObject(parent)
    , m_mayLoad(loading == Loading::atFirstRequest)
    , m_moduleFile(std::move(moduleFile))
{
}

// A load still under way posts its answer to this object, which must outlive the posting.
HttpModuleClient::~HttpModuleClient()
{
    // A loader that never started is not joinable, so an object destroyed before any load returns
    // at once.
    if (m_loader.joinable())
        m_loader.join();
}

std::shared_ptr<HttpTask> HttpModuleClient::request(
    const QUrl& url, Method method, const HttpValidation& validation, std::function<void(const HttpResult&)> handler)
{
    // The arguments are captured by value so the call can be replayed on the client after the
    // module loads.
    return start(
        [url, method, validation](HttpClient& client, std::function<void(const HttpResult&)> answer) {
            return client.request(url, method, validation, std::move(answer));
        },
        std::move(handler));
}

std::shared_ptr<HttpTask> HttpModuleClient::download(const QUrl& url, const QString& destination,
    const HttpValidation& validation, std::function<void(const HttpResult&)> handler, std::function<void()> accepted)
{
    return start(
        [url, destination, validation, accepted](HttpClient& client, std::function<void(const HttpResult&)> answer) {
            return client.download(url, destination, validation, std::move(answer), accepted);
        },
        std::move(handler));
}

std::shared_ptr<HttpTask> HttpModuleClient::start(
    PendingHttpTask::Start start, std::function<void(const HttpResult&)> handler)
{
    // With the client present nothing is queued, and the caller gets the client's own task.
    if (m_client)
        return start(*m_client, std::move(handler));
    // Until the module is in, the caller holds this placeholder task; it is started or failed
    // later by loaded.
    auto pending = std::make_shared<PendingHttpTask>(std::move(start), std::move(handler));
    if (!m_failure.isEmpty()) {
        // Answered on a later turn of the event loop, as a transfer's answer is.
        QMetaObject::invokeMethod(
            this,
            [pending, error = m_failure] {
                pending->fail({HttpError::Code::transport, error, 0});
            },
            Qt::QueuedConnection);
        return pending;
    }
    // Queued in arrival order, which is the order loaded starts them in.
    m_pending.push_back(pending);
    loadWhenWanted();
    return pending;
}

void HttpModuleClient::allowLoading()
{
    m_mayLoad = true;
    loadWhenWanted();
}

void HttpModuleClient::loadWhenWanted()
{
    // joinable is the once-only guard: after the first thread starts, m_loader stays joinable
    // until the destructor joins it, so no second load is ever begun.
    if (!m_mayLoad || m_pending.empty() || m_loader.joinable())
        return;
    m_loader = std::thread([this] {
        // Resolution runs off the owning thread; only the function pointer or the error is posted
        // back, queued to this object.
        const auto entry = RuntimeModule::resolve(m_moduleFile, entryPoint);
        QMetaObject::invokeMethod(
            this, [this, entry] { loaded(entry); }, Qt::QueuedConnection);
    });
}

// The client is made here, on the thread its answers come back to.
void HttpModuleClient::loaded(const std::expected<QFunctionPointer, RuntimeModule::Error>& entry)
{
    if (entry) {
        // The entry takes no arguments and returns a client allocated by the module, now owned by
        // m_client.
        m_client.reset(reinterpret_cast<Entry>(*entry)());
    } else {
        m_failure = QCoreApplication::translate(
            "HttpModuleClient", "Nothing can be downloaded: the network module could not be loaded (%1).")
                        .arg(entry.error().message);
        log().error([this] { return m_failure; }, site);
    }
    // exchange hands over the whole queue and leaves m_pending empty. Each waiting task then
    // starts on the client, or fails with the same message.
    for (const auto& pending : std::exchange(m_pending, {})) {
        if (m_client)
            pending->startOn(*m_client);
        else
            pending->fail({HttpError::Code::transport, m_failure, 0});
    }
}
