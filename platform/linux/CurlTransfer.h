#pragma once

#include "platform/HttpClient.h"

#include <QElapsedTimer>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class CurlMulti;

struct CurlTimeouts
{
    long connectSeconds = 15;
    long lowSpeedSeconds = 30; // abort when under 1 byte/s for this long
    std::chrono::milliseconds deadline = std::chrono::seconds(60); // for the whole transfer
};

// One request or download on a CurlMulti: its easy handle, the body held until it is complete and
// checked, and the result its handler gets on the main thread. begin() and end() run on the multi's
// thread, complete() after them on any, answer() on the main thread; cancel() from anywhere.
class CurlTransfer : public HttpTask
{
public:
    struct Options
    {
        CurlTimeouts timeouts;
        QByteArray extraCaFile; // trusted besides the system's CAs
    };

    CurlTransfer(QUrl url, HttpClient::Method method, HttpValidation validation, QString destination,
        std::function<void(const HttpResult&)> handler);
    ~CurlTransfer() override;

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Called on the multi's thread once the status and content type have passed.
    void onAccepted(std::function<void()> accepted) { m_accepted = std::move(accepted); }
    // The multi that cancel() wakes; set before the transfer is handed to it.
    void runsOn(std::weak_ptr<CurlMulti> multi) { m_multi = std::move(multi); }

    void cancel() override;
    bool isCancelled() const { return m_cancelled; }
    CURL* handle() const { return m_curl; }

    // The easy handle set up for the multi (it shares connections, DNS and TLS sessions through
    // share); null when curl cannot make one, and then the result says so.
    CURL* begin(const Options& options, CURLSH* share);
    // Takes curl's outcome and lets the easy handle go; call once the multi has let go of it.
    void end(CURLcode code);
    void endCancelled();
    // Checks status, type and body and writes the file; any thread, after end().
    void complete();

    // Delivers the result; main thread.
    void answer() const;

private:
    HttpResult received(CURLcode code);
    std::expected<void, HttpError> validateHead(const HttpResponse& response) const;
    std::expected<void, HttpError> validateBody(const HttpResponse& response) const;
    HttpResult save(HttpResponse response) const;
    static size_t receive(char* data, size_t size, size_t count, void* target);
    static size_t header(char* data, size_t size, size_t count, void* target);
    HttpResponse head() const;
    void release();

    QUrl m_url;
    HttpClient::Method m_method;
    HttpValidation m_validation;
    QString m_destination; // empty for a data request
    std::function<void(const HttpResult&)> m_handler;
    std::function<void()> m_accepted;
    std::expected<void, HttpError> m_head; // the status and type, checked as soon as the headers were in
    CurlTimeouts m_timeouts;
    std::weak_ptr<CurlMulti> m_multi;
    std::atomic<bool> m_cancelled = false;
    CURL* m_curl = nullptr;
    QByteArray m_body;
    bool m_overCeiling = false;
    QElapsedTimer m_clock;
    char m_errorText[CURL_ERROR_SIZE] = {};
    HttpResult m_result = std::unexpected(HttpError {});
};
