#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// A stored preference keeps its type.
using PreferenceValue = std::variant<qint64, bool, QString, QByteArray, QStringList>;

// A persistent map from keys to typed values; a key may be absent.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<PreferenceValue> value(const QString& key) const = 0;
    // False (with the reason logged) when the value could not be stored; the old one then stays.
    virtual bool setValue(const QString& key, const PreferenceValue& value) = 0;
    virtual bool removeValue(const QString& key) = 0;
};
