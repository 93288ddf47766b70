#pragma once

#include "TobbleDesign.h"

#include <QList>

// Every tobble of the catalog: sets 2 to 7 (love, angry, happy, whoa, animals, poo) in row order,
// and set 1, the default favorites list, picked from them.
namespace CatalogContent {
QList<TobbleDesign> themedSets();
QList<TobbleDesign> defaultFavorites(const QList<TobbleDesign>& themed);
// Each design once, in its first tone.
QList<TobbleDesign> firstTones(const QList<TobbleDesign>& themed);
} // namespace CatalogContent
