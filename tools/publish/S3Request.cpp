/*
 * Performs one SigV4-signed S3 request through a libcurl easy handle. The constructor sets up the
 * handle, the header list and the callbacks. perform runs the request synchronously, and finished
 * turns the curl code, HTTP status and collected body into a Result. receive gathers the answer
 * under a size cap; send and seek feed a PUT body from memory. All three callbacks reach the
 * object through the pointer registered in the constructor. The object owns the handle and the
 * header list, and the destructor frees both.
 */
#include "S3Request.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>

#include <cstring>

namespace {

// More than a page of a listing can hold; an answer past it is not the store's.
constexpr qsizetype maxAnswerBytes = 64 << 20;

// "Code (HTTP status): Message" from the store's <Error> document.
QString storeError(long status, const QByteArray& body)
{
    QXmlStreamReader xml(body);
    QString code;
    QString message;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Error")
            continue; // into it
        if (xml.name() == u"Code")
            code = xml.readElementText();
        else if (xml.name() == u"Message")
            message = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    const QString prefix = u"HTTP " % QString::number(status);
    if (code.isEmpty())
        return prefix % u" without an S3 error code";
    // Gives, for example, "NoSuchBucket (HTTP 404): " followed by the store's message.
    return code % u" (" % prefix % u"): " % message;
}

} // namespace

S3Request::S3Request(QByteArray method, QByteArray url, const Credentials& credentials, QByteArray body,
    const QList<QByteArray>& headers)
    : m_method(std::move(method))
    , m_url(std::move(url))
    , m_body(std::move(body))
    , m_curl(curl_easy_init())
{
    // If init fails, the handle stays null and perform reports it as a transport error.
    if (!m_curl)
        return;
    // The SHA-256 of the body (of an empty body for GET) goes into x-amz-content-sha256, a header
    // S3 requires on SigV4 requests.
    const QByteArray payloadHash = QCryptographicHash::hash(m_body, QCryptographicHash::Sha256).toHex();
    m_headers = curl_slist_append(m_headers, QByteArray("x-amz-content-sha256: " + payloadHash).constData());
    if (!credentials.sessionToken.isEmpty())
        m_headers
            = curl_slist_append(m_headers, QByteArray("x-amz-security-token: " + credentials.sessionToken).constData());
    // curl_slist_append copies each string, so the temporary QByteArrays may go away afterwards.
    for (const QByteArray& header : headers)
        m_headers = curl_slist_append(m_headers, header.constData());

    curl_easy_setopt(m_curl, CURLOPT_URL, m_url.constData());
    // Restricts transfers, redirects included, to http and https.
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_curl, CURLOPT_AWS_SIGV4, QByteArray("aws:amz:" + credentials.region + ":s3").constData());
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, credentials.accessKeyId.constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, credentials.secretAccessKey.constData());
    curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &S3Request::receive);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // A store that sends nothing for half a minute is gone.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, 30L);
    // Keeps libcurl from using signals for its timeouts, which matters when several requests run
    // on separate threads.
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    // Only PUT sends a body; for other methods, m_body is used only for the payload hash.
    if (m_method == "PUT") {
        curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(m_body.size()));
        curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &S3Request::send);
        curl_easy_setopt(m_curl, CURLOPT_READDATA, this);
        // Seeking lets libcurl rewind the body when it has to send it again.
        curl_easy_setopt(m_curl, CURLOPT_SEEKFUNCTION, &S3Request::seek);
        curl_easy_setopt(m_curl, CURLOPT_SEEKDATA, this);
    }
}

S3Request::~S3Request()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    curl_slist_free_all(m_headers);
}

S3Request::Result S3Request::perform()
{
    if (!m_curl)
        return std::unexpected(
            PublishError {PublishError::Code::transport, QStringLiteral("libcurl cannot start a request")});
    return finished(curl_easy_perform(m_curl));
}

S3Request::Result S3Request::finished(CURLcode code)
{
    // The status is read even when the request failed; it stays 0 if no answer arrived.
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &m_status);
    // Checked before the curl code: returning 0 from receive makes curl fail with a write error,
    // which would otherwise be reported as a transport error.
    if (m_overflowed)
        return std::unexpected(PublishError {PublishError::Code::store, QStringLiteral("the answer is too large")});
    if (code != CURLE_OK) {
        const QByteArray reason = m_errorText[0] != 0 ? QByteArray(m_errorText) : QByteArray(curl_easy_strerror(code));
        return std::unexpected(PublishError {PublishError::Code::transport, QString::fromUtf8(reason)});
    }
    if (m_status < 200 || m_status > 299)
        return std::unexpected(PublishError {PublishError::Code::store, storeError(m_status, m_received)});
    return m_received;
}

size_t S3Request::receive(char* data, size_t size, size_t count, void* request)
{
    auto* self = static_cast<S3Request*>(request);
    const auto bytes = qsizetype(size) * qsizetype(count);
    if (self->m_received.size() + bytes > maxAnswerBytes) {
        self->m_overflowed = true;
        // Returning less than the bytes offered makes libcurl abort the transfer.
        return 0;
    }
    self->m_received.append(data, bytes);
    return size * count;
}

size_t S3Request::send(char* data, size_t size, size_t count, void* request)
{
    auto* self = static_cast<S3Request*>(request);
    // The copy is capped at what remains of the body; returning 0 at the end tells libcurl the
    // body is complete.
    const qsizetype bytes = std::min(qsizetype(size * count), self->m_body.size() - self->m_sent);
    std::memcpy(data, self->m_body.constData() + self->m_sent, size_t(bytes));
    self->m_sent += bytes;
    return size_t(bytes);
}

int S3Request::seek(void* request, curl_off_t offset, int origin)
{
    auto* self = static_cast<S3Request*>(request);
    // Only absolute positions within the body are accepted; an offset equal to the size (the end)
    // is allowed.
    if (origin != SEEK_SET || offset < 0 || offset > self->m_body.size())
        return CURL_SEEKFUNC_CANTSEEK;
    self->m_sent = qsizetype(offset);
    return CURL_SEEKFUNC_OK;
}
