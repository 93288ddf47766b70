#include "linux/CurlHttpClient.h"

#include <QDir>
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

size_t appendToBuffer(char* data, size_t size, size_t count, void* buffer)
{
    static_cast<QByteArray*>(buffer)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

size_t appendToFile(char* data, size_t size, size_t count, void* file)
{
    const auto written = static_cast<QSaveFile*>(file)->write(data, static_cast<qint64>(size * count));
    return written < 0 ? 0 : static_cast<size_t>(written); // a short count makes curl fail the transfer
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

    HttpResponse response;
    std::unique_ptr<QSaveFile> file;
    if (destination.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBuffer);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    } else {
        // Written beside the destination and renamed into place only when complete and valid.
        QDir().mkpath(QFileInfo(destination).absolutePath());
        file = std::make_unique<QSaveFile>(destination);
        if (!file->open(QIODevice::WriteOnly)) {
            result = std::unexpected(HttpError {HttpError::Kind::file, file->errorString(), 0});
            return;
        }
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToFile);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, file.get());
    }

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        result = std::unexpected(cancelledError());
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
        return; // the unfinished save file is discarded
    }
    if (file) {
        if (!file->commit()) {
            result = std::unexpected(HttpError {HttpError::Kind::file, file->errorString(), 0});
            return;
        }
        response.filePath = destination;
    }
    result = std::move(response);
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
    return std::nullopt;
}
