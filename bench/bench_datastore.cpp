// Favorites persistence: the list of 99 tobbles written (encode + commit) and read (select +
// decode) through the data store, next to a bare SQLite upsert of the same bytes (the floor), and
// the write's ratio to the floor.
#include "core/DataStore.h"
#include "core/SqlitePreferenceStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Ninety-nine entries, the catalog's favoritesLimit, each name carrying its index so that all of
// them are distinct.
QList<Tobble> favorites()
{
    QList<Tobble> list;
    for (qint64 i = 0; i < 99; ++i)
        list.append({QStringLiteral("whoa-mind-blown-%1").arg(i), QStringLiteral("Mind blown, again"), 5, i, true});
    return list;
}

// Members are built in declaration order: the temporary folder exists before the store opens its
// file there, and the store exists before data refers to it. The folder and its file go when the
// fixture does.
struct Fixture
{
    QTemporaryDir dir;
    SqlitePreferenceStore store {dir.filePath(QStringLiteral("bench.sqlite"))};
    DataStore data {store, store, nullptr, std::nullopt};
};

void writeFavorites(benchmark::State& state)
{
    Fixture fixture;
    const QList<Tobble> list = favorites();
    // The list is built once outside the loop, so only encoding and committing are timed.
    for ([[maybe_unused]] auto _ : state)
        fixture.data.setFavorites(list);
}

void readFavorites(benchmark::State& state)
{
    Fixture fixture;
    // Stored once before timing so that every read finds the full list; DoNotOptimize keeps each
    // result from being discarded.
    fixture.data.setFavorites(favorites());
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(fixture.data.favorites());
}

void plainSqliteUpsert(benchmark::State& state)
{
    QTemporaryDir dir;
    sqlite3* db = nullptr;
    sqlite3_open(qPrintable(dir.filePath(QStringLiteral("floor.sqlite"))), &db);
    // WAL journaling with synchronous NORMAL and a one-row key-value table make up the floor.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE t(k TEXT PRIMARY KEY, v)",
        nullptr, nullptr, nullptr);
    const std::string bytes = nlohmann::ordered_json(favorites()).dump();
    for ([[maybe_unused]] auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        // Preparing and finalizing inside every iteration puts statement setup into the floor's
        // cost. The ON CONFLICT clause replaces the single row instead of adding one.
        sqlite3_prepare_v2(db, "INSERT INTO t VALUES('app-favorites', ?1) ON CONFLICT(k) DO UPDATE SET v = excluded.v",
            -1, &statement, nullptr);
        // SQLITE_STATIC is enough because bytes outlives every statement bound to it.
        sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

// The console's lines, and then the write against the floor from the same run's medians (or the
// single runs, without repetitions).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // An empty aggregate name marks a run without repetitions. With repetitions only the
            // median is kept, so the mean and stddev rows never overwrite it.
            if (run.aggregate_name.empty() || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto write = m_times.find("writeFavorites");
        const auto floor = m_times.find("plainSqliteUpsert");
        // Printed only when both benchmarks ran and the floor is above zero. For example, a 50 µs
        // write against a 10 µs upsert prints 5.0x.
        if (write != m_times.end() && floor != m_times.end() && floor->second > 0)
            std::printf("favorites write / bare upsert: %.1fx (goal at most 5x)\n", write->second / floor->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

BENCHMARK(writeFavorites)->Unit(benchmark::kMicrosecond);
BENCHMARK(readFavorites)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainSqliteUpsert)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
