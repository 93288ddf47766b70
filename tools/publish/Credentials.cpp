/*
 * Fills Credentials from the environment. Each key variable is read in a fixed order and rejected
 * if it holds a control character. The region falls back from AWS_REGION to AWS_DEFAULT_REGION to
 * defaultRegion and must match a strict name pattern.
 */
#include "Credentials.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

// A value goes into a request header and libcurl's signing: a line break would forge a header.
bool isPrintable(const QByteArray& value)
{
    // Rejects every byte below 0x20 (tab, CR and LF included) and DEL.
    return std::ranges::all_of(value, [](char c) { return c >= 0x20 && c != 0x7f; });
}

std::expected<QByteArray, PublishError> variable(const char* name, bool required)
{
    const QByteArray value = qgetenv(name);
    // An empty variable counts as unset. The optional session token may be empty, but is still
    // checked for control characters.
    if (required && value.isEmpty())
        return std::unexpected(PublishError {PublishError::Code::credentials,
            QStringLiteral("no credentials: set AWS_ACCESS_KEY_ID and AWS_SECRET_ACCESS_KEY")});
    if (!isPrintable(value))
        return std::unexpected(
            PublishError {PublishError::Code::credentials, QLatin1StringView(name) % u" holds a control character"});
    return value;
}

} // namespace

std::expected<Credentials, PublishError> Credentials::fromEnvironment()
{
    Credentials credentials;
    // Member pointers let one loop fill all three fields; it stops at the first variable that
    // fails, in the order listed.
    for (const auto& [field, name, required] : {std::tuple {&Credentials::accessKeyId, "AWS_ACCESS_KEY_ID", true},
             std::tuple {&Credentials::secretAccessKey, "AWS_SECRET_ACCESS_KEY", true},
             std::tuple {&Credentials::sessionToken, "AWS_SESSION_TOKEN", false}}) {
        auto value = variable(name, required);
        if (!value)
            return std::unexpected(value.error());
        credentials.*field = *value;
    }
    credentials.region = qgetenv("AWS_REGION");
    // An empty AWS_REGION falls through to AWS_DEFAULT_REGION, and then to the default.
    if (credentials.region.isEmpty())
        credentials.region = qgetenv("AWS_DEFAULT_REGION");
    if (credentials.region.isEmpty())
        credentials.region = defaultRegion;
    // It becomes a field of libcurl's "aws:amz:REGION:s3" and of the signing scope.
    static const QRegularExpression regionPattern(QStringLiteral("^[a-z0-9-]{1,40}$"));
    // Only lower-case letters, digits and hyphens are allowed, so "US-EAST-1" is rejected.
    if (!regionPattern.match(QString::fromLatin1(credentials.region)).hasMatch())
        return std::unexpected(PublishError {PublishError::Code::credentials,
            QStringLiteral("the region (AWS_REGION or AWS_DEFAULT_REGION) must be a name like us-east-1")});
    return credentials;
}
