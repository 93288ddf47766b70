// publish: uploads the asset tree that tobblegen draws to an S3-compatible bucket, only what
// changed, a few files at once. Exit status: 0 when the bucket holds the tree, 2 on a usage error,
// 1 on any other failure (with its reason on stderr); a run after a failure uploads the rest.
#include "BucketListing.h"
#include "Credentials.h"
#include "LocalTree.h"
#include "PublishArguments.h"
#include "UploadPlanner.h"
#include "Uploader.h"

#include "common/Progress.h"
#include "core/PrintableText.h"

#include <QCoreApplication>

#include <curl/curl.h>

#include <cstdio>
#include <optional>

namespace {

constexpr int usageError = 2;
constexpr int failure = 1;

// Escapes the line before printing it, and flushes at once so each line is written out as soon as
// it is printed.
void printLine(std::FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", PrintableText::escaped(line).toUtf8().constData());
    std::fflush(stream);
}

// Prefixes the tool name. Only a usage-class error maps to exit status 2; every other code gives
// 1.
int fail(const PublishError& error)
{
    printLine(stderr, u"publish: " % error.message);
    return error.code == PublishError::Code::usage ? usageError : failure;
}

// Status 0 means no HTTP answer arrived, so it is printed as "no answer" rather than as a number.
RequestLog verboseLog()
{
    return [](const QByteArray& method, const QByteArray& url, long status) {
        printLine(stderr,
            QString::fromUtf8(method + ' ' + url + ' ')
                + (status ? QString::number(status) : QStringLiteral("no answer")));
    };
}

// Prints the plan without sending any PUT. "changed" marks keys the bucket already holds with
// other bytes. The dry run always exits 0.
int dryRun(const UploadPlan& plan)
{
    for (const Upload& upload : plan.uploads)
        printLine(stdout,
            u"would upload " % upload.key % u" ("
                % (upload.replaces ? QStringLiteral("changed") : QStringLiteral("new")) % u", "
                % QString::number(upload.file.size) % u" bytes)");
    printLine(stdout, QStringLiteral("%1 to upload, %2 unchanged").arg(plan.uploads.size()).arg(plan.unchanged));
    return 0;
}

int upload(const PublishArguments& arguments, const Credentials& credentials, const UploadPlan& plan)
{
    // --verbose lists every request, which is progress enough.
    std::optional<Progress> progress;
    // No progress bar when there is nothing to upload, or when verbose logging already prints each
    // request.
    if (!arguments.verbose && !plan.uploads.isEmpty())
        progress.emplace(plan.uploads.size(), stderr);
    Uploader uploader(*arguments.bucket, credentials, arguments.jobs, arguments.verbose ? verboseLog() : RequestLog());
    const Uploader::Outcome outcome
        = uploader.run(plan.uploads, [&](const Upload& upload, const std::expected<void, PublishError>& result) {
              if (progress)
                  progress->advance();
              if (!result)
                  printLine(stderr, u"publish: " % upload.key % u" not uploaded: " % result.error().message);
          });
    if (progress)
        progress->finish();
    // "not uploaded" adds the failed uploads to those never started after the first failure.
    printLine(stdout,
        QStringLiteral("%1 uploaded, %2 unchanged, %3 not uploaded")
            .arg(outcome.uploaded)
            .arg(plan.unchanged)
            .arg(outcome.failed + outcome.notStarted));
    if (outcome.failed == 0)
        return 0;
    printLine(stderr,
        QStringLiteral("publish: %1 of %2 files not uploaded to %3; run again to upload them")
            .arg(outcome.failed + outcome.notStarted)
            .arg(plan.uploads.size())
            .arg(arguments.bucket->display()));
    return failure;
}

} // namespace

int main(int argc, char** argv)
{
    // QCoreApplication must exist before QCoreApplication::arguments() is used. mid(1) drops the
    // program name.
    const QCoreApplication app(argc, argv);
    const auto arguments = PublishArguments::parse(QCoreApplication::arguments().mid(1));
    if (!arguments)
        return fail(arguments.error());
    // Help is answered right after parsing, before credentials or the tree are read, so it works
    // without either.
    if (arguments->help) {
        std::fputs(PublishArguments::usage().toUtf8().constData(), stdout);
        return 0;
    }
    const auto credentials = Credentials::fromEnvironment();
    if (!credentials)
        return fail(credentials.error());
    const auto files = LocalTree::scan(arguments->tree);
    if (!files)
        return fail(files.error());

    // Curl is initialised only after the local checks have passed. The early returns above never
    // touch curl.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const BucketAddress& bucket = *arguments->bucket;
    // The listing covers only keys under the bucket's assets/ prefix. A local file whose key falls
    // outside it finds no ETag and is planned as new.
    const auto stored = BucketListing::list(
        bucket, *credentials, bucket.key(QStringLiteral("assets/")), arguments->verbose ? verboseLog() : RequestLog());
    if (!stored)
        return fail({stored.error().code,
            u"cannot list " % bucket.display() % u" at " % QString::fromUtf8(bucket.endpoint()) % u": "
                % stored.error().message});
    const UploadPlan plan = UploadPlanner::plan(*files, bucket, *stored);
    // A dry run still lists the bucket, so it needs credentials and a reachable endpoint. It only
    // skips the PUTs.
    const int status = arguments->dryRun ? dryRun(plan) : upload(*arguments, *credentials, plan);
    curl_global_cleanup();
    return status;
}
