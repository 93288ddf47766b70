#include "linux/CurlTransfer.h"

#include "core/PrivateFolder.h"
#include "core/WholeWrite.h"
#include "linux/CurlMulti.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr long maxRedirects = 3;

QByteArray mediaType(const char* contentType)
{
    if (contentType == nullptr)
        return {};
    QByteArray type(contentType);
    const qsizetype parameters = type.indexOf(';');
    return (parameters >= 0 ? type.left(parameters) : type).trimmed().toLower();
}

HttpError cancelledError()
{
    return {HttpError::Code::cancelled, QCoreApplication::translate("CurlTransfer", "The request was cancelled."), 0};
}

} // namespace

CurlTransfer::CurlTransfer(QUrl url, HttpClient::Method method, HttpValidation validation, QString destination,
    std::function<void(const HttpResult&)> handler)
    : m_url(std::move(url))
    , m_method(method)
    , m_validation(std::move(validation))
    , m_destination(std::move(destination))
    , m_handler(std::move(handler))
{
}

CurlTransfer::~CurlTransfer()
{
    release();
}

void CurlTransfer::release()
{
    if (m_curl != nullptr)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
}

void CurlTransfer::cancel()
{
    m_cancelled = true;
    if (const auto multi = m_multi.lock())
        multi->wake();
}

CURL* CurlTransfer::begin(const Options& options, CURLSH* share)
{
    m_timeouts = options.timeouts;
    m_clock.start();
    m_curl = curl_easy_init();
    if (m_curl == nullptr) {
        m_result = std::unexpected(HttpError {
            HttpError::Code::transport, QCoreApplication::translate("CurlTransfer", "cannot start a request"), 0});
        return nullptr;
    }
    CURL* handle = m_curl;
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_SHARE, share);
    curl_easy_setopt(handle, CURLOPT_URL, m_url.toEncoded().constData()); // curl keeps a copy
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.extraCaFile.isEmpty()) {
        // Both the system's CAs (the folder) and the extra one (the file) are trusted.
        curl_easy_setopt(handle, CURLOPT_CAINFO, options.extraCaFile.constData());
        curl_easy_setopt(handle, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, m_timeouts.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, m_timeouts.lowSpeedSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(m_timeouts.deadline.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOBODY, m_method == HttpClient::Method::head ? 1L : 0L);
    if (m_validation.maxBytes > 0)
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_validation.maxBytes));
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CurlTransfer::header);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, m_errorText);
    return handle;
}

size_t CurlTransfer::receive(char* data, size_t size, size_t count, void* target)
{
    // The body is held until it is complete and checked, and never grows past the ceiling.
    auto* transfer = static_cast<CurlTransfer*>(target);
    const auto length = static_cast<qsizetype>(size) * static_cast<qsizetype>(count);
    const qint64 ceiling = transfer->m_validation.maxBytes;
    if (ceiling > 0 && transfer->m_body.size() + length > ceiling) {
        transfer->m_overCeiling = true;
        return 0; // a short count makes curl fail the transfer
    }
    transfer->m_body.append(data, length);
    return size * count;
}

size_t CurlTransfer::header(char* data, size_t size, size_t count, void* target)
{
    // The empty line ends a response's headers; a redirect's or an interim response's are followed
    // by the next response's.
    auto* transfer = static_cast<CurlTransfer*>(target);
    const QByteArrayView line(data, static_cast<qsizetype>(size * count));
    if (line != "\r\n" && line != "\n")
        return size * count;
    const HttpResponse response = transfer->head();
    if (response.status < 200 || (response.status >= 300 && response.status < 400))
        return size * count;
    transfer->m_head = transfer->validateHead(response);
    if (!transfer->m_head)
        return 0; // no body for an answer already refused
    if (transfer->m_accepted)
        transfer->m_accepted();
    return size * count;
}

HttpResponse CurlTransfer::head() const
{
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    const char* contentType = nullptr;
    curl_easy_getinfo(m_curl, CURLINFO_CONTENT_TYPE, &contentType);
    response.status = static_cast<int>(status);
    response.contentType = mediaType(contentType);
    return response;
}

void CurlTransfer::end(CURLcode code)
{
    m_result = received(code);
    release();
}

