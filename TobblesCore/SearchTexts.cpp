/*
 * Lists a tobble's search texts with their fields: its description, its name split at the first
 * hyphen into set and rest, and a translated description when that differs.
 */
#include "core/SearchTexts.h"

#include "core/TobbleDescriptions.h"

QList<SearchTexts::Text> SearchTexts::of(const Tobble& tobble)
{
    // "love-heart-eyes" gives the set "love" and the rest "heart-eyes"; a name without a hyphen
    // gives the whole name as the set and an empty rest.
    const QString set = tobble.name().section(u'-', 0, 0);
    const QString rest = tobble.name().section(u'-', 1);
    QList<Text> texts {
        {tobble.localizedDescription, Field::description},
        {rest, Field::name},
        {set, Field::set},
    };
    // People type in their own language as well as in English.
    if (QString translated = TobbleDescriptions::of(tobble); translated != tobble.localizedDescription)
        texts.append({std::move(translated), Field::description});
    return texts;
}
