// The save data: a cached read, a durable set against a raw prepared SQLite
// upsert on the same kind of database in the same run, and a flush.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "runtime/preferences/sqlite_preference_store.h"

namespace {

using engine::SqlitePreferenceStore;

// A scratch folder on the temporary directory's disk, removed at the end.
class Scratch {
  public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "drive-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

Scratch& scratch() {
    static Scratch folder;
    return folder;
}

// A save holding about as many keys as the game's, in its own folder.
std::unique_ptr<SqlitePreferenceStore> openSave(const std::string& name) {
    auto store = std::make_unique<SqlitePreferenceStore>(scratch().path() / name);
    for (int i = 0; i < 40; ++i) store->setInt("player" + std::to_string(i), i % 2);
    store->setString("GameMode", "challange");
    store->setFloat("sounds", 1.0f);
    store->setInt("COINSEARNED", 1000);
    return store;
}

void CachedGet(benchmark::State& state) {
    const auto store = openSave("get");
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt("COINSEARNED", 0));
}
BENCHMARK(CachedGet);

void DurableSet(benchmark::State& state) {
    const auto store = openSave("set");
    int coins = 0;
    for (auto _ : state) store->setInt("COINSEARNED", ++coins);
}
BENCHMARK(DurableSet);

// The floor: one prepared upsert stepped on a database the store made (same
// table, WAL journal, synchronous=NORMAL), with nothing of the store around it.
void RawPreparedUpsert(benchmark::State& state) {
    openSave("raw");  // creates the file, closed again before the raw connection opens it
    sqlite3* db = nullptr;
    sqlite3_open_v2((scratch().path() / "raw" / SqlitePreferenceStore::kFileName).c_str(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = "
                       "excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    static constexpr char kKey[] = "COINSEARNED";
    int coins = 0;
    for (auto _ : state) {
        sqlite3_bind_blob(upsert, 1, kKey, sizeof kKey - 1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert, 3, ++coins);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
}
BENCHMARK(RawPreparedUpsert);

// What a flush costs after a write: the log synced, copied into the database, synced.
void FlushAfterASet(benchmark::State& state) {
    const auto store = openSave("flush");
    int coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store->setInt("COINSEARNED", ++coins);
        state.ResumeTiming();
        store->flush();
    }
}
BENCHMARK(FlushAfterASet)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::printf("save data in %s\n", scratch().path().c_str());
    RatioReporter reporter("DurableSet", "RawPreparedUpsert", "durable set / raw prepared upsert",
                           1.5);
    return runBenchmarks(argc, argv, reporter);
}
