/*
 * Runs the planned PUTs over one curl multi handle, with at most m_parallel requests in flight.
 * run() fills free slots with requests built by putRequest, then drives the multi handle and
 * collects finished transfers. Each result is reported through done and, when set, through the
 * request log. Once any upload fails, no new request starts, but those already running are
 * awaited. Each S3Request is owned by the running map, keyed by its easy handle, from the moment
 * it is added to the multi until its completion message is handled.
 */
#include "Uploader.h"

#include "S3Request.h"

#include <QCryptographicHash>
#include <QFile>

#include <map>
#include <memory>

namespace {

// Reads the whole file into the request body, so memory use grows with file size. A file that
// cannot be opened becomes a tree error before any request exists.
std::expected<std::unique_ptr<S3Request>, PublishError> putRequest(
    const Upload& upload, const BucketAddress& bucket, const Credentials& credentials)
{
    QFile file(upload.file.path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(
            PublishError {PublishError::Code::tree, upload.file.relativePath % u": " % file.errorString()});
    QByteArray body = file.readAll();
    // Content-MD5 takes the base64 of the raw digest, not its hex form.
    const QByteArray md5 = QCryptographicHash::hash(body, QCryptographicHash::Md5).toBase64();
    auto request = std::make_unique<S3Request>("PUT", bucket.objectUrl(upload.key), credentials, std::move(body),
        QList<QByteArray> {"Content-Type: " + upload.file.contentType,
            QByteArray("Cache-Control: ") + Uploader::cacheControl, "Content-MD5: " + md5});
    // A null handle means libcurl could not set up the transfer. The request is not handed back
    // then.
    if (!request->handle())
        return std::unexpected(
            PublishError {PublishError::Code::transport, QStringLiteral("libcurl cannot start a request")});
    return request;
}

} // namespace

Uploader::Uploader(const BucketAddress& bucket, const Credentials& credentials, int parallel, RequestLog log)
    : m_bucket(bucket)
    , m_credentials(credentials)
    , m_parallel(parallel)
    , m_log(std::move(log))
{
}

Uploader::Outcome Uploader::run(const QList<Upload>& uploads, const Done& done)
{
    Outcome outcome;
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, long(m_parallel));
    // The key lets a CURLMSG_DONE message, which names only the easy handle, lead back to its
    // upload index and to the S3Request that owns that handle.
    std::map<CURL*, std::pair<qsizetype, std::unique_ptr<S3Request>>> running;
    qsizetype next = 0;
    bool stopping = false;
    // Counts the failure once, stops further starts and reports it at that index. Uploads already
    // running still finish and are reported.
    const auto fail = [&](qsizetype index, const PublishError& error) {
        ++outcome.failed;
        stopping = true;
        done(uploads[index], std::unexpected(error));
    };
    while (true) {
        while (!stopping && next < uploads.size() && std::ssize(running) < m_parallel) {
            auto request = putRequest(uploads[next], m_bucket, m_credentials);
            if (!request) {
                // The index is consumed here, so this upload counts as failed rather than as not
                // started.
                fail(next++, request.error());
                break;
            }
            CURL* handle = (*request)->handle();
            curl_multi_add_handle(multi, handle);
            running.emplace(handle, std::pair {next++, std::move(*request)});
        }
        // The map is empty only when nothing more can start and every running request has
        // finished.
        if (running.empty())
            break;
        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // extract takes the entry out of the map but keeps the request alive until this
            // iteration ends, after finished() and the log call have read it.
            auto node = running.extract(message->easy_handle);
            const auto& [index, request] = node.mapped();
            curl_multi_remove_handle(multi, node.key());
            const S3Request::Result result = request->finished(message->data.result);
            if (m_log)
                m_log(request->method(), request->url(), request->status());
            if (!result) {
                fail(index, result.error());
                continue;
            }
            ++outcome.uploaded;
            done(uploads[index], {});
        }
        if (!running.empty())
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    curl_multi_cleanup(multi);
    // For example, with 10 uploads where the 4th fails in putRequest, next is 4, so 6 are not
    // started, 1 failed, and up to 3 were uploaded.
    outcome.notStarted = uploads.size() - next;
    return outcome;
}
