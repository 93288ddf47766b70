#pragma once

#include <QString>
#include <QStringList>

// How search compares words: case, accents and apostrophes do not count ("Can't" is "cant").
namespace SearchWords {
// The words of a text, folded for comparison, in order.
QStringList split(const QString& text);
// Whether one letter inserted, removed, changed or two neighbours swapped turn one into the other.
bool oneEditApart(QStringView a, QStringView b);
} // namespace SearchWords
