/*
 * parsePage reads one ListObjectsV2 XML page into a map from key to ETag plus the token for the
 * next page. list requests pages one after another, reporting each to the log and merging its
 * ETags, until a page carries no token. Any transport, status or parse failure ends the listing
 * with that error.
 */
#include "BucketListing.h"

#include "S3Request.h"

#include <QXmlStreamReader>

namespace BucketListing {

namespace {

std::unexpected<PublishError> unreadable(const QString& why)
{
    return std::unexpected(PublishError {PublishError::Code::store, u"the bucket listing cannot be read: " % why});
}

// One <Contents>: its key and ETag.
void readObject(QXmlStreamReader& xml, ETags& etags)
{
    QString key;
    QByteArray etag;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Key")
            key = xml.readElementText();
        else if (xml.name() == u"ETag")
            etag = xml.readElementText().remove(u'"').toLower().toLatin1();
        else
            xml.skipCurrentElement();
    }
    // A Contents element without a Key is dropped.
    if (!key.isEmpty())
        etags.insert(key, etag);
}

} // namespace

std::expected<Page, PublishError> parsePage(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"ListBucketResult")
        return unreadable(QStringLiteral("no ListBucketResult"));
    Page page;
    bool truncated = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"Contents")
            readObject(reader, page.etags);
        else if (reader.name() == u"IsTruncated")
            truncated = reader.readElementText() == u"true";
        else if (reader.name() == u"NextContinuationToken")
            page.nextToken = reader.readElementText();
        else
            reader.skipCurrentElement();
    }
    if (reader.hasError())
        return unreadable(reader.errorString());
    // A truncated page must carry a token. A page that is not truncated has any token it carries
    // cleared, which ends the loop in list.
    if (truncated && page.nextToken.isEmpty())
        return unreadable(QStringLiteral("a truncated page without a continuation token"));
    if (!truncated)
        page.nextToken.clear();
    return page;
}

std::expected<ETags, PublishError> list(
    const BucketAddress& bucket, const Credentials& credentials, const QString& keyPrefix, const RequestLog& log)
{
    ETags etags;
    QString token;
    do {
        S3Request request("GET", bucket.listUrl(keyPrefix, token), credentials);
        const S3Request::Result answer = request.perform();
        // The log is told of the request before its result is checked, so failed requests are
        // reported too.
        if (log)
            log(request.method(), request.url(), request.status());
        if (!answer)
            return std::unexpected(answer.error());
        auto page = parsePage(*answer);
        if (!page)
            return std::unexpected(page.error());
        // Receiving the same token again would repeat the same request forever.
        if (!page->nextToken.isEmpty() && page->nextToken == token)
            return unreadable(QStringLiteral("the same continuation token twice"));
        // insert overwrites existing entries, so a key listed again on a later page keeps that
        // page's ETag.
        etags.insert(page->etags);
        token = page->nextToken;
    } while (!token.isEmpty());
    return etags;
}

} // namespace BucketListing