void CurlTransfer::complete()
{
    if (!m_result)
        return;
    // Checked again: a redirect that was not followed never ended with a final response's headers.
    auto valid = validateHead(*m_result);
    if (valid)
        valid = validateBody(*m_result);
    if (!valid)
        m_result = std::unexpected(valid.error());
    else if (!m_destination.isEmpty())
        m_result = save(std::move(*m_result));
}

void CurlTransfer::endCancelled()
{
    m_result = std::unexpected(cancelledError());
    release();
}

HttpResult CurlTransfer::received(CURLcode code)
{
    if (!m_head)
        return std::unexpected(m_head.error());
    if (m_overCeiling || code == CURLE_FILESIZE_EXCEEDED) {
        return std::unexpected(HttpError {HttpError::Code::content,
            QCoreApplication::translate("CurlTransfer", "The file is larger than %1 bytes, the most accepted for it.")
                .arg(m_validation.maxBytes),
            0});
    }
    // The deadline's timeout, not the stall limit's or the connection's: curl rounds its own clock
    // up, so it may call time a few milliseconds before ours does.
    constexpr qint64 clockSlackMs = 10;
    if (code == CURLE_OPERATION_TIMEDOUT && m_clock.elapsed() + clockSlackMs >= m_timeouts.deadline.count()) {
        return std::unexpected(HttpError {HttpError::Code::timedOut,
            QCoreApplication::translate(
                "CurlTransfer", "The download timed out: the server did not answer in full within %1 s.")
                .arg(double(m_timeouts.deadline.count()) / 1000.0),
            0});
    }
    if (code != CURLE_OK) {
        const QString reason = QString::fromUtf8(m_errorText[0] != '\0' ? m_errorText : curl_easy_strerror(code));
        return std::unexpected(HttpError {HttpError::Code::transport, reason, 0});
    }
    HttpResponse response = head();
    response.body = std::exchange(m_body, {});
    return response;
}

std::expected<void, HttpError> CurlTransfer::validateHead(const HttpResponse& response) const
{
    if (response.status < 200 || response.status > 299) {
        return std::unexpected(HttpError {HttpError::Code::status,
            QCoreApplication::translate("CurlTransfer", "Response status code was unacceptable: %1.")
                .arg(response.status),
            response.status});
    }
    const auto& acceptable = m_validation.acceptableContentTypes;
    if (!response.contentType.isEmpty() && !acceptable.isEmpty() && !acceptable.contains(response.contentType)) {
        return std::unexpected(HttpError {HttpError::Code::contentType,
            QCoreApplication::translate("CurlTransfer", "Response content type \"%1\" was unacceptable.")
                .arg(QString::fromUtf8(response.contentType)),
            response.status});
    }
    return {};
}

std::expected<void, HttpError> CurlTransfer::validateBody(const HttpResponse& response) const
{
    if (m_method != HttpClient::Method::get || !m_validation.checkBody)
        return {};
    auto checked = m_validation.checkBody(response.body);
    if (!checked)
        checked.error().status = response.status;
    return checked;
}

HttpResult CurlTransfer::save(HttpResponse response) const
{
    // Written beside the destination and renamed into place only when whole, so no lookup ever
    // finds a part of it; the body is written once. Not synced to the disk: it is a copy of what
    // the server holds, and a sync for each file of a prefetch cost more than all its transfers.
    const QFileInfo destination(m_destination);
    if (const auto folder = PrivateFolder::make(destination.absolutePath()); !folder)
        return std::unexpected(HttpError {HttpError::Code::file, folder.error().message, 0});
    const auto failed = [&](const QString& reason) {
        return std::unexpected(HttpError {HttpError::Code::file,
            QCoreApplication::translate("CurlTransfer", "%1 while saving %2 to %3")
                .arg(reason, destination.fileName(), destination.absolutePath()),
            0});
    };
    QTemporaryFile file(m_destination % u".XXXXXX"); // private to the user, and removed unless renamed
    if (!file.open())
        return failed(file.errorString());
    if (const auto written = WholeWrite::write(file, response.body); !written)
        return failed(written.error().message);
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_destination).constData()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    response.body.clear();
    response.filePath = m_destination;
    return response;
}

void CurlTransfer::answer() const
{
    // A transfer cancelled after curl finished it still answers as cancelled, as promised.
    m_handler(m_cancelled && m_result ? HttpResult(std::unexpected(cancelledError())) : m_result);
}
