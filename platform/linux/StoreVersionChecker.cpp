/*
 * Asks an HTTP address for the latest release record and decides whether to report it as an
 * update. checkNow sends a GET that accepts only JSON answers up to maxAnswerBytes, passes
 * transport failures straight to the callback and hands the body to judge. judge parses the record
 * and applies the rules in a fixed order: newer than the running version, released long enough
 * ago, not the version the user skipped, not reported within the frequency's period. The
 * preference store is shared state: judge only reads the skipped version, and the time of the last
 * report is written by reported() and read by reportedWithin, so the frequency rule holds nothing
 * back until reported() has run.
 */
#include "linux/StoreVersionChecker.h"

#include "core/PreferenceStore.h"
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QLocale>
#include <QVersionNumber>

#include <nlohmann/json.hpp>

namespace {

using Code = UpdateCheckError::Code;

// Wraps a code and message in the unexpected side of the result, so every failure path can return
// it directly.
std::unexpected<UpdateCheckError> failure(Code code, const QString& message)
{
    return std::unexpected(UpdateCheckError {code, message});
}

std::optional<StoreVersion> parse(const QByteArray& answer)
{
    // The final false makes the parser return a discarded value instead of throwing on bad bytes;
    // a discarded value is not an object, so the check below rejects it.
    const nlohmann::json json = nlohmann::json::parse(answer.begin(), answer.end(), nullptr, false);
    if (!json.is_object() || !json.contains("version") || !json["version"].is_string() || !json.contains("releaseDate")
        || !json["releaseDate"].is_string())
        return std::nullopt;
    StoreVersion release;
    release.version = QString::fromStdString(json["version"].get<std::string>());
    release.releaseDate
        = QDateTime::fromString(QString::fromStdString(json["releaseDate"].get<std::string>()), Qt::ISODateWithMs);
    // releaseNotes is optional: absent or null leaves it unset, a string is taken, and any other
    // type rejects the whole record.
    if (json.contains("releaseNotes") && json["releaseNotes"].is_string())
        release.releaseNotes = QString::fromStdString(json["releaseNotes"].get<std::string>());
    else if (json.contains("releaseNotes") && !json["releaseNotes"].is_null())
        return std::nullopt;
    // A version QVersionNumber cannot read, such as "latest", or a date that is not ISO with
    // optional milliseconds rejects the record, so judge never compares a null latest version.
    if (QVersionNumber::fromString(release.version).isNull() || !release.releaseDate.isValid())
        return std::nullopt;
    return release;
}

// The first part of the version that grew names the kind of update.
QString updateType(const QVersionNumber& current, const QVersionNumber& latest)
{
    // segmentAt gives 0 past the last segment, so 2.1 against 2.1.3 compares 0 with 3 at part 2
    // and yields patch; a change only after the third segment is a revision.
    static const QStringList kinds {QStringLiteral("major"), QStringLiteral("minor"), QStringLiteral("patch")};
    for (qsizetype part = 0; part < kinds.size(); ++part)
        if (latest.segmentAt(part) != current.segmentAt(part))
            return kinds[part];
    return QStringLiteral("revision");
}

// immediately is 0 seconds, so a report time in the past never counts as recent; the final return
// covers a value outside the listed enumerators.
qint64 periodSeconds(UpdateCheckRules::Frequency frequency)
{
    switch (frequency) {
    case UpdateCheckRules::Frequency::immediately:
        return 0;
    case UpdateCheckRules::Frequency::daily:
        return qint64(24) * 60 * 60;
    case UpdateCheckRules::Frequency::weekly:
        return qint64(7) * 24 * 60 * 60;
    }
    return 0;
}

} // namespace

StoreVersionChecker::StoreVersionChecker(
    HttpClient& http, QUrl lookup, QString currentVersion, PreferenceStore& store, Clock now)
    : m_http(http)
    , m_lookup(std::move(lookup))
    , m_currentVersion(std::move(currentVersion))
    , m_store(store)
    , m_now(std::move(now))
{
}

void StoreVersionChecker::checkNow(const UpdateCheckRules& rules, std::function<void(const UpdateCheckResult&)> done)
{
    const HttpValidation validation({"application/json"}, maxAnswerBytes);
    // The rules and callback are copied into the lambda, but this is not, so the checker must live
    // until done has run.
    m_http.request(m_lookup, HttpClient::Method::get, validation, [this, rules, done](const HttpResult& response) {
        if (!response)
            return done(failure(Code::transport, response.error().message));
        done(judge(rules, response->body));
    });
}

void StoreVersionChecker::reported()
{
    // Stored as whole seconds since the epoch, the qint64 that reportedWithin expects.
    m_store.setValue(QLatin1StringView(lastReportKey), m_now().toSecsSinceEpoch());
}

UpdateCheckResult StoreVersionChecker::judge(const UpdateCheckRules& rules, const QByteArray& answer) const
{
    const std::optional<StoreVersion> release = parse(answer);
    if (!release)
        return failure(Code::malformedAnswer,
            QCoreApplication::translate("StoreVersionChecker", "The store's answer is not a release record."));
    const QVersionNumber current = QVersionNumber::fromString(m_currentVersion);
    const QVersionNumber latest = QVersionNumber::fromString(release->version);
    if (latest <= current)
        return failure(
            Code::noUpdateAvailable, QCoreApplication::translate("StoreVersionChecker", "No new update available."));
    // secsTo counts from the release date to now: with daysSinceRelease 3 the release must be at
    // least 259200 seconds old, and one dated after now waits even when the rule is 0 days.
    if (release->releaseDate.secsTo(m_now()) < qint64(rules.daysSinceRelease) * 24 * 60 * 60)
        return failure(Code::noUpdateAvailable,
            QCoreApplication::translate("StoreVersionChecker", "The new version was released too recently."));
    const auto skipped = m_store.value(QLatin1StringView(skippedVersionKey));
    // Only a stored string equal to the version text matches, so a skipped "2.1" does not hide
    // "2.1.0".
    if (skipped && std::holds_alternative<QString>(*skipped) && std::get<QString>(*skipped) == release->version)
        return failure(Code::skipVersionUpdate,
            QCoreApplication::translate("StoreVersionChecker", "The user skipped this version."));
    // Checked last, so a release held back by an earlier rule never reports recentlyChecked.
    if (reportedWithin(rules.frequency))
        return failure(Code::recentlyChecked,
            QCoreApplication::translate("StoreVersionChecker", "An update was reported within the check period."));
    return UpdateFound {QStringLiteral("unknown"), QLocale::system().name(), updateType(current, latest), *release};
}

bool StoreVersionChecker::reportedWithin(UpdateCheckRules::Frequency frequency) const
{
    const auto last = m_store.value(QLatin1StringView(lastReportKey));
    if (!last || !std::holds_alternative<qint64>(*last))
        return false;
    // Daily: a report 3600 seconds ago gives 3600 < 86400 and still counts; one 90000 seconds ago
    // does not.
    return m_now().toSecsSinceEpoch() - std::get<qint64>(*last) < periodSeconds(frequency);
}
