#include "Tobbles.h"

#include "AppEvents.h"
#include "Bundle.h"
#include "CatalogItem.h"
#include "DataStore.h"
#include "Logger.h"
#include "Plist.h"

#include <algorithm>

namespace {

QString fileName()
{
    return QLatin1StringView(Tobbles::catalogFileName) + u".plist";
}

// The set number in a root key: what is left after removing every "tobble-set-", as a decimal.
std::optional<qint64> setNumber(QString key)
{
    key.remove(QStringLiteral("tobble-set-"));
    if (key.isEmpty())
        return std::nullopt;
    const qsizetype start = (key.front() == u'-' || key.front() == u'+') ? 1 : 0;
    if (start == key.size() || !std::all_of(key.cbegin() + start, key.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint64 number = key.toLongLong(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

struct SharedCatalog
{
    std::unique_ptr<Tobbles> catalog;
    FavoritesStorage* storage = nullptr; // the shared data store unless a test gives another
};

SharedCatalog& sharedCatalog()
{
    static SharedCatalog state;
    return state;
}

} // namespace

Tobbles::Tobbles(FavoritesStorage& storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
{
    AppEvents::subscribe(&AppEvents::tobbleShared, this, [this](const Tobble& tobble) { addFavorite(tobble); });
}

void Tobbles::load()
{
    m_tobbles.clear();
    const QString path = Bundle::path(QLatin1StringView(catalogFileName), QStringLiteral("plist"));
    if (path.isEmpty()) {
        log().error([]() -> QString { return u"loadTobbles: " % fileName() % u" url missing???"; });
        return;
    }
    const Plist::Owned root = Plist::readFile(path);
    if (!Plist::isDictionary(root.get())) {
        log().error([]() -> QString { return u"loadTobbles: " % fileName() % u" result missing???"; });
        return;
    }
    const auto count = static_cast<qsizetype>(plist_dict_get_size(root.get()));
    QList<QList<Tobble>> sets(count);
    const bool loaded = Plist::forEachEntry(
        root.get(), [&](const QString& key, plist_t value) { return loadSet(key, value, count, sets); });
    if (!loaded)
        return;
    m_tobbles = std::move(sets);
    log().debug([]() -> QString { return u"Now using Tobbles plist:  " % fileName(); });
}

bool Tobbles::loadSet(const QString& key, void* value, qsizetype setCount, QList<QList<Tobble>>& sets)
{
    log().info([&]() -> QString { return u"Tobbles:load:idx:" % key; });
    const auto number = setNumber(key);
    if (!number)
        return false;
    if (*number < 1 || *number > setCount) {
        log().error([&]() -> QString {
            return u"loadTobbles: " % fileName() % u" key " % key % u" is not a set number from 1 to "
                % QString::number(setCount) % u"???";
        });
        return false;
    }
    const qsizetype index = *number - 1;
    if (!Plist::isDictionary(value)) {
        log().error(
            []() -> QString { return u"loadTobbles: " % fileName() % u" key/value pairs missing from set???"; });
        return false;
    }
    QList<Tobble> set;
    const bool itemsRead = Plist::forEachEntry(value, [&](const QString& itemKey, plist_t item) {
        if (!Plist::isDictionary(item)) {
            log().error([]() -> QString { return u"loadTobbles: items from " % fileName() % u" missing???"; });
            return false;
        }
        auto tobble = CatalogItem::read(item);
        if (!tobble) {
            log().error([&]() -> QString {
                return u"loadTobbles: " % fileName() % u" " % key % u"/" % itemKey % u": " % tobble.error();
            });
            return false;
        }
        set.append(*tobble);
        return true;
    });
    if (!itemsRead)
        return false;
    std::ranges::stable_sort(set, {}, &Tobble::row);
    if (index == 0) {
        if (set.size() > favoritesLimit)
            set.resize(favoritesLimit);
        m_favorites = set;
        const QList<Tobble> stored = m_storage.storedFavorites();
        if (!stored.isEmpty())
            set = stored;
    }
    sets[index] = std::move(set);
    return true;
}

std::optional<Tobble> Tobbles::tobbleFor(qsizetype set, const IndexPath& path) const
{
    if (set < 0 || set >= m_tobbles.size())
        return std::nullopt;
    const QList<Tobble>& items = m_tobbles[set];
    if (path.row < 0 || path.row >= items.size())
        return std::nullopt;
    return items[path.row];
}

std::optional<Tobble> Tobbles::tobble(const QString& name) const
{
    std::optional<Tobble> match;
    for (const QList<Tobble>& set : m_tobbles) {
        for (const Tobble& tobble : set) {
            if (tobble._name == name && tobble.set != 0)
                match = tobble;
        }
    }
    return match;
}

void Tobbles::addFavorite(const Tobble& tobble)
{
    if (m_tobbles.isEmpty()) {
        log().warning([&]() -> QString { return u"addFavorite: no sets loaded, " % tobble._name % u" not added"; });
        return;
    }
    QList<Tobble> favorites = m_tobbles.front();
    const auto same = std::ranges::find(favorites, tobble._name, &Tobble::_name);
    if (same != favorites.end())
        favorites.erase(same);
    favorites.prepend(tobble);
    if (favorites.size() > favoritesLimit)
        favorites.resize(favoritesLimit);
    m_tobbles.front() = favorites;
    m_storage.storeFavorites(favorites);
}

Tobbles& Tobbles::shared()
{
    auto& state = sharedCatalog();
    if (!state.catalog) {
        state.catalog = std::make_unique<Tobbles>(state.storage != nullptr ? *state.storage : DataStore::shared());
        state.catalog->load();
    }
    return *state.catalog;
}

void Tobbles::setSharedFavoritesStorage(FavoritesStorage* storage)
{
    sharedCatalog().storage = storage;
}

void Tobbles::resetShared()
{
    sharedCatalog().catalog.reset();
}

Tobbles& tobbles()
{
    return Tobbles::shared();
}
