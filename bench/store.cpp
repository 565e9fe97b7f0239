// Saving progress: 1,220 int keys written with one Flush + CommitFrame through the store, beside the same
// keys written in one bare SQLite transaction (same pragmas and table, one prepared statement); and the
// same keys set to the values they hold, as most keys of a save are, by text and through prepared keys.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/platform/key_value_store.h"

namespace {

constexpr int kKeys = 1220;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("KVR_Bench_" + std::to_string(i));
    return keys;
}

std::filesystem::path FreshFile(const char* name) {
    auto file =
        std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".db");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return file;
}

void RemoveFile(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

void BM_StoreSave(benchmark::State& state) {
    const auto keys = Keys();
    const auto file = FreshFile("bench_store_");
    {
        engine::KeyValueStore store;
        store.OpenFile(file);
        int round = 0;
        for (auto _ : state) {
            ++round;  // new values each time, so every key is really written
            for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i + round);
            store.Flush();
            store.CommitFrame();
        }
    }
    RemoveFile(file);
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// A save of unchanged values: nothing reaches the file, so this is the store's own cost per key.
// prepared: 0 names each key by its text, 1 through keys prepared once.
void BM_StoreSaveUnchanged(benchmark::State& state) {
    const bool prepared = state.range(0) != 0;
    const auto keys = Keys();
    const auto file = FreshFile("bench_store_same_");
    {
        engine::KeyValueStore store;
        store.OpenFile(file);
        std::vector<engine::StoreKey> handles;
        for (const auto& key : keys) handles.push_back(store.Prepare(key));
        for (int i = 0; i < kKeys; ++i) store.SetInt(handles[i], i);
        store.Flush();
        store.CommitFrame();
        size_t allocations = 0;
        for (auto _ : state) {
            testing_support::AllocationCounter counter;
            for (int i = 0; i < kKeys; ++i) {
                if (prepared)
                    store.SetInt(handles[i], i);
                else
                    store.SetInt(keys[i], i);
            }
            store.Flush();
            store.CommitFrame();
            allocations += counter.Count();
        }
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    }
    RemoveFile(file);
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_StoreSaveUnchanged)->ArgName("prepared")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BareSqliteSave(benchmark::State& state) {
    const auto keys = Keys();
    const auto file = FreshFile("bench_bare_");
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, 0, ?2)", -1, &insert,
                       nullptr);
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kKeys; ++i) {
            sqlite3_bind_text(insert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, i + round);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    RemoveFile(file);
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_BareSqliteSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
