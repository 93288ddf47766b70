/*
 * Loads the tobble catalog from the bundle's property list into a list of sets placed by their set
 * number, where index 0 is the favorites row shown to the person. Favorites and pins live in the
 * storage passed in. addFavorite, pin and unpin change them there through read-modify-write
 * callbacks, then rebuild index 0 with FavoritesOrder::shown and emit favoritesChanged. The shared
 * instance is made and loaded on first use; lookups on an unloaded catalog find nothing.
 */
#include "core/Tobbles.h"

#include "core/AppEvents.h"
#include "core/Bundle.h"
#include "core/CatalogItem.h"
#include "core/DataStore.h"
#include "core/FavoritesOrder.h"
#include "core/Logger.h"
#include "core/Notices.h"
#include "core/Plist.h"
#include "core/PrintableText.h"
#include "core/SkinTones.h"
#include <QFileInfo>

#include <algorithm>

namespace {

QString fileName()
{
    return QLatin1StringView(Tobbles::catalogFileName) + u".plist";
}

// Sets in the root, items in a set, values in an item: nothing nests deeper. A catalog of a few
// thousand tobbles holds some tens of thousands of values.
constexpr PlistShape::Limits catalogShape {3, 500000};

// The set number in a root key: what is left after removing every "tobble-set-", as a decimal.
std::optional<qint64> setNumber(QString key)
{
    // Every occurrence is removed, so "tobble-set-07" gives 7, "tobble-set-tobble-set-3" gives 3,
    // and a bare "tobble-set-" is empty and gives nullopt.
    key.remove(QStringLiteral("tobble-set-"));
    if (key.isEmpty())
        return std::nullopt;
    // One leading sign is allowed, so "+5" passes here and "-2" gives -2, which loadSet then
    // rejects. toLongLong fails on a number too large for qint64, which also gives nullopt.
    const qsizetype start = (key.front() == u'-' || key.front() == u'+') ? 1 : 0;
    if (start == key.size() || !std::all_of(key.cbegin() + start, key.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint64 number = key.toLongLong(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

// Why the catalog cannot be used, for the person; the loader's own log line goes to the log.
std::unexpected<CatalogError> failed(CatalogError::Code code, const QString& logLine, QString problem)
{
    // Callers pass an empty log line when the loader would write none; the person-facing problem
    // is returned either way.
    if (!logLine.isEmpty())
        log().error([&]() -> QString { return logLine; });
    return std::unexpected(CatalogError {code, std::move(problem)});
}

SharedSlot<Tobbles>& slot()
{
    static SharedSlot<Tobbles> shared([] {
        auto catalog = std::make_unique<Tobbles>(DataStore::shared());
        [[maybe_unused]] const auto loaded = catalog->load(); // logged; an unread catalog is empty
        return catalog;
    });
    return shared;
}

} // namespace

Tobbles::Tobbles(FavoritesStorage& storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
{
    // Each shared tobble announced through AppEvents moves to the front of the favorites.
    AppEvents::subscribe(&AppEvents::tobbleShared, this, [this](const Tobble& tobble) { addFavorite(tobble); });
}

std::expected<void, CatalogError> Tobbles::load()
{
    // Clearing first means a failed load leaves an empty catalog, with the error kept for
    // usable().
    m_tobbles.clear();
    m_loadError.reset();
    auto sets = readSets();
    if (!sets) {
        m_loadError = sets.error();
        return std::unexpected(sets.error());
    }
    m_tobbles = std::move(*sets);
    log().debug([]() -> QString { return u"Now using Tobbles plist:  " % fileName(); });
    return {};
}

std::expected<void, CatalogError> Tobbles::usable() const
{
    if (m_loadError)
        return std::unexpected(*m_loadError);
    // A load that succeeded on an empty root dictionary is still unusable.
    if (m_tobbles.isEmpty())
        return std::unexpected(CatalogError {CatalogError::Code::malformed, QStringLiteral("it has no sets")});
    return {};
}

std::expected<QList<QList<Tobble>>, CatalogError> Tobbles::readSets()
{
    const QString path = Bundle::path(QLatin1StringView(catalogFileName), QStringLiteral("plist"));
    if (path.isEmpty()) {
        return failed(CatalogError::Code::missing, u"loadTobbles: " % fileName() % u" url missing???",
            u"there is no " % fileName() % u" in the bundle folder " % Bundle::root());
    }
    const auto root = Plist::readFile(path, catalogShape);
    // A file outside the catalog's shape is reported as malformed. Any other read failure, or a
    // root that is not a dictionary, counts as unreadable, with the message telling an unreadable
    // file from one that parsed to something else.
    if (!root && root.error().code == Plist::ReadError::Code::outOfShape) {
        return failed(CatalogError::Code::malformed,
            u"loadTobbles: " % fileName() % u" " % root.error().message % u"???", path % u": " % root.error().message);
    }
    if (!root || !Plist::isDictionary(root->get())) {
        return failed(CatalogError::Code::unreadable, u"loadTobbles: " % fileName() % u" result missing???",
            path
                % (QFileInfo(path).isReadable() ? u" is not a property list with a dictionary at its top"
                                                : u" cannot be read"));
    }
    // The root's entry count fixes both lists' sizes, so set numbers must run from 1 to that count
    // with no gaps. With three keys, tobble-set-1 to 3 each fill one slot. A repeat is caught in
    // loadSet, and any slot left unfilled would need a repeated or out-of-range number elsewhere.
    const auto count = static_cast<qsizetype>(plist_dict_get_size(root->get()));
    QList<QList<Tobble>> sets(count);
    QStringList keysOfSets(count);
    std::expected<void, CatalogError> loaded;
    // Returning false stops the walk at the first bad set, and loaded keeps that error. An empty
    // root never runs the callback, so loaded stays a success and the sets come back empty.
    Plist::forEachEntry(root->get(), [&](const QString& key, plist_t value) {
        loaded = loadSet(key, value, keysOfSets, sets);
        return loaded.has_value();
    });
    if (!loaded)
        return std::unexpected(CatalogError {loaded.error().code, path % u": " % loaded.error().message});
    return sets;
}

std::expected<void, CatalogError> Tobbles::loadSet(
    const QString& key, void* value, QStringList& keysOfSets, QList<QList<Tobble>>& sets)
{
    constexpr auto malformed = CatalogError::Code::malformed;
    log().info([&]() -> QString { return u"Tobbles:load:idx:" % key; });
    const auto number = setNumber(key);
    if (!number) // the loader stops here without a log line
        return failed(malformed, {}, u"the key \"" % PrintableText::escaped(key) % u"\" names no set (tobble-set-N)");
    const auto setCount = keysOfSets.size();
    // With four root keys, tobble-set-0 and tobble-set-5 are both rejected.
    if (*number < 1 || *number > setCount) {
        return failed(malformed,
            u"loadTobbles: " % fileName() % u" key " % key % u" is not a set number from 1 to "
                % QString::number(setCount) % u"???",
            u"the key " % key % u" is not a set number from 1 to " % QString::number(setCount));
    }
    // keysOfSets starts with null strings, so a non-null slot means another key already claimed
    // this number.
    const qsizetype index = *number - 1;
    // Two keys for one number ("tobble-set-1", "tobble-set-01") would leave another set missing.
    if (!keysOfSets[index].isNull()) {
        return failed(malformed,
            u"loadTobbles: " % fileName() % u" keys " % keysOfSets[index] % u" and " % key % u" both name set "
                % QString::number(*number) % u"???",
            u"the keys " % keysOfSets[index] % u" and " % key % u" both name set " % QString::number(*number));
    }
    keysOfSets[index] = key;
    if (!Plist::isDictionary(value)) {
        return failed(malformed, u"loadTobbles: " % fileName() % u" key/value pairs missing from set???",
            u"set " % key % u" is not a dictionary of items");
    }
    QList<Tobble> set;
    std::expected<void, CatalogError> itemsRead;
    // The first item that is not a dictionary, or that CatalogItem::read rejects, stops the walk
    // and fails the set. The person sees the escaped item key, and the log gets the raw one.
    Plist::forEachEntry(value, [&](const QString& itemKey, plist_t item) {
        const QString where = key % u'/' % PrintableText::escaped(itemKey);
        if (!Plist::isDictionary(item)) {
            itemsRead = failed(malformed, u"loadTobbles: items from " % fileName() % u" missing???",
                u"item " % where % u" is not a dictionary");
            return false;
        }
        auto tobble = CatalogItem::read(item);
        if (!tobble) {
            itemsRead = failed(malformed,
                u"loadTobbles: " % fileName() % u" " % key % u"/" % itemKey % u": " % tobble.error().message % u"???",
                u"item " % where % u": " % tobble.error().message);
            return false;
        }
        set.append(*tobble);
        return true;
    });
    if (!itemsRead)
        return itemsRead;
    // Items are ordered by their row field; the stable sort keeps the dictionary's order among
    // equal rows.
    std::ranges::stable_sort(set, {}, &Tobble::row);
    // Set 1 holds the default favorites. At most favoritesLimit of them are kept in m_favorites,
    // which sentOrDefaults falls back on when no favorites are stored. The row actually shown then
    // merges the stored pins with the stored favorites or these defaults.
    if (index == 0) {
        if (set.size() > favoritesLimit)
            set.resize(favoritesLimit);
        m_favorites = set;
        m_pins = m_storage.storedPins();
        set = FavoritesOrder::shown(m_pins, sentOrDefaults(m_storage.storedFavorites()), favoritesLimit);
    }
    sets[index] = std::move(set);
    return {};
}

std::optional<Tobble> Tobbles::tobbleFor(qsizetype set, const IndexPath& path) const
{
    // An out-of-range set or row gives nullopt; set 0 here is the favorites row.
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
            // Items whose set field is 0 are skipped. The loop never breaks, so when a name
            // appears more than once, the last match in set order wins.
            if (tobble._name == name && tobble.set != 0)
                match = tobble;
        }
    }
    return match;
}

QList<Tobble> Tobbles::toneVariants(const Tobble& tobble) const
{
    // Looked up by name, so a favorites copy resolves to the catalog's item; only an original with
    // tones has variants.
    const std::optional<Tobble> original = this->tobble(tobble.name());
    if (!original || !original->tones)
        return {};
    // The favorites row at index 0 is skipped, and qMin keeps sliced within an empty list. The
    // first later set holding the original supplies its variants.
    for (const QList<Tobble>& set : m_tobbles.sliced(qMin<qsizetype>(1, m_tobbles.size())))
        if (set.contains(*original))
            return SkinTones::variants(set, *original);
    return {};
}

void Tobbles::addFavorite(const Tobble& tobble)
{
    // With no sets there is no favorites row to show, so nothing is stored either.
    if (m_tobbles.isEmpty()) {
        log().warning([&]() -> QString { return u"addFavorite: no sets loaded, " % tobble._name % u" not added"; });
        return;
    }
    const QList<Tobble> pins = m_storage.storedPins();
    const auto moveToFront = [&](const QList<Tobble>& sent) {
        return FavoritesOrder::sentFirst(sentOrDefaults(sent), tobble, pins, favoritesLimit);
    };
    const auto stored = m_storage.updateFavorites(moveToFront);
    // m_pins is refreshed before either branch shows the row, because FavoritesOrder::shown reads
    // it.
    m_pins = pins;
    if (stored) {
        showFavorites(*stored);
        return;
    }
    // When storing fails, the change is still shown, built from the row currently shown, and the
    // person is told. The storage error goes out with favoriteNotStored.
    showFavorites(moveToFront(m_tobbles.front()));
    showError(tr("Error"), tr("Your favorites could not be saved"));
    emit favoriteNotStored(tobble, stored.error());
}

std::expected<void, PreferenceError> Tobbles::pin(const Tobble& tobble)
{
    // The tobble goes to the end of the stored pins. On failure nothing in memory changes; on
    // success the row is rebuilt from the stored favorites and the new pins.
    const auto pins = m_storage.updatePins(
        [&](QList<Tobble> stored) { return FavoritesOrder::pinnedLast(std::move(stored), tobble); });
    if (!pins)
        return std::unexpected(pins.error());
    m_pins = *pins;
    showFavorites(m_storage.storedFavorites());
    return {};
}

// First among the others, then out of the pins: a reader in between sees it pinned, never gone.
std::expected<void, PreferenceError> Tobbles::unpin(const Tobble& tobble)
{
    // others is the stored pins without this tobble; sentFirst gets it where addFavorite passes
    // all the pins. If the pins update then fails, the favorites change stays stored, but m_pins
    // and the shown row are left as they were.
    const QList<Tobble> others = FavoritesOrder::unpinned(m_storage.storedPins(), tobble);
    const auto sent = m_storage.updateFavorites([&](const QList<Tobble>& stored) {
        return FavoritesOrder::sentFirst(sentOrDefaults(stored), tobble, others, favoritesLimit);
    });
    if (!sent)
        return std::unexpected(sent.error());
    const auto pins = m_storage.updatePins(
        [&](QList<Tobble> stored) { return FavoritesOrder::unpinned(std::move(stored), tobble); });
    if (!pins)
        return std::unexpected(pins.error());
    m_pins = *pins;
    showFavorites(*sent);
    return {};
}

bool Tobbles::isPinned(const QString& name) const
{
    return FavoritesOrder::holds(m_pins, name);
}

QList<Tobble> Tobbles::sentOrDefaults(const QList<Tobble>& sent) const
{
    // An empty sent list means nothing usable is stored, so the catalog's defaults stand in;
    // before set 1 loads, that is an empty list.
    return sent.isEmpty() ? m_favorites.value_or(QList<Tobble>()) : sent;
}

void Tobbles::showFavorites(const QList<Tobble>& sent)
{
    // Before any sets load there is no row to replace, and no signal is sent.
    if (m_tobbles.isEmpty())
        return;
    m_tobbles.front() = FavoritesOrder::shown(m_pins, sentOrDefaults(sent), favoritesLimit);
    emit favoritesChanged();
}

Tobbles& Tobbles::shared()
{
    return slot().get();
}

SharedSlot<Tobbles>::Scope Tobbles::install(Tobbles& catalog)
{
    return slot().install(catalog);
}

SharedSlot<Tobbles>::Scope Tobbles::renewShared()
{
    return slot().renew();
}

Tobbles& tobbles()
{
    return Tobbles::shared();
}
