#include "core/DataStore.h"

#include "core/Asset.h"
#include "core/KnownFavorites.h"
#include "core/Logger.h"
#include "core/MemoryController.h"
#include "core/PrintableText.h"
#include "core/SkinTones.h"
#include "core/SqlitePreferenceStore.h"
#include "core/ZibbitConfig.h"
#include "platform/Platform.h"
#include "platform/ReviewPrompt.h"
#include "platform/SharedSlot.h"

#include <QDateTime>

#include <string>
#include <string_view>

namespace {

const QString activeTabKey = QStringLiteral("activeTab");
const QString favoritesKey = QStringLiteral("app-favorites");
// Pinned favorites are kept apart, so a store without them still reads as it always did.
const QString pinsKey = QStringLiteral("app-favorites-pinned");
const QString reduceInstallSizeKey = QStringLiteral("reduceInstallSize");
const QString skinToneKey = QStringLiteral("skinTone");
constexpr qint64 reviewWorthyActionsBeforePrompt = 3;

// The files come first, so they outlive the data store built over them.
struct UserStores
{
    SqlitePreferenceStore standard {SqlitePreferenceStore::standardPath()};
    SqlitePreferenceStore suite {SqlitePreferenceStore::suitePath(QLatin1StringView(DataStore::suiteName))};
};

class UserDataStore : private UserStores, public DataStore
{
public:
    UserDataStore()
        : DataStore(standard, suite, nullptr, QString::fromLatin1(ZibbitConfig::buildVersion))
    {
    }
};

SharedSlot<DataStore>& slot()
{
    static SharedSlot<DataStore> shared([] { return std::make_unique<UserDataStore>(); });
    return shared;
}

// The same bytes always decode to the same list, whichever store they come from, so one list
// remembered for the process serves every data store.
KnownFavorites& knownFavorites()
{
    static KnownFavorites known;
    return known;
}

// What was read of a stored value: the favorites kept, and whether all of it was read. A value that
// was not is kept aside before a write replaces it.
struct ReadFavorites
{
    QList<Tobble> favorites;
    bool whole = true;
};

// A stored name becomes file names and addresses just as a catalog name does.
bool isDroppedName(const Tobble& tobble)
{
    if (Asset::isPlainName(tobble._name))
        return false;
    log().error([&]() -> QString {
        return u"favorites: dropped \"" % PrintableText::escaped(tobble._name) % u"\": not a plain file name";
    });
    return true;
}

// Favorites that cannot be read read as none: the failure is logged and the screens and the catalog
// go on with what could be read; entries that do not decode are dropped one by one.
ReadFavorites readFavorites(const std::optional<PreferenceValue>& stored)
{
    if (!stored || !std::holds_alternative<QByteArray>(*stored)) {
        log().warning([] { return QStringLiteral("favorites not found to get"); }, "favorites");
        return {{}, !stored};
    }
    const auto& bytes = std::get<QByteArray>(*stored);
    auto decoded = [&]() -> std::expected<DataStore::DecodedFavorites, PreferenceError> {
        if (auto favorites = knownFavorites().find(bytes))
            return DataStore::DecodedFavorites {std::move(*favorites), {}};
        return DataStore::decodedFavorites(bytes);
    }();
    if (decoded && decoded->dropped.isEmpty())
        knownFavorites().remember(bytes, decoded->favorites);
    if (!decoded) {
        log().error([&] { return decoded.error().message; }, "favorites");
        return {{}, false};
    }
    for (const QString& dropped : decoded->dropped)
        log().error([&]() -> QString { return u"favorites: dropped " % dropped; });
    const auto names = decoded->favorites.removeIf(isDroppedName);
    return {decoded->favorites, decoded->dropped.isEmpty() && names == 0};
}

// The entry's place in the list and its name, when it has one, for the log.
QString entryName(const nlohmann::ordered_json& entry, qsizetype index)
{
    const QString place = u"entry " % QString::number(index);
    const auto name = entry.is_object() ? entry.find("_name") : entry.end();
    if (name == entry.end() || !name->is_string())
        return place;
    return place % u" \"" % PrintableText::escaped(QString::fromStdString(name->get<std::string>())) % u'"';
}

// A string as nlohmann's dump writes it: quotes, backslashes and control characters escaped,
// everything else as the UTF-8 it is.
void appendJsonString(std::string& text, const QString& value)
{
    static constexpr std::string_view hex = "0123456789abcdef";
    text += '"';
    for (const char c : value.toStdString()) {
        switch (c) {
        case '"':
            text += "\\\"";
            break;
        case '\\':
            text += "\\\\";
            break;
        case '\b':
            text += "\\b";
            break;
        case '\f':
            text += "\\f";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            if (const auto byte = static_cast<unsigned char>(c); byte < 0x20)
                ((text += "\\u00") += hex[byte >> 4]) += hex[byte & 0xf];
            else
                text += c;
        }
    }
    text += '"';
}

// The text nlohmann's dump gives for the list of Tobble's coded form, written straight away: the
// list is written at every send, and building the document first cost most of that write.
QByteArray encodedFavorites(const QList<Tobble>& favorites)
{
    std::string text = "[";
    for (const Tobble& tobble : favorites) {
        if (text.size() > 1)
            text += ',';
        text += R"({"_name":)";
        appendJsonString(text, tobble._name);
        text += R"(,"localizedDescription":)";
        appendJsonString(text, tobble.localizedDescription);
        (text += R"(,"set":)") += std::to_string(tobble.set);
        (text += R"(,"row":)") += std::to_string(tobble.row);
        (text += R"(,"tones":)") += tobble.tones ? "true}" : "false}";
    }
    text += ']';
    return QByteArray::fromStdString(text);
}

} // namespace

