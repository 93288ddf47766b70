#pragma once

#include "BucketAddress.h"
#include "Credentials.h"
#include "PublishError.h"
#include "RequestLog.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <expected>

// What the bucket holds under a key prefix, from ListObjectsV2, page after page: each key with its
// ETag (unquoted, lower case), which for an object uploaded in one part is the MD5 of its bytes.
namespace BucketListing {

using ETags = QHash<QString, QByteArray>;

struct Page
{
    ETags etags;
    QString nextToken; // empty on the last page
};

std::expected<Page, PublishError> parsePage(const QByteArray& xml);

std::expected<ETags, PublishError> list(
    const BucketAddress& bucket, const Credentials& credentials, const QString& keyPrefix, const RequestLog& log);

} // namespace BucketListing
