/*
 * Drives libcurl's multi interface on one worker thread. add() queues transfers under the mutex
 * and wakes the worker. Each pass of its loop starts the queued transfers, drops the cancelled
 * ones, advances them all, and hands the finished ones to the callback. stop() ends the loop
 * before it touches m_running from the calling thread.
 */
#include "linux/CurlMulti.h"

#include <algorithm>

namespace {
constexpr int idleWaitMs = 1000;
}

CurlMulti::CurlMulti(CurlTransfer::Options options, long maxConnections, Finished finished)
    : m_options(std::move(options))
    , m_finished(std::move(finished))
    , m_multi(curl_multi_init())
    , m_share(curl_share_init())
{
    curl_multi_setopt(m_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, maxConnections);
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, maxConnections);
    // Only the multi's thread uses the share, so it needs no locks; connections are shared by the
    // multi handle itself.
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

CurlMulti::~CurlMulti()
{
    stop();
    curl_multi_cleanup(m_multi);
    curl_share_cleanup(m_share);
}

void CurlMulti::add(std::shared_ptr<CurlTransfer> transfer)
{
    transfer->runsOn(weak_from_this());
    {
        std::lock_guard lock(m_mutex);
        // Once stopping, a new transfer is dropped and its handler is never called.
        if (m_stopping)
            return;
        m_waiting.push_back(std::move(transfer));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    // Called outside the lock. The wakeup interrupts the poll, so the transfer starts without
    // waiting out the idle second.
    wake();
}

void CurlMulti::wake()
{
    curl_multi_wakeup(m_multi);
}

void CurlMulti::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    wake();
    if (m_thread.joinable())
        m_thread.join();
    // The worker has been joined, so this thread now owns m_running. Each handle leaves the multi
    // before endCancelled frees it.
    for (const auto& transfer : m_running) {
        curl_multi_remove_handle(m_multi, transfer->handle());
        transfer->endCancelled(); // no answer goes out; this only lets the easy handle go
    }
    m_running.clear();
    std::lock_guard lock(m_mutex);
    m_waiting.clear();
}

void CurlMulti::run()
{
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
        }
        startWaiting();
        dropCancelled();
        int running = 0;
        curl_multi_perform(m_multi, &running);
        collectFinished();
        // Returns on socket activity, after idleWaitMs, or at once on wake(), which is how add(),
        // cancel() and stop() reach the loop.
        curl_multi_poll(m_multi, nullptr, 0, idleWaitMs, nullptr);
    }
}

void CurlMulti::startWaiting()
{
    std::vector<std::shared_ptr<CurlTransfer>> starting;
    {
        std::lock_guard lock(m_mutex);
        starting.swap(m_waiting);
    }
    for (auto& transfer : starting) {
        CURL* handle = transfer->begin(m_options, m_share);
        if (handle == nullptr || curl_multi_add_handle(m_multi, handle) != CURLM_OK) {
            m_finished(transfer); // its result says it could not start
            continue;
        }
        m_running.push_back(std::move(transfer));
    }
}

void CurlMulti::dropCancelled()
{
    // The partition keeps live transfers in front and returns the cancelled tail. The tail is
    // copied out before the erase, so those transfers stay alive.
    const auto cancelled
        = std::ranges::partition(m_running, [](const auto& transfer) { return !transfer->isCancelled(); });
    std::vector<std::shared_ptr<CurlTransfer>> dropped(cancelled.begin(), cancelled.end());
    m_running.erase(cancelled.begin(), cancelled.end());
    for (const auto& transfer : dropped) {
        curl_multi_remove_handle(m_multi, transfer->handle());
        transfer->endCancelled();
        // Cancelled transfers still go to finished, so their handler gets the cancelled error.
        m_finished(transfer);
    }
}

void CurlMulti::collectFinished()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        const auto found = std::ranges::find(m_running, message->easy_handle, &CurlTransfer::handle);
        // Messages for handles this loop no longer holds are skipped.
        if (found == m_running.end())
            continue;
        const std::shared_ptr<CurlTransfer> transfer = *found;
        m_running.erase(found);
        const CURLcode code = message->data.result; // the message is gone once the handle is removed
        curl_multi_remove_handle(m_multi, transfer->handle());
        transfer->end(code);
        m_finished(transfer);
    }
}