DataStore::DataStore(
    PreferenceStore& standard, PreferenceStore& suite, ReviewPrompt* reviewPrompt, std::optional<QString> buildVersion)
    : reviewWorthyActionCount {QStringLiteral("reviewWorthyActionCount"), 0, &standard}
    , lastReviewRequestAppVersion {QStringLiteral("lastReviewRequestAppVersion"), std::nullopt, &standard}
    , latestVersionUpdateNotified {QStringLiteral("latestVersionUpdateNotified"), std::nullopt, &standard}
    , gridCellSize {QStringLiteral("gridCellSize"), defaultGridCellSize, &standard}
    , reduceMotion {QStringLiteral("reduceMotion"), std::nullopt, &standard}
    , pasteAfterPicking {QStringLiteral("pasteAfterPicking"), false, &standard}
    , windowGeometry {QStringLiteral("windowGeometry"), std::nullopt, &standard}
    , m_standard(standard)
    , m_suite(suite)
    , m_reviewPrompt(reviewPrompt)
    , m_buildVersion(std::move(buildVersion))
{
}

std::expected<void, PreferenceError> DataStore::opened() const
{
    if (auto standard = m_standard.opened(); !standard)
        return standard;
    return m_suite.opened();
}

qint64 DataStore::previousTab() const
{
    const auto stored = m_standard.value(activeTabKey);
    if (!stored)
        return 1;
    // Any stored value counts, read as an integer the way the platform's defaults read one.
    if (const auto* number = std::get_if<qint64>(&*stored))
        return *number;
    if (const auto* flag = std::get_if<bool>(&*stored))
        return *flag ? 1 : 0;
    if (const auto* text = std::get_if<QString>(&*stored))
        return text->trimmed().toLongLong();
    return 0;
}

std::expected<DataStore::DecodedFavorites, PreferenceError> DataStore::decodedFavorites(const QByteArray& data)
{
    nlohmann::ordered_json list;
    // nlohmann reports a parse error only by throwing; it becomes an error value here.
    try {
        list = nlohmann::ordered_json::parse(data.toStdString());
    } catch (const nlohmann::json::exception& failure) {
        return std::unexpected(PreferenceError {PreferenceError::Code::malformed, QString::fromUtf8(failure.what())});
    }
    if (!list.is_array()) {
        return std::unexpected(PreferenceError {
            PreferenceError::Code::malformed, u"not a list but " % QString::fromUtf8(list.type_name())});
    }
    DecodedFavorites decoded;
    for (const auto& entry : list) {
        // Tobble's from_json throws on a missing key or a wrong type, as nlohmann's callback
        // signature leaves it no other way; this catch is where that becomes an error value.
        try {
            decoded.favorites.append(entry.get<Tobble>());
        } catch (const nlohmann::json::exception& failure) {
            decoded.dropped.append(entryName(entry, decoded.favorites.size() + decoded.dropped.size()) % u": "
                % QString::fromUtf8(failure.what()));
        }
    }
    return decoded;
}

QList<Tobble> DataStore::favorites() const
{
    return readFavorites(m_standard.value(favoritesKey)).favorites;
}

