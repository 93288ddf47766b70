#pragma once

#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

// One catalog item: an animated sticker head.
struct Tobble
{
    QString _name;
    QString localizedDescription;
    qint64 set = 0;
    qint64 row = 0;
    bool tones = false;

    const QString& name() const { return _name; }

    bool operator==(const Tobble&) const = default;
};

// The coded form used for stored lists: keys in the order "_name", "localizedDescription", "set",
// "row", "tones".
void to_json(nlohmann::ordered_json& json, const Tobble& tobble);
void from_json(const nlohmann::ordered_json& json, Tobble& tobble);

size_t qHash(const Tobble& tobble, size_t seed = 0);

Q_DECLARE_METATYPE(Tobble)
