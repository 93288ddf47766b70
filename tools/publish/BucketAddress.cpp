#include "BucketAddress.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

std::unexpected<PublishError> usageError(const QString& message)
{
    return std::unexpected(PublishError {PublishError::Code::usage, message});
}

bool isOnThisMachine(const QString& host)
{
    // A host name that is not an IP literal gives a null QHostAddress, which is not loopback, so
    // "localhost" is the only name accepted.
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

std::expected<QByteArray, PublishError> origin(const QString& endpoint)
{
    const QUrl url(endpoint, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return usageError(u"--endpoint is not a URL: " % endpoint);
    if (!url.userInfo().isEmpty())
        return usageError(
            QStringLiteral("--endpoint takes no user or password: credentials come from the environment"));
    if (url.hasQuery() || url.hasFragment() || (!url.path().isEmpty() && url.path() != u"/"))
        return usageError(u"--endpoint is the server alone, without a path: " % endpoint);
    // Plain http is refused unless the host is on this machine.
    if (url.scheme() != u"https" && !(url.scheme() == u"http" && isOnThisMachine(url.host())))
        return usageError(u"--endpoint must be https (http only for a server on this machine): " % endpoint);
    return url.toEncoded(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Bucket names as S3 allows them for path-style addressing.
bool isBucketName(const QString& name)
{
    // The first and last characters must be alphanumeric with 1 to 61 characters between them,
    // giving 3 to 63 in all. The regex allows consecutive dots, so ".." is rejected separately.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9][a-z0-9.-]{1,61}[a-z0-9]$"));
    return pattern.match(name).hasMatch() && !name.contains(u"..");
}

std::expected<QString, PublishError> keyPrefix(const QString& path)
{
    QStringList segments = path.split(u'/');
    // Only one trailing slash is dropped: "site//" still leaves an empty segment and is rejected.
    if (!segments.isEmpty() && segments.last().isEmpty())
        segments.removeLast(); // "s3://bucket/site/" is "s3://bucket/site"
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return usageError(u"the key prefix has an empty, . or .. part: " % path);
        if (std::ranges::any_of(segment, [](QChar c) { return c.category() == QChar::Other_Control; }))
            return usageError(QStringLiteral("the key prefix holds a control character"));
    }
    // "site/v2" becomes "site/v2/". An empty path splits into one empty segment, which is removed,
    // leaving an empty prefix.
    return segments.isEmpty() ? QString() : segments.join(u'/') + u'/';
}

QByteArray encoded(const QString& text, const QByteArray& kept = {})
{
    // toPercentEncoding leaves the unreserved characters (letters, digits, - . _ ~) and those in
    // kept as they are, and encodes every other byte.
    return QUrl::toPercentEncoding(text, kept);
}

} // namespace

BucketAddress::BucketAddress(QByteArray endpoint, QString bucket, QString prefix)
    : m_endpoint(std::move(endpoint))
    , m_bucket(std::move(bucket))
    , m_prefix(std::move(prefix))
{
}

std::expected<BucketAddress, PublishError> BucketAddress::make(const QString& endpoint, const QString& destination)
{
    const auto server = origin(endpoint);
    if (!server)
        return std::unexpected(server.error());
    static const QLatin1StringView scheme("s3://");
    if (!destination.startsWith(scheme))
        return usageError(u"the destination must be s3://BUCKET/PREFIX: " % destination);
    const QString rest = destination.mid(scheme.size());
    const qsizetype slash = rest.indexOf(u'/');
    const QString bucket = rest.left(slash);
    if (!isBucketName(bucket))
        return usageError(u"not a bucket name (3 to 63 lower-case letters, digits, dots and hyphens): " % bucket);
    const auto prefix = keyPrefix(slash < 0 ? QString() : rest.mid(slash + 1));
    if (!prefix)
        return std::unexpected(prefix.error());
    return BucketAddress(*server, bucket, *prefix);
}

QByteArray BucketAddress::objectUrl(const QString& key) const
{
    // The key's slashes are kept: "assets/a b.gif" is sent as ".../assets/a%20b.gif".
    return m_endpoint + '/' + encoded(m_bucket) + '/' + encoded(key, "/");
}

QByteArray BucketAddress::listUrl(const QString& keyPrefix, const QString& continuationToken) const
{
    // In the order of the parameter names, as the canonical query has them.
    QByteArray query;
    if (!continuationToken.isEmpty())
        query += "continuation-token=" + encoded(continuationToken) + '&';
    // continuation-token sorts before list-type, which sorts before prefix, so appending in this
    // order keeps the query canonical.
    query += "list-type=2&prefix=" + encoded(keyPrefix);
    return m_endpoint + '/' + encoded(m_bucket) + '?' + query;
}
