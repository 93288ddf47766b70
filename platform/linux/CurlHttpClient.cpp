#include "linux/CurlHttpClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

#include <curl/curl.h>

#include <atomic>
#include <mutex>

namespace {

constexpr long maxRedirects = 3;
constexpr int maxWorkers = 4;

class CurlTask : public HttpTask
{
public:
    void cancel() override { cancelled = true; }
    std::atomic<bool> cancelled = false;
};

struct CurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

QByteArray mediaType(const char* contentType)
{
    if (contentType == nullptr)
        return {};
    QByteArray type(contentType);
    const qsizetype parameters = type.indexOf(';');
    return (parameters >= 0 ? type.left(parameters) : type).trimmed().toLower();
}

// The body as it arrives, held until it is complete and checked; never more than the ceiling.
struct BodySink
{
    QByteArray* body;
    qint64 maxBytes = 0;
    bool overCeiling = false;
};

size_t appendToBody(char* data, size_t size, size_t count, void* target)
{
    auto* sink = static_cast<BodySink*>(target);
    const auto length = static_cast<qsizetype>(size * count);
    if (sink->maxBytes > 0 && sink->body->size() + length > sink->maxBytes) {
        sink->overCeiling = true;
        return 0; // a short count makes curl fail the transfer
    }
    sink->body->append(data, length);
    return size * count;
}

int checkCancelled(void* task, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<CurlTask*>(task)->cancelled ? 1 : 0;
}

HttpError cancelledError()
{
    return {HttpError::Kind::cancelled, QStringLiteral("The request was cancelled."), 0};
}

} // namespace

struct CurlHttpClient::Transfer
{
    Transfer(QUrl url, Method method, HttpValidation validation, QString destination,
        std::function<void(const HttpResult&)> handler)
        : url(std::move(url))
        , method(method)
        , validation(std::move(validation))
        , destination(std::move(destination))
        , handler(std::move(handler))
    {
    }

    QUrl url;
    Method method = Method::get;
    HttpValidation validation;
    QString destination; // empty for a data request
    std::function<void(const HttpResult&)> handler;
    std::shared_ptr<CurlTask> task = std::make_shared<CurlTask>();
    HttpResult result = std::unexpected(HttpError {});

    void run(const CurlTimeouts& timeouts, const QByteArray& extraCaFile);
    std::optional<HttpError> validate(const HttpResponse& response) const;
    HttpResult save(HttpResponse response) const;
};

CurlHttpClient::CurlHttpClient(CurlTimeouts timeouts, QObject* parent)
    : QObject(parent)
    , m_timeouts(timeouts)
    , m_extraCaFile(qgetenv("ZIBBIT_CA_FILE"))
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_workers.setMaxThreadCount(maxWorkers);
}

CurlHttpClient::~CurlHttpClient()
{
    m_workers.waitForDone();
}

std::shared_ptr<HttpTask> CurlHttpClient::request(
    const QUrl& url, Method method, const HttpValidation& validation, std::function<void(const HttpResult&)> handler)
{
    return start(std::make_shared<Transfer>(url, method, validation, QString(), std::move(handler)));
}

std::shared_ptr<HttpTask> CurlHttpClient::download(const QUrl& url, const QString& destination,
    const HttpValidation& validation, std::function<void(const HttpResult&)> handler)
{
    return start(std::make_shared<Transfer>(url, Method::get, validation, destination, std::move(handler)));
}

std::shared_ptr<HttpTask> CurlHttpClient::start(std::shared_ptr<Transfer> transfer)
{
    std::shared_ptr<HttpTask> task = transfer->task;
    QPointer<CurlHttpClient> client(this);
    m_workers.start([transfer, client, timeouts = m_timeouts, caFile = m_extraCaFile] {
        transfer->run(timeouts, caFile);
        if (!client)
            return;
        QMetaObject::invokeMethod(
            client.get(),
            [transfer] {
                if (transfer->task->cancelled && transfer->result)
                    transfer->result = std::unexpected(cancelledError());
                transfer->handler(transfer->result);
            },
            Qt::QueuedConnection);
    });
    return task;
}

void CurlHttpClient::Transfer::run(const CurlTimeouts& timeouts, const QByteArray& extraCaFile)
{
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result = std::unexpected(HttpError {HttpError::Kind::transport, QStringLiteral("cannot start a request"), 0});
        return;
    }
    const QByteArray address = url.toEncoded();
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!extraCaFile.isEmpty()) {
        // Both the system's CAs (the folder) and the extra one (the file) are trusted.
        curl_easy_setopt(handle, CURLOPT_CAINFO, extraCaFile.constData());
        curl_easy_setopt(handle, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, timeouts.lowSpeedSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, task.get());
    curl_easy_setopt(handle, CURLOPT_NOBODY, method == Method::head ? 1L : 0L);

    if (validation.maxBytes > 0)
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(validation.maxBytes));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(timeouts.deadline.count()));

    HttpResponse response;
    BodySink sink {&response.body, validation.maxBytes};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    QElapsedTimer clock;
    clock.start();
    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        result = std::unexpected(cancelledError());
        return;
    }
    if (sink.overCeiling || code == CURLE_FILESIZE_EXCEEDED) {
        result = std::unexpected(HttpError {HttpError::Kind::content,
            QStringLiteral("The file is larger than %1 bytes, the most accepted for it.").arg(validation.maxBytes), 0});
        return;
    }
    if (code == CURLE_OPERATION_TIMEDOUT && clock.elapsed() >= timeouts.deadline.count()) {
        result = std::unexpected(HttpError {HttpError::Kind::timedOut,
            QStringLiteral("The download timed out: the server did not answer in full within %1 s.")
                .arg(double(timeouts.deadline.count()) / 1000.0),
            0});
        return;
    }
    if (code != CURLE_OK) {
        const QString reason = QString::fromUtf8(errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
        result = std::unexpected(HttpError {HttpError::Kind::transport, reason, 0});
        return;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const char* contentType = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType);
    response.status = static_cast<int>(status);
    response.contentType = mediaType(contentType);
    if (const auto invalid = validate(response)) {
        result = std::unexpected(*invalid);
        return;
    }
    result = destination.isEmpty() ? HttpResult(std::move(response)) : save(std::move(response));
}

HttpResult CurlHttpClient::Transfer::save(HttpResponse response) const
{
    // Written beside the destination and renamed into place only when whole, so no lookup ever
    // finds a part of it.
    QDir().mkpath(QFileInfo(destination).absolutePath());
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly) || file.write(response.body) != response.body.size() || !file.commit())
        return std::unexpected(HttpError {HttpError::Kind::file, file.errorString(), 0});
    response.body.clear();
    response.filePath = destination;
    return response;
}

std::optional<HttpError> CurlHttpClient::Transfer::validate(const HttpResponse& response) const
{
    if (response.status < 200 || response.status > 299) {
        return HttpError {HttpError::Kind::status,
            QStringLiteral("Response status code was unacceptable: %1.").arg(response.status), response.status};
    }
    const auto& acceptable = validation.acceptableContentTypes;
    if (!response.contentType.isEmpty() && !acceptable.isEmpty() && !acceptable.contains(response.contentType)) {
        return HttpError {HttpError::Kind::contentType,
            u"Response content type \"" % QString::fromUtf8(response.contentType) % u"\" was unacceptable.",
            response.status};
    }
    if (method == Method::get && validation.checkBody) {
        if (const auto problem = validation.checkBody(response.body))
            return HttpError {HttpError::Kind::content, *problem, response.status};
    }
    return std::nullopt;
}
