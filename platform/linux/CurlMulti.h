#pragma once

#include "linux/CurlTransfer.h"

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Runs transfers on one thread of its own through a curl multi handle: connections are kept and
// reused, DNS answers and TLS sessions shared, and at most maxConnections run at once (the rest
// wait in line). Finished transfers go to `finished`, on that thread.
class CurlMulti : public std::enable_shared_from_this<CurlMulti>
{
public:
    using Finished = std::function<void(std::shared_ptr<CurlTransfer>)>;

    CurlMulti(CurlTransfer::Options options, long maxConnections, Finished finished);
    ~CurlMulti();

    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Any thread. The thread starts with the first transfer.
    void add(std::shared_ptr<CurlTransfer> transfer);
    void wake();
    // Ends the thread; transfers still running are dropped without an answer.
    void stop();

private:
    void run();
    void startWaiting();
    void dropCancelled();
    void collectFinished();

    CurlTransfer::Options m_options;
    Finished m_finished;
    CURLM* m_multi;
    CURLSH* m_share;
    std::mutex m_mutex; // guards m_waiting, m_stopping and starting the thread
    std::vector<std::shared_ptr<CurlTransfer>> m_waiting;
    bool m_stopping = false;
    std::thread m_thread;
    std::vector<std::shared_ptr<CurlTransfer>> m_running; // the thread's own
};
