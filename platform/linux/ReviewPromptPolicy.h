#pragma once

#include "core/PreferenceStore.h"

#include <QDateTime>

#include <functional>

// Decides, as a phone system does, whether a requested rating invitation really shows: never
// during the first launch after installing, at most once per version, at most three times in
// 365 days. Its bookkeeping lives in the store under keys of its own.
class ReviewPromptPolicy
{
public:
    static constexpr int maxPerYear = 3;

    ReviewPromptPolicy(
        PreferenceStore& store, QString version,
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); });

    // Once per launch, before any request.
    void recordLaunch();
    bool mayShow() const;
    void recordShown();

private:
    QList<QDateTime> shownWithinAYear() const;

    PreferenceStore& m_store;
    QString m_version;
    std::function<QDateTime()> m_now;
    bool m_firstLaunch = false;
};
