#pragma once

#include "core/PreferenceStore.h"
#include "core/Tobble.h"

#include <QList>

#include <expected>
#include <functional>

// Where the catalog keeps the user's favorites between launches: the sent list and, apart from it,
// the pinned tobbles (see FavoritesOrder).
class FavoritesStorage
{
public:
    // What a change makes of the stored list (empty when nothing is stored).
    using Change = std::function<QList<Tobble>(QList<Tobble> stored)>;

    virtual ~FavoritesStorage() = default;
    virtual QList<Tobble> storedFavorites() const = 0;
    // Reads, changes and stores the list as one step that no other writer can come between; the
    // list now stored, or why it was not changed. The change may run more than once.
    virtual std::expected<QList<Tobble>, PreferenceError> updateFavorites(const Change& change) = 0;
    // The pinned tobbles, read and changed in the same way.
    virtual QList<Tobble> storedPins() const = 0;
    virtual std::expected<QList<Tobble>, PreferenceError> updatePins(const Change& change) = 0;
};
