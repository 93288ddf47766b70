#pragma once

#include "core/Tobble.h"

#include <QList>

// What search reads of a tobble, each text with the weight of its field: every text that finds a
// tobble comes from here (a translated description goes beside the English one).
namespace SearchTexts {

enum class Field : quint8 {
    synonym, // a word a person types for one of the tobble's words (the synonym table)
    set, // the set's name, the first part of the tobble's name ("love")
    name, // the rest of its name ("heart-eyes")
    description, // "Heart eyes, light skin tone"
};

struct Text
{
    QString text;
    Field field;
};

QList<Text> of(const Tobble& tobble);

} // namespace SearchTexts
