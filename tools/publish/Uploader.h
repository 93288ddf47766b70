#pragma once

#include "BucketAddress.h"
#include "Credentials.h"
#include "PublishError.h"
#include "RequestLog.h"
#include "UploadPlanner.h"

#include <QList>

#include <expected>
#include <functional>

// Puts files into the bucket, a few at once on one curl multi handle (connections kept open and
// reused). Each PUT carries the file's Content-Type, a Cache-Control and its MD5 (Content-MD5) and
// SHA-256 (signed), taken from the bytes it sends, so the store keeps either the whole right file or
// nothing. After the first failure no further upload starts; those running finish.
class Uploader
{
public:
    // Names may be drawn again with other bytes, so caches keep an object an hour and then ask the
    // store again (cheap: the ETag answers whether it changed).
    static constexpr const char* cacheControl = "public, max-age=3600, must-revalidate";

    using Done = std::function<void(const Upload& upload, const std::expected<void, PublishError>& result)>;

    struct Outcome
    {
        qsizetype uploaded = 0;
        qsizetype failed = 0;
        qsizetype notStarted = 0;
    };

    Uploader(const BucketAddress& bucket, const Credentials& credentials, int parallel, RequestLog log);

    Outcome run(const QList<Upload>& uploads, const Done& done);

private:
    const BucketAddress& m_bucket;
    const Credentials& m_credentials;
    int m_parallel;
    RequestLog m_log;
};
