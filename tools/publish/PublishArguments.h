#pragma once

#include "BucketAddress.h"
#include "PublishError.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

// publish TREE s3://BUCKET/PREFIX --endpoint URL [--dry-run] [--jobs N] [--verbose]
struct PublishArguments
{
    QString tree;
    std::optional<BucketAddress> bucket; // set unless help
    bool dryRun = false;
    bool verbose = false;
    int jobs = 4;
    bool help = false;

    static constexpr int maxJobs = 16;

    // arguments without the program's name.
    static std::expected<PublishArguments, PublishError> parse(const QStringList& arguments);
    static QString usage();
};
