#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>
#include <variant>

// A stored preference keeps its type.
using PreferenceValue = std::variant<qint64, bool, QString, QByteArray, QStringList>;

struct PreferenceError
{
    enum class Code {
        unavailable, // the store could not be opened
        busy, // another process held the store longer than the timeout
        failed, // read-only, full, or an I/O error
        malformed, // a stored value that does not decode as what its key holds
    };
    Code code = Code::failed;
    QString message;
};

// What an update makes of the stored value (absent when there is none): the value to store, or
// nothing to leave the store as it is.
using PreferenceChange = std::function<std::optional<PreferenceValue>(const std::optional<PreferenceValue>& stored)>;

// A persistent map from keys to typed values; a key may be absent.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;
    // Whether the store could be opened, or why not: the values of one that was not read as absent.
    virtual std::expected<void, PreferenceError> opened() const { return {}; }
    virtual std::optional<PreferenceValue> value(const QString& key) const = 0;
    // False (with the reason logged) when the value could not be stored; the old one then stays.
    virtual bool setValue(const QString& key, const PreferenceValue& value) = 0;
    virtual bool removeValue(const QString& key) = 0;
    // Reads, changes and writes one value as a single step that no other writer, in this process
    // or another, can come between. The value now stored, or why nothing was changed. The change
    // may run more than once (again after the store was busy), so it only computes.
    virtual std::expected<std::optional<PreferenceValue>, PreferenceError> update(
        const QString& key, const PreferenceChange& change)
        = 0;
};
