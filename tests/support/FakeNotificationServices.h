#pragma once

#include "platform/AppBadge.h"
#include "platform/NotificationCenter.h"
#include "platform/VersionChecker.h"

#include <QList>

// A notification centre with settings and a request answer chosen by the test; it answers at once
// and records what it was asked.
class FakeNotificationCenter : public NotificationCenter
{
public:
    void getNotificationSettings(std::function<void(const NotificationSettings&)> done) override
    {
        ++settingsReads;
        done(settings);
    }
    void requestAuthorization(
        bool alert, bool badge, bool sound, std::function<void(const NotificationAnswer&)> done) override
    {
        requests.append({alert, badge, sound});
        done(requestAnswer);
    }
    void add(const NotificationRequest& request) override { added.append(request); }

    NotificationSettings settings;
    NotificationAnswer requestAnswer = true;
    int settingsReads = 0;
    QList<QList<bool>> requests;
    QList<NotificationRequest> added;
};

class RecordingAppBadge : public AppBadge
{
public:
    void setCount(int count) override { counts.append(count); }
    QList<int> counts;
};

// Answers every check with the result the test set, and records the rules it was given.
class ScriptedVersionChecker : public VersionChecker
{
public:
    void checkNow(const UpdateCheckRules& rules, std::function<void(const UpdateCheckResult&)> done) override
    {
        asked.append(rules);
        done(answer);
    }
    void reported() override { ++reports; }
    UpdateCheckResult answer = std::unexpected(UpdateCheckError {UpdateCheckError::Code::noUpdateAvailable, {}});
    QList<UpdateCheckRules> asked;
    int reports = 0;
};
