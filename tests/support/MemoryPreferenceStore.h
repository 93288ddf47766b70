/*
 * Keeps preferences in a hash, so writes and removals always succeed and updates apply the change
 * in place, unless a failure is set.
 */
#pragma once

#include "core/PreferenceStore.h"

#include <QHash>

// A preference store in memory, for the logic above the real one.
class MemoryPreferenceStore : public PreferenceStore
{
public:
    std::optional<PreferenceValue> value(const QString& key) const override
    {
        const auto found = m_values.constFind(key);
        return found == m_values.cend() ? std::nullopt : std::optional(*found);
    }
    bool setValue(const QString& key, const PreferenceValue& value) override
    {
        m_values.insert(key, value);
        return true;
    }
    bool removeValue(const QString& key) override
    {
        // Removing a missing key still reports success.
        m_values.remove(key);
        return true;
    }
    std::expected<std::optional<PreferenceValue>, PreferenceError> update(
        const QString& key, const PreferenceChange& change) override
    {
        // A set failure is returned before the change function runs, so it is never called.
        if (updateFailure)
            return std::unexpected(*updateFailure);
        const std::optional<PreferenceValue> stored = value(key);
        const std::optional<PreferenceValue> changed = change(stored);
        // A change that returns nothing leaves the store untouched and answers the stored value,
        // or nothing for a missing key; it cannot remove a key.
        if (!changed)
            return stored;
        m_values.insert(key, *changed);
        return changed;
    }
    bool contains(const QString& key) const { return m_values.contains(key); }
    std::optional<PreferenceError> updateFailure; // what every update answers, when set
    QStringList keys() const { return m_values.keys(); }

private:
    QHash<QString, PreferenceValue> m_values;
};