void DataStore::setFavorites(const QList<Tobble>& favorites)
{
    [[maybe_unused]] const auto stored = updateFavorites([&](const QList<Tobble>&) { return favorites; }); // logged
}

std::expected<QList<Tobble>, PreferenceError> DataStore::updateFavorites(const Change& change)
{
    return updateList(favoritesKey, change);
}

// No pins is the usual case, not a missing value worth a log line.
QList<Tobble> DataStore::storedPins() const
{
    const auto stored = m_standard.value(pinsKey);
    return stored ? readFavorites(stored).favorites : QList<Tobble>();
}

std::expected<QList<Tobble>, PreferenceError> DataStore::updatePins(const Change& change)
{
    return updateList(pinsKey, change);
}

// Both lists are written alike: one read-modify-write transaction, after keeping aside a stored value
// that could not be read whole.
std::expected<QList<Tobble>, PreferenceError> DataStore::updateList(const QString& key, const Change& change)
{
    std::optional<PreferenceValue> keptAside;
    for (;;) {
        QList<Tobble> changed;
        std::optional<PreferenceValue> notKept; // a value not read whole, which the write would lose
        const auto stored = m_standard.update(key, [&](const std::optional<PreferenceValue>& value) {
            notKept.reset();
            const ReadFavorites read = readFavorites(value);
            if (!read.whole && value != keptAside) {
                notKept = value;
                return std::optional<PreferenceValue>();
            }
            changed = change(read.favorites);
            return std::optional<PreferenceValue>(encodedFavorites(changed));
        });
        if (!stored)
            return std::unexpected(stored.error());
        if (!notKept) {
            if (*stored && std::holds_alternative<QByteArray>(**stored))
                knownFavorites().remember(std::get<QByteArray>(**stored), changed);
            return changed;
        }
        if (const auto kept = keepAside(key, *notKept); !kept)
            return std::unexpected(kept.error());
        keptAside = notKept;
    }
}

// Under a key of its own beside the list's, with the time it was moved.
std::expected<void, PreferenceError> DataStore::keepAside(const QString& listKey, const PreferenceValue& stored)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString key = listKey % u".aside-" % stamp;
    for (int n = 2; m_standard.value(key); ++n)
        key = listKey % u".aside-" % stamp % u'-' % QString::number(n);
    if (!m_standard.setValue(key, stored)) {
        return std::unexpected(PreferenceError {PreferenceError::Code::failed,
            QStringLiteral("the stored favorites could not be read whole nor kept aside")});
    }
    log().error([&]() -> QString {
        return u"favorites: the stored list could not be read whole; kept it under \"" % key % u"\" before writing";
    });
    return {};
}

bool DataStore::reduceInstallSize() const
{
    const auto stored = m_suite.value(reduceInstallSizeKey);
    // On unless a stored choice says off.
    const bool reduce = !stored || !std::holds_alternative<bool>(*stored) || std::get<bool>(*stored);
    MemoryController::followReduceInstallSize(reduce);
    return reduce;
}

void DataStore::setReduceInstallSize(bool reduce)
{
    m_suite.setValue(reduceInstallSizeKey, reduce);
    MemoryController::followReduceInstallSize(reduce);
}

// A stored value that names no option (another type, out of range) reads as "all".
int DataStore::skinTone() const
{
    const auto stored = m_standard.value(skinToneKey);
    const auto* option = stored ? std::get_if<qint64>(&*stored) : nullptr;
    return option && SkinTones::isOption(*option) ? int(*option) : SkinTones::all;
}

void DataStore::setSkinTone(int option)
{
    m_standard.setValue(skinToneKey, qint64 {option});
}

void DataStore::recordReviewWorthyAction()
{
    reviewWorthyActionCount.set(reviewWorthyActionCount.get() + 1);
    if (reviewWorthyActionCount.get() < reviewWorthyActionsBeforePrompt)
        return;
    if (!m_buildVersion)
        return;
    const std::optional<QString> lastVersion = lastReviewRequestAppVersion.get();
    if (!lastVersion || *lastVersion != *m_buildVersion) {
        (m_reviewPrompt != nullptr ? *m_reviewPrompt : Platform::reviewPrompt()).requestReview();
        reviewWorthyActionCount.set(0);
        lastReviewRequestAppVersion.set(m_buildVersion);
    }
}

DataStore& DataStore::shared()
{
    return slot().get();
}

SharedSlot<DataStore>::Scope DataStore::install(DataStore& store)
{
    return slot().install(store);
}
