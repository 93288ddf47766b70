/*
 * Converts a Tobble to and from the ordered JSON form used for stored lists, and hashes it over
 * the same five fields its defaulted equality compares, so equal tobbles hash alike.
 */
#include "core/Tobble.h"

#include <QHashFunctions>

void to_json(nlohmann::ordered_json& json, const Tobble& tobble)
{
    json = nlohmann::ordered_json {
        {"_name", tobble._name.toStdString()},
        {"localizedDescription", tobble.localizedDescription.toStdString()},
        {"set", tobble.set},
        {"row", tobble.row},
        {"tones", tobble.tones},
    };
}

void from_json(const nlohmann::ordered_json& json, Tobble& tobble)
{
    // at() and get<>() throw on a missing key or a value of the wrong type; callers report it.
    tobble._name = QString::fromStdString(json.at("_name").get<std::string>());
    tobble.localizedDescription = QString::fromStdString(json.at("localizedDescription").get<std::string>());
    tobble.set = json.at("set").get<qint64>();
    tobble.row = json.at("row").get<qint64>();
    tobble.tones = json.at("tones").get<bool>();
}

size_t qHash(const Tobble& tobble, size_t seed)
{
    // The seed comes first, then each field in declaration order; a field added to the struct must
    // be added here too, or tobbles that differ only in it would collide more often.
    return qHashMulti(seed, tobble._name, tobble.localizedDescription, tobble.set, tobble.row, tobble.tones);
}
