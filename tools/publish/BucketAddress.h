#pragma once

#include "PublishError.h"

#include <QByteArray>
#include <QString>

#include <expected>

// A bucket and a key prefix on an S3-compatible endpoint, addressed path-style
// (ENDPOINT/BUCKET/KEY). The request targets it makes are in the canonical form of Signature
// Version 4 (every byte but the unreserved ones percent-encoded, query parameters sorted), because
// libcurl 7.88 signs the path and the query exactly as they are sent.
class BucketAddress
{
public:
    // endpoint: https://HOST[:PORT] (http only for a server on this machine); destination:
    // s3://BUCKET or s3://BUCKET/PREFIX.
    static std::expected<BucketAddress, PublishError> make(const QString& endpoint, const QString& destination);

    const QString& bucket() const { return m_bucket; }
    // Empty, or ending with '/'.
    const QString& prefix() const { return m_prefix; }
    const QByteArray& endpoint() const { return m_endpoint; }
    // s3://BUCKET/PREFIX, for messages.
    QString display() const { return u"s3://" % m_bucket % u'/' % m_prefix; }

    QString key(const QString& relativePath) const { return m_prefix + relativePath; }
    QByteArray objectUrl(const QString& key) const;
    // One page of ListObjectsV2 under keyPrefix; the first without a token.
    QByteArray listUrl(const QString& keyPrefix, const QString& continuationToken) const;

private:
    BucketAddress(QByteArray endpoint, QString bucket, QString prefix);

    QByteArray m_endpoint; // scheme://host[:port], no path
    QString m_bucket;
    QString m_prefix;
};
