// The save store against a file-backed store: the start-up load of a full save, the hero save (every
// hero's 20 keys written and committed) that follows each skill or status upgrade, and the result's save
// that a won stage runs inside its frame. A full save is 61 heroes, 100 inventory slots and two score
// tables of 10 x 10 stages.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/core/enum.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/level_settings.h"

namespace {

// The full roster the game is sized for: 61 heroes of 11 status and 4 skill levels plus 5 single keys.
constexpr size_t kHeroes = 61;

std::filesystem::path StoreFile() {
    return std::filesystem::temp_directory_path() / ("bench_game_data_" + std::to_string(getpid()) + ".db");
}

void RemoveStore(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

// Settings of a shipped game's size: 100 inventory slots, 10 story and 10 challenge stages of 10 sub-stages.
void InstallSettings() {
    auto level = std::make_unique<game::LevelSettings>();
    level->sizeStoryStage = level->sizeChallengeStage = 11;
    for (auto* stages : {&level->storyStage, &level->challengeStage}) {
        stages->resize(11);
        for (auto& stage : *stages) stage.sizeSubStage = 11;
    }
    level->sizeSpecialStage = 4;
    level->specialStage.resize(4);
    game::LevelSettings::Override(std::move(level));
    auto equipment = std::make_unique<game::EquipmentSettings>();
    equipment->inventorySlot = 100;
    game::EquipmentSettings::Override(std::move(equipment));
}

// Empties the records for a new Load. While the roster enum is shorter than the full roster, the list
// starts with the missing heroes, as Load appends one record per enum value to what is there.
void ResetRecords() {
    const size_t roster = engine::EnumCount<game::CharacterId>();
    game::GameData::characters.assign(roster < kHeroes ? kHeroes - roster : 0, {});
    game::GameData::consumables.clear();
    game::GameData::equipments.clear();
    game::GameData::actions.clear();
    game::GameData::achievements.clear();
    game::GameData::isLoaded = false;
}

// A store file holding a complete save of the full roster.
void PrepareFullStore(const std::filesystem::path& file) {
    RemoveStore(file);
    auto& store = engine::KeyValueStore::Instance();
    store.Reset();
    store.OpenFile(file);
    ResetRecords();
    game::GameData::Load();
    game::GameData::SaveHeroes();
    store.CommitFrame();
}

// GameData.Load of a full store that is open: every area read into the records.
void BM_GameDataLoad(benchmark::State& state) {
    InstallSettings();
    const auto file = StoreFile();
    PrepareFullStore(file);
    for (auto _ : state) {
        ResetRecords();
        game::GameData::Load();
        benchmark::DoNotOptimize(game::GameData::equipments.data());
    }
    engine::KeyValueStore::Instance().Reset();
    RemoveStore(file);
}
BENCHMARK(BM_GameDataLoad)->Unit(benchmark::kMicrosecond);

// The whole start-up: opening the store file (its check and read) and then GameData.Load.
void BM_GameDataOpenAndLoad(benchmark::State& state) {
    InstallSettings();
    const auto file = StoreFile();
    PrepareFullStore(file);
    auto& store = engine::KeyValueStore::Instance();
    for (auto _ : state) {
        store.Reset();
        ResetRecords();
        store.OpenFile(file);
        game::GameData::Load();
        benchmark::DoNotOptimize(game::GameData::equipments.data());
    }
    store.Reset();
    RemoveStore(file);
}
BENCHMARK(BM_GameDataOpenAndLoad)->Unit(benchmark::kMicrosecond);

// One hero save as an upgrade makes it: one level changed, all 61 x 20 keys walked, one row written and
// committed.
void BM_GameDataSaveHeroes(benchmark::State& state) {
    InstallSettings();
    const auto file = StoreFile();
    PrepareFullStore(file);
    auto& store = engine::KeyValueStore::Instance();
    int round = 0;
    for (auto _ : state) {
        ++round;
        game::GameData::characters[static_cast<size_t>(round) % kHeroes].statusLevel[0] = round;
        game::GameData::SaveHeroes();
        store.CommitFrame();
    }
    state.counters["keys"] = static_cast<double>(kHeroes * 20);
    store.Reset();
    RemoveStore(file);
}
BENCHMARK(BM_GameDataSaveHeroes)->Unit(benchmark::kMicrosecond);

// Every inventory slot holds an upgraded item, a third of them worn, each with its own moment.
void FillEquipment() {
    const engine::DateTime start = engine::DateTime::FromDate(2026, 5, 1);
    for (size_t i = 0; i < game::GameData::equipments.size(); ++i) {
        auto& slot = game::GameData::equipments[i];
        const int n = static_cast<int>(i);
        slot.isBlank = false;
        slot.equipmentId = n % 40;
        slot.upgradeLevel = n % 9;
        slot.isEquip = n % 3 == 0;
        slot.equipSlot = slot.isEquip ? n % 8 : -1;
        slot.characterId = slot.isEquip ? n % static_cast<int>(kHeroes) : -1;
        slot.updateTime = start.AddSeconds(3600.0 * n);
    }
    for (auto& hero : game::GameData::characters) hero.isUnlock = true;
}

// The result's save of a won stage, as the level runs it in the frame of the clear: player, consumables,
// equipment, scores and statistics (some 640 keys), then the frame's commit. changes: 0 saves what the
// file already holds; 1 saves what a clear changes (the coins picked up, a best score, two statistics and
// a consumable used). The rows written per save are counted through the store's row hook, the heap
// allocations of the save and of its commit apart.
void BM_GameDataSaveBattleResult(benchmark::State& state) {
    const bool changes = state.range(0) != 0;
    InstallSettings();
    const auto file = StoreFile();
    PrepareFullStore(file);
    auto& store = engine::KeyValueStore::Instance();
    FillEquipment();
    game::GameData::SaveBattleResult(true);
    store.CommitFrame();
    int rows = 0;
    store.SetRowWrittenHook([&rows](int) { ++rows; });
    rows = 0;
    size_t saveAllocations = 0, commitAllocations = 0;
    int round = 0;
    for (auto _ : state) {
        if (changes) {
            ++round;
            game::GameData::coin += 37;
            game::GameData::storyScore[1][1 + round % 10] = round;
            game::GameData::stats[0] += 1;
            game::GameData::stats[2] += 5;
            game::GameData::consumables[0].amount = round % 7;
        }
        {
            testing_support::AllocationCounter counter;
            game::GameData::SaveBattleResult(true);
            saveAllocations += counter.Count();
        }
        state.PauseTiming();
        {
            testing_support::AllocationCounter counter;
            store.CommitFrame();
            commitAllocations += counter.Count();
        }
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["rows_written"] = rows / iterations;
    state.counters["save_allocs"] = static_cast<double>(saveAllocations) / iterations;
    state.counters["commit_allocs"] = static_cast<double>(commitAllocations) / iterations;
    store.SetRowWrittenHook(nullptr);
    store.Reset();
    RemoveStore(file);
}
BENCHMARK(BM_GameDataSaveBattleResult)->ArgName("changes")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
