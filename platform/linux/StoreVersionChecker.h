#pragma once

#include "platform/VersionChecker.h"

#include <QUrl>

#include <functional>

class HttpClient;
class PreferenceStore;

// Looks the latest release up at an HTTPS address that answers JSON:
//   {"version": "2.1.0", "releaseNotes": "…" (optional), "releaseDate": "2026-12-01T09:00:00Z"}
// and reports it when it is newer than this build, out for long enough, not skipped by the user,
// and not already told within the frequency's period (kept in the preference store).
class StoreVersionChecker : public VersionChecker
{
public:
    static constexpr auto lastReportKey = "updateCheckLastReported";
    static constexpr auto skippedVersionKey = "updateCheckSkippedVersion";
    static constexpr qint64 maxAnswerBytes = qint64(64) * 1024;

    using Clock = std::function<QDateTime()>;

    StoreVersionChecker(HttpClient& http, QUrl lookup, QString currentVersion, PreferenceStore& store,
        Clock now = &QDateTime::currentDateTimeUtc);

    void checkNow(const UpdateCheckRules& rules, std::function<void(const UpdateCheckResult&)> done) override;
    void reported() override;

private:
    UpdateCheckResult judge(const UpdateCheckRules& rules, const QByteArray& answer) const;
    bool reportedWithin(UpdateCheckRules::Frequency frequency) const;

    HttpClient& m_http;
    QUrl m_lookup;
    QString m_currentVersion;
    PreferenceStore& m_store;
    Clock m_now;
};
