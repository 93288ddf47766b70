/*
 * Builds a word index over the catalog's tobbles and ranks them for a query. The constructor
 * appends the tobbles of sets 1 onward and records each one's tone. It adds one term for each word
 * of each search text, then adds synonym terms. sortTerms() merges equal words and groups term
 * indexes by word length. find() has match() mark, for each query word, every tobble's best match,
 * using a prefix range in the sorted terms and a one-edit scan of nearby lengths. It keeps the
 * tobbles that every word matched, ranked by their weakest match and then by summed weight.
 */
#include "core/SearchIndex.h"

#include "core/SearchWords.h"
#include "core/SkinTones.h"

#include <QHash>

#include <algorithm>

namespace {

// Words shorter than this are too short for a typo to say anything.
constexpr qsizetype shortestTypo = 3;

// Field runs from synonym (0) to description (3), so weights run from 1 to 4 and a score of 0 is
// left to mean no hit.
int weight(SearchTexts::Field field)
{
    return int(field) + 1;
}

} // namespace

SearchIndex::SearchIndex(const QList<QList<Tobble>>& sets, const SearchSynonyms& synonyms)
{
    // Set 0 holds the favorites, whose tobbles are among the other sets, so it is skipped.
    for (qsizetype set = 1; set < sets.size(); ++set) {
        for (const Tobble& tobble : sets[set]) {
            // The index is the tobble's position in m_tobbles, m_tones and the hit vectors, which
            // are all appended in step.
            const auto index = std::uint32_t(m_tobbles.size());
            m_tobbles.append(tobble);
            m_tones.push_back(std::int8_t(SkinTones::toneOf(tobble).value_or(-1)));
            for (const SearchTexts::Text& text : SearchTexts::of(tobble))
                add(index, text);
        }
    }
    addSynonyms(synonyms);
    sortTerms();
}

void SearchIndex::add(std::uint32_t tobble, const SearchTexts::Text& text)
{
    // Each word becomes its own one-posting term; sortTerms() merges the repeats later.
    for (const QString& word : SearchWords::split(text.text))
        m_terms.push_back({word, {{tobble, text.field}}});
}

void SearchIndex::addSynonyms(const SearchSynonyms& synonyms)
{
    if (synonyms.isEmpty())
        return;
    QHash<QString, QStringList> known;
    // Only the catalog's own terms are given synonyms, not the ones pushed in this loop, so
    // synonyms never chain. The cache keeps each distinct word to one call of of(), which scans
    // the whole table.
    const std::size_t catalogTerms = m_terms.size();
    for (std::size_t index = 0; index < catalogTerms; ++index) {
        // The word and tobble are copied out because push_back below may reallocate m_terms;
        // front() is safe since every term has exactly one posting before merging.
        const QString word = m_terms[index].word;
        const auto found = known.constFind(word);
        const QStringList others = found != known.cend() ? *found : *known.insert(word, synonyms.of(word));
        const std::uint32_t tobble = m_terms[index].postings.front().tobble;
        for (const QString& other : others)
            m_terms.push_back({other, {{tobble, SearchTexts::Field::synonym}}});
    }
}

// Merges the postings of equal words, so that each word is one term.
void SearchIndex::sortTerms()
{
    // The sort is stable, so equal words keep their insertion order: merged postings follow
    // catalog order, with synonym postings after the catalog's. A tobble may appear more than once
    // in a term, and collect() keeps its best.
    std::stable_sort(m_terms.begin(), m_terms.end(), [](const Term& a, const Term& b) { return a.word < b.word; });
    std::vector<Term> merged;
    for (Term& term : m_terms) {
        if (!merged.empty() && merged.back().word == term.word)
            merged.back().postings.push_back(term.postings.front());
        else
            merged.push_back(std::move(term));
    }
    m_terms = std::move(merged);
    // The buckets are sized on demand by word length in UTF-16 units; "cat" and "dog" both land in
    // bucket 3.
    for (std::uint32_t index = 0; index < m_terms.size(); ++index) {
        const auto length = std::size_t(m_terms[index].word.size());
        if (m_termsByLength.size() <= length)
            m_termsByLength.resize(length + 1);
        m_termsByLength[length].push_back(index);
    }
}

