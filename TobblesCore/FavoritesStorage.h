#pragma once

#include "core/Tobble.h"

#include <QList>

// Where the catalog keeps the user's favorites list between launches.
class FavoritesStorage
{
public:
    virtual ~FavoritesStorage() = default;
    virtual QList<Tobble> storedFavorites() const = 0;
    virtual void storeFavorites(const QList<Tobble>& favorites) = 0;
};
