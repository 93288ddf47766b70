// Search over a generated catalog of 10,000 tobbles: building the index once, then queries of each
// kind (a whole word, a one-letter prefix, a typo, two words, a synonym), next to the floor: one
// case-insensitive pass over every description, the least a search without an index does.
#include "core/SearchIndex.h"
#include "core/SkinTones.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int tobbleCount = 10'000;
constexpr int setCount = 10;

// Words of two to four syllables: about 3,000 distinct ones, as a large catalog's descriptions have.
QString word(std::mt19937& random)
{
    static constexpr std::array syllables {
        "ba", "ko", "mi", "ru", "te", "lo", "sa", "ne", "fi", "do", "ga", "pu", "ve", "zo", "li", "ma", "ta", "no"};
    std::uniform_int_distribution<std::size_t> syllable(0, syllables.size() - 1);
    std::uniform_int_distribution<int> length(2, 4);
    QString text;
    for (int i = length(random); i > 0; --i)
        text += QLatin1StringView(syllables.at(syllable(random)));
    return text;
}

QList<QList<Tobble>> catalog()
{
    std::mt19937 random(7); // the same catalog every run
    QList<QList<Tobble>> sets(setCount + 1);
    for (int index = 0; index < tobbleCount; ++index) {
        const int set = 1 + index % setCount;
        QStringList description;
        for (int i = 0; i < 4; ++i)
            description.append(word(random));
        const QString name = u"set" % QString::number(set) % u'-' % word(random) % u'-' % QString::number(index);
        sets[set].append({name, description.join(u' '), set + 1, qint64(sets[set].size()), false});
    }
    sets[3][5].localizedDescription = u"Laughing fox"_qs; // what the synonym and typo queries find
    return sets;
}

const QList<QList<Tobble>>& sets()
{
    static const QList<QList<Tobble>> generated = catalog();
    return generated;
}

const SearchSynonyms synonyms {{{u"laugh"_qs, {u"lol"_qs, u"haha"_qs}}}};

void buildIndex(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(SearchIndex(sets(), synonyms).size());
}

void query(benchmark::State& state, const QString& text)
{
    const SearchIndex index(sets(), synonyms);
    state.counters["found"] = double(index.find(text, SkinTones::all).size());
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(index.find(text, SkinTones::all));
}

void scanFloor(benchmark::State& state)
{
    const QString text = u"kobate"_qs;
    for ([[maybe_unused]] auto _ : state) {
        int found = 0;
        for (qsizetype set = 1; set < sets().size(); ++set) {
            for (const Tobble& tobble : sets()[set])
                found += tobble.localizedDescription.contains(text, Qt::CaseInsensitive) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(buildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(query, whole_word, u"kobate"_qs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(query, one_letter_prefix, u"k"_qs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(query, typo, u"laugihng"_qs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(query, two_words, u"ko ba"_qs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(query, synonym, u"lol"_qs)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
