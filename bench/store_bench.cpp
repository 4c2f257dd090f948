// The store's cost over SQLite's own: a screen's typical write burst (a shelf
// starting to make goods and the sale bookkeeping of the unit before it:
// five ints and three texts) and its flush, against raw SQLite inserting the
// same rows into the same table in one transaction, with the same journal
// settings, through one prepared statement. Prints the ratio.
//
//   store_bench [--benchmark_filter=...]
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TimesReporter.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"

namespace {

struct Row {
    const char* key;
    const char* kind;
    std::string text;
    int number;
};

// Each burst writes new values, as play does.
std::vector<Row> burstOf(int round) {
    return {{"goods3Mode", "text", "making", 0},
            {"goods3No", "text", std::to_string(round % 40 + 1), 0},
            {"goods3ListNum", "int", "", 2},
            {"goods3Num", "int", "", 3},
            {"goods3StartToMakeTime", "int", "", 1'800'000'000 + round},
            {"goods3SoldNum", "int", "", 0},
            {"character_2_sales", "int", "", round * 120},
            {"goods_2_7_sales", "text", std::to_string(round), 0}};
}

// Bursts made beforehand, so the loops time only the writing.
const std::vector<Row>& burst(int round) {
    static const std::vector<std::vector<Row>> bursts = [] {
        std::vector<std::vector<Row>> all;
        for (int i = 0; i < 1024; ++i) all.push_back(burstOf(i));
        return all;
    }();
    return bursts[static_cast<std::size_t>(round) % bursts.size()];
}

// A folder of this run's own, ending in "/".
const std::string& folder() {
    static const std::string dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glintvale-store-bench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data())) + "/";
    }();
    return dir;
}

void BM_StoreBurstAndFlush(benchmark::State& state) {
    gv::setLogEcho(false);
    gv::KeyValueStore store;
    store.open(folder() + "store.sqlite");
    int round = 0;
    for (auto _ : state) {
        for (const Row& row : burst(++round)) {
            if (row.kind[0] == 't')
                store.setString(row.key, row.text);
            else
                store.setInt(row.key, row.number);
        }
        store.flush();
    }
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open((folder() + "raw.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK "
                 "(kind IN ('int', 'text', 'bool')), value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                       &upsert, nullptr);
    int round = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const Row& row : burst(++round)) {
            sqlite3_bind_text(upsert, 1, row.key, -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 2, row.kind, -1, SQLITE_STATIC);
            if (row.kind[0] == 't')
                sqlite3_bind_text(upsert, 3, row.text.data(), static_cast<int>(row.text.size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int(upsert, 3, row.number);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

BENCHMARK(BM_StoreBurstAndFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto store = reporter.time("BM_StoreBurstAndFlush");
    auto raw = reporter.time("BM_RawSqliteSameRows");
    if (store && raw && *raw > 0)
        std::printf("burst and flush: %.2f us, raw SQLite: %.2f us, ratio %.2f\n", *store, *raw,
                    *store / *raw);
    std::filesystem::remove_all(folder());
    return 0;
}
