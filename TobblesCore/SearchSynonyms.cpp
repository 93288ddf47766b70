/*
 * Loads the synonym table from a JSON object of word to word lists and looks up the synonyms of a
 * catalog word. Keys and synonyms pass through SearchWords::split, so they compare as catalog
 * words do. of() matches a table key that equals the word or, from four letters on, starts it.
 */
#include "core/SearchSynonyms.h"

#include "core/Bundle.h"
#include "core/SearchWords.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace {

// Stems shorter than this take only whole words, so "co" does not lend its synonyms to "cool".
constexpr qsizetype shortestStem = 4;

std::expected<QHash<QString, QStringList>, CatalogError> tableFrom(const QByteArray& bytes, const QString& path)
{
    // Parsing without exceptions gives a discarded value for bad JSON, which the is_object check
    // rejects like any non-object.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const auto malformed
        = std::unexpected(CatalogError {CatalogError::Code::malformed, path % u" is no object of word lists"});
    if (!json.is_object())
        return malformed;
    QHash<QString, QStringList> table;
    for (const auto& [word, synonyms] : json.items()) {
        if (!synonyms.is_array())
            return malformed;
        QStringList folded;
        for (const auto& synonym : synonyms) {
            if (!synonym.is_string())
                return malformed;
            // A synonym of several words adds each word on its own: "laugh out loud" gives three
            // synonyms.
            folded += SearchWords::split(QString::fromStdString(synonym.get<std::string>()));
        }
        // Every word of a key gets the whole list, added to what earlier keys gave it: "happy
        // face": ["smile"] lends "smile" to both "happy" and "face".
        for (const QString& key : SearchWords::split(QString::fromStdString(word)))
            table[key] += folded;
    }
    return table;
}

} // namespace

SearchSynonyms::SearchSynonyms(QHash<QString, QStringList> table)
    : m_table(std::move(table))
{
}

std::expected<SearchSynonyms, CatalogError> SearchSynonyms::load()
{
    // An empty path is taken to mean the file is missing from the bundle.
    const QString path = Bundle::path(QLatin1StringView(fileName), QStringLiteral("json"));
    if (path.isEmpty())
        return std::unexpected(CatalogError {CatalogError::Code::missing,
            u"there is no " % QLatin1StringView(fileName) % u".json in the bundle folder " % Bundle::root()});
    return read(path);
}

std::expected<SearchSynonyms, CatalogError> SearchSynonyms::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(CatalogError {CatalogError::Code::unreadable, path % u": " % file.errorString()});
    const auto table = tableFrom(file.readAll(), path);
    if (!table)
        return std::unexpected(table.error());
    return SearchSynonyms(*table);
}

QStringList SearchSynonyms::of(const QString& word) const
{
    QStringList synonyms;
    for (auto entry = m_table.cbegin(); entry != m_table.cend(); ++entry) {
        // The key "laugh" (5 letters) matches "laughing" as a stem, while "co" (2) matches only
        // "co" itself. Lists from several keys are concatenated in hash order and may repeat.
        const bool stem = entry.key().size() >= shortestStem && word.startsWith(entry.key());
        if (word == entry.key() || stem)
            synonyms += entry.value();
    }
    return synonyms;
}
