#pragma once

#include "FavoritesStorage.h"
#include "IndexPath.h"
#include "Tobble.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

// The catalog: sets of tobbles read from the bundled property list. Set 0 is the favorites set.
class Tobbles : public QObject
{
    Q_OBJECT
public:
    static constexpr auto catalogFileName = "plist/tobbles-ZIBBIT";
    static constexpr qsizetype favoritesLimit = 99;

    // Empty until load(); follows the tobbleShared event while it exists.
    explicit Tobbles(FavoritesStorage& storage, QObject* parent = nullptr);

    void load();

    const QList<QList<Tobble>>& tobbles() const { return m_tobbles; }
    const std::optional<QList<Tobble>>& favoritesFromFile() const { return m_favorites; }
    qsizetype setCount() const { return m_tobbles.size(); }

    std::optional<Tobble> tobbleFor(qsizetype set, const IndexPath& path) const;
    std::optional<Tobble> tobble(const QString& name) const;
    void addFavorite(const Tobble& tobble);

    // The shared catalog, made and loaded on first use.
    static Tobbles& shared();
    static void setSharedFavoritesStorage(FavoritesStorage* storage); // null: the shared data store
    static void resetShared(); // for tests

private:
    bool loadSet(const QString& key, void* value, qsizetype setCount, QList<QList<Tobble>>& sets);

    FavoritesStorage& m_storage;
    QList<QList<Tobble>> m_tobbles;
    std::optional<QList<Tobble>> m_favorites;
};

// The shared catalog.
Tobbles& tobbles();
