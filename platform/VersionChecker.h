#pragma once

#include <QDateTime>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

// How the store version checker decides that an update is worth telling.
struct UpdateCheckRules
{
    enum class Frequency { immediately, daily, weekly };
    // An update counts once it has been released this long, whatever its kind.
    int daysSinceRelease = 1;
    Frequency frequency = Frequency::daily;
    // The checker never shows an alert of its own.
    bool showsAlert = false;
};

// The store's record of a release.
struct StoreVersion
{
    QString version;
    std::optional<QString> releaseNotes;
    QDateTime releaseDate;
};

struct UpdateFound
{
    QString alertAction;
    QString localization;
    QString updateType; // "major", "minor", "patch" or "revision"
    StoreVersion model;
};

struct UpdateCheckError
{
    enum class Code {
        noUpdateAvailable,
        skipVersionUpdate, // the user chose to skip this version
        recentlyChecked, // the frequency rule holds the check back
        malformedAnswer,
        transport,
    };
    Code code = Code::transport;
    QString message;
};

using UpdateCheckResult = std::expected<UpdateFound, UpdateCheckError>;

// Asks the store whether a newer version of the app is out. The handler runs once, on the main thread.
class VersionChecker
{
public:
    virtual ~VersionChecker() = default;
    virtual void checkNow(const UpdateCheckRules& rules, std::function<void(const UpdateCheckResult&)> done) = 0;
    // The update found was told to the user: the frequency rule counts from now. An update nobody
    // was told about is found again at the next check.
    virtual void reported() = 0;
};
