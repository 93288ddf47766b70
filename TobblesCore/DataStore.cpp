#include "core/DataStore.h"

#include "core/Asset.h"
#include "core/Logger.h"
#include "core/MemoryController.h"
#include "core/PrintableText.h"
#include "core/SqlitePreferenceStore.h"
#include "core/ZibbitConfig.h"
#include "platform/Platform.h"
#include "platform/ReviewPrompt.h"
#include "platform/SharedSlot.h"

namespace {

const QString activeTabKey = QStringLiteral("activeTab");
const QString favoritesKey = QStringLiteral("app-favorites");
const QString reduceInstallSizeKey = QStringLiteral("reduceInstallSize");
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

// Unreadable favorites read as none: the failure is logged and the screens and the catalog go on
// with an empty list, which the next write replaces.
QList<Tobble> readFavorites(const std::optional<PreferenceValue>& stored)
{
    if (!stored || !std::holds_alternative<QByteArray>(*stored)) {
        log().warning([] { return QStringLiteral("favorites not found to get"); }, "favorites");
        return {};
    }
    auto favorites = DataStore::decodedFavorites(std::get<QByteArray>(*stored));
    if (!favorites) {
        log().error([&] { return favorites.error().message; }, "favorites");
        return {};
    }
    // A stored name becomes file names and addresses just as a catalog name does.
    favorites->removeIf([](const Tobble& tobble) {
        if (Asset::isPlainName(tobble._name))
            return false;
        log().error([&]() -> QString {
            return u"favorites: dropped \"" % PrintableText::escaped(tobble._name) % u"\": not a plain file name";
        });
        return true;
    });
    return *favorites;
}

// Names that are not valid UTF-8 cannot be encoded; the stored list then stays as it was.
std::expected<QByteArray, PreferenceError> encodedFavorites(const QList<Tobble>& favorites)
{
    // nlohmann reports a failure only by throwing; it becomes an error value here.
    try {
        return QByteArray::fromStdString(nlohmann::ordered_json(favorites).dump());
    } catch (const nlohmann::json::exception& failure) {
        log().error([&] { return std::string(failure.what()); }, "favorites");
        return std::unexpected(PreferenceError {PreferenceError::Code::failed, QString::fromUtf8(failure.what())});
    }
}

} // namespace

DataStore::DataStore(
    PreferenceStore& standard, PreferenceStore& suite, ReviewPrompt* reviewPrompt, std::optional<QString> buildVersion)
    : reviewWorthyActionCount {QStringLiteral("reviewWorthyActionCount"), 0, &standard}
    , lastReviewRequestAppVersion {QStringLiteral("lastReviewRequestAppVersion"), std::nullopt, &standard}
    , latestVersionUpdateNotified {QStringLiteral("latestVersionUpdateNotified"), std::nullopt, &standard}
    , m_standard(standard)
    , m_suite(suite)
    , m_reviewPrompt(reviewPrompt)
    , m_buildVersion(std::move(buildVersion))
{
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

std::expected<QList<Tobble>, PreferenceError> DataStore::decodedFavorites(const QByteArray& data)
{
    // Tobble's from_json throws on a missing key or a wrong type, as nlohmann's callback signature
    // leaves it no other way; this catch is where that becomes an error value.
    try {
        return nlohmann::ordered_json::parse(data.toStdString()).get<QList<Tobble>>();
    } catch (const nlohmann::json::exception& failure) {
        return std::unexpected(PreferenceError {PreferenceError::Code::malformed, QString::fromUtf8(failure.what())});
    }
}

QList<Tobble> DataStore::favorites() const
{
    return readFavorites(m_standard.value(favoritesKey));
}

void DataStore::setFavorites(const QList<Tobble>& favorites)
{
    if (const auto encoded = encodedFavorites(favorites))
        m_standard.setValue(favoritesKey, *encoded);
}

std::expected<QList<Tobble>, PreferenceError> DataStore::updateFavorites(const Change& change)
{
    QList<Tobble> changed;
    std::expected<void, PreferenceError> encoding;
    const auto stored = m_standard.update(favoritesKey, [&](const std::optional<PreferenceValue>& value) {
        changed = change(readFavorites(value));
        const auto encoded = encodedFavorites(changed);
        if (!encoded)
            encoding = std::unexpected(encoded.error());
        return encoded ? std::optional<PreferenceValue>(*encoded) : std::nullopt;
    });
    if (!stored)
        return std::unexpected(stored.error());
    if (!encoding)
        return std::unexpected(encoding.error());
    return changed;
}

bool DataStore::reduceInstallSize() const
{
    const auto stored = m_suite.value(reduceInstallSizeKey);
    const bool reduce = !(stored && std::holds_alternative<bool>(*stored) && !std::get<bool>(*stored));
    MemoryController::followReduceInstallSize(reduce);
    return reduce;
}

void DataStore::setReduceInstallSize(bool reduce)
{
    m_suite.setValue(reduceInstallSizeKey, reduce);
    MemoryController::followReduceInstallSize(reduce);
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
