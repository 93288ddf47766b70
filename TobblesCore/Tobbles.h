#pragma once

#include "core/CatalogError.h"
#include "core/FavoritesStorage.h"
#include "core/IndexPath.h"
#include "core/Tobble.h"
#include "platform/SharedSlot.h"

#include <QList>
#include <QObject>

#include <expected>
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

    // Reads the bundled catalog; on failure the catalog stays empty, and why is logged and answered.
    std::expected<void, CatalogError> load();
    // Whether the loaded catalog has anything to show, and why not: the last load's failure, or a
    // catalog without sets.
    std::expected<void, CatalogError> usable() const;

    const QList<QList<Tobble>>& tobbles() const { return m_tobbles; }
    const std::optional<QList<Tobble>>& favoritesFromFile() const { return m_favorites; }
    qsizetype setCount() const { return m_tobbles.size(); }

    std::optional<Tobble> tobbleFor(qsizetype set, const IndexPath& path) const;
    std::optional<Tobble> tobble(const QString& name) const;
    // Every skin tone of the tobble's design, in the catalog's order (a favorite's too); empty for
    // a design without tones or a name the catalog does not know.
    QList<Tobble> toneVariants(const Tobble& tobble) const;
    // Moves the tobble to the front of the stored favorites list, after the pins (another process
    // may have added to it since the load), and shows that list as set 0. When the list cannot be
    // stored, set 0 still changes for this run, the error notice is shown and favoriteNotStored is
    // emitted.
    void addFavorite(const Tobble& tobble);
    // Pins the tobble after the other pins, or unpins it (it then stands first after the pins, as if
    // just sent). Set 0 follows what is stored; nothing changes when it could not be stored.
    std::expected<void, PreferenceError> pin(const Tobble& tobble);
    std::expected<void, PreferenceError> unpin(const Tobble& tobble);
    bool isPinned(const QString& name) const;

    // The shared catalog, made and loaded on first use.
    static Tobbles& shared();
    static SharedSlot<Tobbles>::Scope install(Tobbles& catalog);
    // The next use makes and loads a fresh catalog, as at start-up.
    static SharedSlot<Tobbles>::Scope renewShared();

signals:
    void favoriteNotStored(const Tobble& tobble, const PreferenceError& error);
    // Set 0 changed by a send, a pin or an unpin.
    void favoritesChanged();

private:
    std::expected<QList<QList<Tobble>>, CatalogError> readSets();
    std::expected<void, CatalogError> loadSet(
        const QString& key, void* value, QStringList& keysOfSets, QList<QList<Tobble>>& sets);
    // The stored sent list, or the catalog's own favorites while none is stored.
    QList<Tobble> sentOrDefaults(const QList<Tobble>& sent) const;
    void showFavorites(const QList<Tobble>& sent);

    FavoritesStorage& m_storage;
    std::optional<CatalogError> m_loadError;
    QList<QList<Tobble>> m_tobbles;
    std::optional<QList<Tobble>> m_favorites;
    QList<Tobble> m_pins;
};

Tobbles& tobbles();
