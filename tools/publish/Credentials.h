#pragma once

#include "PublishError.h"

#include <QByteArray>

#include <expected>

// What requests are signed with, from the environment variables every S3 tool reads. None of it
// is ever printed or logged, the key id included: messages name the variable, never its value.
struct Credentials
{
    QByteArray accessKeyId;
    QByteArray secretAccessKey;
    QByteArray sessionToken; // empty without one
    QByteArray region;

    static constexpr const char* defaultRegion = "us-east-1";

    // AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY, AWS_SESSION_TOKEN (optional), AWS_REGION or else
    // AWS_DEFAULT_REGION (optional).
    static std::expected<Credentials, PublishError> fromEnvironment();
};
