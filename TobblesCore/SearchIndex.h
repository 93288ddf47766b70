#pragma once

#include "core/SearchSynonyms.h"
#include "core/SearchTexts.h"
#include "core/Tobble.h"

#include <QList>

#include <cstdint>
#include <vector>

// Every tobble of the catalog's sets (the favorites are among them) by the words of its search
// texts, built once; a query answers from it without reading the tobbles again. Each word of a query
// must match a word of the tobble: whole, as its start, or one typo away, in that order of rank;
// within a rank, a match in the description counts most, then the name, the set and a synonym.
class SearchIndex
{
public:
    SearchIndex() = default;
    // sets as the catalog holds them, set 0 being the favorites.
    SearchIndex(const QList<QList<Tobble>>& sets, const SearchSynonyms& synonyms);

    // The tobbles that match, best first, then in the catalog's order; toned designs in the skin
    // tone option alone, as the grids show them. Empty for a query without words.
    QList<Tobble> find(const QString& query, int tone) const;
    qsizetype size() const { return m_tobbles.size(); }

private:
    enum class Match : std::uint8_t { none, typo, prefix, whole };
    struct Posting
    {
        std::uint32_t tobble;
        SearchTexts::Field field;
    };
    struct Term
    {
        QString word;
        std::vector<Posting> postings;
    };
    struct Hit
    {
        Match match = Match::none;
        int score = 0;
    };

    void add(std::uint32_t tobble, const SearchTexts::Text& text);
    void addSynonyms(const SearchSynonyms& synonyms);
    void sortTerms();
    void match(const QString& word, std::vector<Hit>& hits) const;
    void collect(const Term& term, Match match, std::vector<Hit>& hits) const;
    bool shows(std::uint32_t tobble, int tone) const;

    QList<Tobble> m_tobbles;
    std::vector<std::int8_t> m_tones; // each tobble's SkinTones option; -1 for a design without tones
    std::vector<Term> m_terms; // by word, once each
    std::vector<std::vector<std::uint32_t>> m_termsByLength; // indexes into m_terms
};
