/*
 * Keeps the bookkeeping for the rating invitation in the preference store. recordLaunch writes the
 * install time once and marks the launch that wrote it as the first. mayShow reads the version
 * last shown and the dates of earlier showings. recordShown rewrites those dates and stores the
 * current version. Every time comes from the injected clock, so the one-year window moves with
 * that clock.
 */
#include "linux/ReviewPromptPolicy.h"

namespace {
const QString installedKey = QStringLiteral("reviewPrompt.installedAt");
const QString shownAtKey = QStringLiteral("reviewPrompt.shownAt");
const QString shownVersionKey = QStringLiteral("reviewPrompt.shownVersion");

// Yields a value only when the key exists and holds exactly T; a key stored under another type
// counts as absent, e.g. a single QString under shownAtKey reads as no showings.
template <typename T>
std::optional<T> stored(const PreferenceStore& store, const QString& key)
{
    const auto value = store.value(key);
    if (value && std::holds_alternative<T>(*value))
        return std::get<T>(*value);
    return std::nullopt;
}
} // namespace

ReviewPromptPolicy::ReviewPromptPolicy(PreferenceStore& store, QString version, std::function<QDateTime()> now)
    : m_store(store)
    , m_version(std::move(version))
    , m_now(std::move(now))
{
}

void ReviewPromptPolicy::recordLaunch()
{
    // Only the launch that finds no install time is the first one, and m_firstLaunch stays set for
    // this object's lifetime, so mayShow refuses for that whole run.
    if (stored<QString>(m_store, installedKey))
        return;
    m_firstLaunch = true;
    m_store.setValue(installedKey, m_now().toString(Qt::ISODate));
}

bool ReviewPromptPolicy::mayShow() const
{
    if (m_firstLaunch || stored<QString>(m_store, shownVersionKey) == m_version)
        return false;
    // With maxPerYear at 3, two dates within the window allow a showing and three refuse it.
    return shownWithinAYear().size() < maxPerYear;
}

void ReviewPromptPolicy::recordShown()
{
    // Dates older than the window are dropped on each rewrite, so old showings do not pile up in
    // the store.
    QStringList dates;
    for (const QDateTime& date : shownWithinAYear())
        dates.append(date.toString(Qt::ISODate));
    dates.append(m_now().toString(Qt::ISODate));
    m_store.setValue(shownAtKey, dates);
    m_store.setValue(shownVersionKey, m_version);
}

QList<QDateTime> ReviewPromptPolicy::shownWithinAYear() const
{
    // This is a fixed 365 days, not a calendar year; unparsable entries, and ones exactly 365 days
    // old, are left out.
    const QDateTime yearAgo = m_now().addDays(-365);
    QList<QDateTime> recent;
    for (const QString& text : stored<QStringList>(m_store, shownAtKey).value_or(QStringList())) {
        const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
        if (date.isValid() && date > yearAgo)
            recent.append(date);
    }
    return recent;
}
