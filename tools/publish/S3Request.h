#pragma once

#include "Credentials.h"
#include "PublishError.h"

#include <QByteArray>
#include <QList>

#include <curl/curl.h>

#include <expected>

// One request to an S3-compatible store, signed with AWS Signature Version 4 by libcurl: the key
// id and secret go to curl and into nothing else. The SHA-256 of the body travels in
// x-amz-content-sha256, which is signed with the other headers, so the store refuses a body that
// changed on the way. Run it with perform(), or hand handle() to a curl multi and call finished().
class S3Request
{
public:
    // The body of a 2xx answer.
    using Result = std::expected<QByteArray, PublishError>;

    // url: a canonical request target (BucketAddress makes them); headers: "Name: value" lines.
    S3Request(QByteArray method, QByteArray url, const Credentials& credentials, QByteArray body = {},
        const QList<QByteArray>& headers = {});
    ~S3Request();

    S3Request(const S3Request&) = delete;
    S3Request& operator=(const S3Request&) = delete;

    const QByteArray& method() const { return m_method; }
    const QByteArray& url() const { return m_url; }
    CURL* handle() const { return m_curl; }
    // The HTTP status once finished; 0 without an answer.
    long status() const { return m_status; }

    Result perform();
    // What the transfer came to, once a multi has run it; a status outside 2xx is the store's
    // error, with its code and message.
    Result finished(CURLcode code);

private:
    static size_t receive(char* data, size_t size, size_t count, void* request);
    static size_t send(char* data, size_t size, size_t count, void* request);
    static int seek(void* request, curl_off_t offset, int origin);

    QByteArray m_method;
    QByteArray m_url;
    QByteArray m_body;
    qsizetype m_sent = 0;
    QByteArray m_received;
    bool m_overflowed = false;
    long m_status = 0;
    CURL* m_curl;
    curl_slist* m_headers = nullptr;
    char m_errorText[CURL_ERROR_SIZE] = {};
};
