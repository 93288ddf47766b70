#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

struct HttpResponse
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QString filePath; // where a download was written
};

struct HttpError
{
    enum class Code { transport, cancelled, status, contentType, content, timedOut, file };
    Code code = Code::transport;
    QString message;
    int status = 0;
};

using HttpResult = std::expected<HttpResponse, HttpError>;

// What makes a response acceptable: a 2xx status; when the server names one, one of these
// content types (any when the list is empty); a body of at most maxBytes (0: no ceiling) that
// checkBody, when set, finds whole (its error says why not; the client fills in the status).
struct HttpValidation
{
    using BodyCheck = std::function<std::expected<void, HttpError>(const QByteArray& body)>;

    HttpValidation(QList<QByteArray> acceptableContentTypes = {}, qint64 maxBytes = 0, BodyCheck checkBody = {})
        : acceptableContentTypes(std::move(acceptableContentTypes))
        , maxBytes(maxBytes)
        , checkBody(std::move(checkBody))
    {
    }

    QList<QByteArray> acceptableContentTypes;
    qint64 maxBytes = 0;
    BodyCheck checkBody;
};

class HttpTask
{
public:
    virtual ~HttpTask() = default;
    // The handler then gets a cancellation error, unless it already ran.
    virtual void cancel() = 0;
};

// HTTPS requests; handlers run on the main thread.
class HttpClient
{
public:
    enum class Method { get, head };

    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpTask> request(const QUrl& url, Method method, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler)
        = 0;
    // Writes the body to destination only once it is complete and valid, replacing an older file
    // and making missing folders. `accepted`, when given, runs as soon as the status and the content
    // type have passed, before the body is in: a probe that costs no request of its own.
    virtual std::shared_ptr<HttpTask> download(const QUrl& url, const QString& destination,
        const HttpValidation& validation, std::function<void(const HttpResult&)> handler,
        std::function<void()> accepted = {})
        = 0;
};