// A tobble's hit is replaced only by a stronger match, or by the same match in a heavier field, so
// each query word leaves its best match per tobble.
void SearchIndex::collect(const Term& term, Match match, std::vector<Hit>& hits) const
{
    for (const Posting& posting : term.postings) {
        Hit& hit = hits[posting.tobble];
        const int score = weight(posting.field);
        if (match > hit.match || (match == hit.match && score > hit.score))
            hit = {match, score};
    }
}

void SearchIndex::match(const QString& word, std::vector<Hit>& hits) const
{
    // In sorted order, every term that starts with the word follows the first term not less than
    // it. "hea" matches "hea" whole and "heart" as a prefix.
    auto term = std::lower_bound(
        m_terms.begin(), m_terms.end(), word, [](const Term& term, const QString& w) { return term.word < w; });
    for (; term != m_terms.end() && term->word.startsWith(word); ++term)
        collect(*term, term->word.size() == word.size() ? Match::whole : Match::prefix, hits);
    if (word.size() < shortestTypo)
        return;
    // This scans the buckets of length n-1 to n+1; "hert" (4) scans 3, 4 and 5 and finds "heart"
    // one insert away. Identical words fail oneEditApart and were already counted as whole.
    // Buckets past the longest term do not exist, hence the break.
    for (auto length = std::size_t(word.size() - 1); length <= std::size_t(word.size() + 1); ++length) {
        if (length >= m_termsByLength.size())
            break;
        for (const std::uint32_t index : m_termsByLength[length]) {
            if (SearchWords::oneEditApart(m_terms[index].word, word))
                collect(m_terms[index], Match::typo, hits);
        }
    }
}

bool SearchIndex::shows(std::uint32_t tobble, int tone) const
{
    // With the "all" option every tobble shows, and untoned tobbles (-1) show under any option;
    // otherwise the tones must be equal.
    return tone == SkinTones::all || m_tones[tobble] < 0 || m_tones[tobble] == tone;
}

QList<Tobble> SearchIndex::find(const QString& query, int tone) const
{
    // total starts at whole, the strongest match, so std::min keeps the weakest across words. A
    // word with no hit drives the total to none and drops the tobble, while scores add up. For
    // "red heart", a whole match on both words in a description totals whole and 8.
    const QStringList words = SearchWords::split(query);
    if (words.isEmpty())
        return {};
    // Per tobble: the weakest of its words' matches, and the sum of their fields' weights.
    std::vector<Hit> total(m_tobbles.size(), Hit {Match::whole, 0});
    std::vector<Hit> hits(m_tobbles.size());
    for (const QString& word : words) {
        std::fill(hits.begin(), hits.end(), Hit {});
        match(word, hits);
        for (std::size_t tobble = 0; tobble < hits.size(); ++tobble)
            total[tobble]
                = {std::min(total[tobble].match, hits[tobble].match), total[tobble].score + hits[tobble].score};
    }
    std::vector<std::uint32_t> found;
    for (std::uint32_t tobble = 0; tobble < total.size(); ++tobble) {
        if (total[tobble].match != Match::none && shows(tobble, tone))
            found.push_back(tobble);
    }
    // Sorting compares the match first and the score second, in descending order; being stable, it
    // keeps catalog order among equal pairs.
    std::stable_sort(found.begin(), found.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::pair(total[a].match, total[a].score) > std::pair(total[b].match, total[b].score);
    });
    QList<Tobble> ranked;
    ranked.reserve(qsizetype(found.size()));
    for (const std::uint32_t tobble : found)
        ranked.append(m_tobbles[tobble]);
    return ranked;
}
