#pragma once

#include "core/CatalogError.h"

#include <QHash>
#include <QStringList>

#include <expected>

// The words people type for a word of the catalog ("laugh": "lol", "haha"), as the content
// generator writes them beside the catalog: a JSON object of word to list of words.
class SearchSynonyms
{
public:
    static constexpr auto fileName = "plist/tobbles-synonyms";

    SearchSynonyms() = default;
    explicit SearchSynonyms(QHash<QString, QStringList> table);

    // The table in the bundle.
    static std::expected<SearchSynonyms, CatalogError> load();
    static std::expected<SearchSynonyms, CatalogError> read(const QString& path);

    // The synonyms of a catalog word: those of each word of the table that it is or starts with
    // ("laughing" takes those of "laugh"), folded as search compares them.
    QStringList of(const QString& word) const;
    bool isEmpty() const { return m_table.isEmpty(); }

private:
    QHash<QString, QStringList> m_table;
};
