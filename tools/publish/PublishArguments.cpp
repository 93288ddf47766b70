/*
 * Parses the publish command line into PublishArguments. describe declares the same description,
 * positionals and options for both parse and usage, so the help text always matches what is
 * accepted. parse checks, in order: parser errors, help, the two positionals, the endpoint, the
 * tree folder, the bucket address and --jobs. Each check fails as a usage error, except that the
 * bucket check passes on BucketAddress's own error.
 */
#include "PublishArguments.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The options live at file scope so that describe registers them and parse queries them with isSet
// by the same objects.
const QCommandLineOption endpointOption(
    QStringLiteral("endpoint"), QStringLiteral("The store's address, https://HOST[:PORT]."), QStringLiteral("url"));
const QCommandLineOption dryRunOption(
    QStringLiteral("dry-run"), QStringLiteral("Say what would be uploaded, and upload nothing."));
const QCommandLineOption jobsOption(QStringLiteral("jobs"),
    QStringLiteral("Uploads at once (1 to %1, default 4).").arg(PublishArguments::maxJobs), QStringLiteral("n"));
const QCommandLineOption verboseOption(
    QStringLiteral("verbose"), QStringLiteral("Print every request with its answer's status."));
const QCommandLineOption helpOption(
    QStringList {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("This text."));

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Uploads the asset tree that tobblegen --assets TREE draws to an S3-compatible bucket:\n"
                       "only the files the bucket lacks or holds with other bytes. Credentials come from\n"
                       "AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY and AWS_SESSION_TOKEN; the region from\n"
                       "AWS_REGION or AWS_DEFAULT_REGION (default us-east-1)."));
    parser.addPositionalArgument(QStringLiteral("TREE"), QStringLiteral("The folder holding assets/."));
    parser.addPositionalArgument(
        QStringLiteral("s3://BUCKET/PREFIX"), QStringLiteral("Where the tree goes; keys are PREFIX/assets/…"));
    parser.addOptions({endpointOption, dryRunOption, jobsOption, verboseOption, helpOption});
}

std::unexpected<PublishError> usageError(const QString& message)
{
    return std::unexpected(PublishError {PublishError::Code::usage, message});
}

} // namespace

std::expected<PublishArguments, PublishError> PublishArguments::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // QCommandLineParser treats the first element as the program name, so a placeholder is put in
    // front of the arguments.
    if (!parser.parse(QStringList {QStringLiteral("publish")} + arguments))
        return usageError(parser.errorText());
    PublishArguments parsed;
    // Help returns before any other check, so "--help" with no positionals succeeds and bucket
    // stays unset.
    if (parser.isSet(helpOption)) {
        parsed.help = true;
        return parsed;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return usageError(
            QStringLiteral("give the tree and the destination: publish TREE s3://BUCKET/PREFIX --endpoint URL"));
    if (!parser.isSet(endpointOption))
        return usageError(QStringLiteral("--endpoint URL is missing (for example https://s3.us-east-1.amazonaws.com)"));
    parsed.tree = positional[0];
    if (!QFileInfo(parsed.tree).isDir())
        return usageError(u"not a folder: " % parsed.tree);
    auto bucket = BucketAddress::make(parser.value(endpointOption), positional[1]);
    if (!bucket)
        return std::unexpected(bucket.error());
    parsed.bucket = *bucket;
    if (parser.isSet(jobsOption)) {
        bool number = false;
        // toInt fails on "4x" and sets number to false; "0" and "17" parse but are out of range.
        parsed.jobs = parser.value(jobsOption).toInt(&number);
        if (!number || parsed.jobs < 1 || parsed.jobs > maxJobs)
            return usageError(QStringLiteral("--jobs takes a number from 1 to %1").arg(maxJobs));
    }
    parsed.dryRun = parser.isSet(dryRunOption);
    parsed.verbose = parser.isSet(verboseOption);
    return parsed;
}

QString PublishArguments::usage()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}
