/*
 * Puts the process-wide store, clock and settings into a known state before a test and takes them
 * out after it. GameDataTest does this in a fixed order: it resets the store, installs a clock
 * over two fakes, then the settings built from the constants below, and resets the game data last.
 * GameDataFileTest adds a folder and a file path, but leaves opening the store on it to the test.
 */
#pragma once
// A small world for the save store's tests: an empty in-memory store, a fake clock that starts on a
// Wednesday morning, and settings small enough to list every key by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/data/game_data_areas.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game_world.h"

namespace game::testing {

// 2024-05-15 10:30:00 was a Wednesday (weekday 3).
inline const engine::DateTime kStartTime = engine::DateTime::FromParts(2024, 5, 15, 10, 30, 0);

// The four start values differ from one another and from 0, so one stored under another's key
// shows.
constexpr int kStartHero = 2;
constexpr int kCoinStart = 100;
constexpr int kDiamondStart = 5;
constexpr int kRubyStart = 1;
constexpr int kMaxCoin = 1000;
constexpr int kInventorySlots = 4;
constexpr int kDailyBattleEnemies = 3;
// Sub-stage list sizes (index 0 included) of the story and challenge stages.
inline const std::vector<int> kStorySubStages = {1, 4, 5};
// Stage 1 has size 3, and with index 0 counted its sub-stages run from 1 to 2; a win at 1-2
// therefore moves progress to 2-1, one past the last stage.
inline const std::vector<int> kChallengeSubStages = {2, 3};

// The store's statics before anything is loaded (the game's settings must be installed: the declaration
// reads its defaults from them).
using testing_support::ResetGameData;

inline LevelSettings::MainStage Stage(int sizeSubStage) {
    LevelSettings::MainStage stage;
    stage.sizeSubStage = sizeSubStage;
    return stage;
}

inline void InstallSettings() {
    auto game = std::make_unique<GameSettings>();
    game->chracterStart = kStartHero;
    game->coinStart = kCoinStart;
    game->diamondStart = kDiamondStart;
    game->rubyStart = kRubyStart;
    game->maxCoin = kMaxCoin;
    GameSettings::Override(std::move(game));

    auto equipment = std::make_unique<EquipmentSettings>();
    equipment->inventorySlot = kInventorySlots;
    EquipmentSettings::Override(std::move(equipment));

    auto level = std::make_unique<LevelSettings>();
    // The size field and the list come from the same vector so that they agree: 3 stages here,
    // indices 0 to 2.
    level->sizeStoryStage = static_cast<int>(kStorySubStages.size());
    for (int size : kStorySubStages) level->storyStage.push_back(Stage(size));
    level->sizeChallengeStage = static_cast<int>(kChallengeSubStages.size());
    for (int size : kChallengeSubStages) level->challengeStage.push_back(Stage(size));
    level->dailyBattleEnemy.resize(kDailyBattleEnemies);
    level->tournamentLimitType = LevelSettings::LimitType::DayOfWeek;
    // Index 0 is Sunday, so the one open day, index 3, is the day the fake clock starts on.
    level->tournamentOpenDay = {false, false, false, true, false, false, false};  // Wednesday
    level->sizeSpecialStage = 2;
    level->specialStage.resize(2);
    level->specialStage[0].timerKey = "SpecialA";
    level->specialStage[0].limitType = LevelSettings::LimitType::Cooldown;
    level->specialStage[0].cooldownDuration = 3600;
    level->specialStage[1].timerKey = "SpecialB";
    level->specialStage[1].limitType = LevelSettings::LimitType::DayOfWeek;
    // Index 2 is the day before the start day, so at kStartTime the next open day is six days off.
    level->specialStage[1].openDay = {false, false, true, false, false, false, false};  // Tuesday
    LevelSettings::Override(std::move(level));

    auto actions = std::make_unique<ActionRewardSettings>();
    // One default entry for each id of the enum, so that an id can index the list.
    actions->action.resize(engine::EnumCount<ActionRewardId>());
    ActionRewardSettings::Override(std::move(actions));

    auto achievements = std::make_unique<AchievementSettings>();
    achievements->achievement.resize(engine::EnumCount<AchievementId>());
    AchievementSettings::Override(std::move(achievements));
}

// Has to name the same settings types that InstallSettings overrides, or an override would outlive
// its test.
inline void UnloadSettings() {
    GameSettings::Unload();
    EquipmentSettings::Unload();
    LevelSettings::Unload();
    ActionRewardSettings::Unload();
    AchievementSettings::Unload();
}

class GameDataTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        engine::KeyValueStore::Instance().Reset();
        // The fixture keeps its own share of both fakes, so a test can still move them once the
        // clock holds them.
        wall = std::make_shared<engine::FakeWallClock>(kStartTime);
        mono = std::make_shared<engine::FakeMonotonicClock>();
        engine::Clock::SetInstance(std::make_unique<engine::Clock>(wall, mono));
        InstallSettings();
        ResetGameData();
    }

    void TearDown() override {
        // Comes before UnloadSettings because the reset reads its defaults from the installed
        // settings.
        ResetGameData();
        engine::Clock::SetInstance(nullptr);
        UnloadSettings();
        engine::KeyValueStore::Instance().Reset();
    }

    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }
    static engine::DateTime Now() { return engine::Clock::Instance().Now(); }
    // The text a slot's update time is stored as: the number from ToBinary in decimal.
    static std::string Serial(engine::DateTime moment) { return std::to_string(moment.ToBinary()); }

    std::shared_ptr<engine::FakeWallClock> wall;
    std::shared_ptr<engine::FakeMonotonicClock> mono;
};

// A GameDataTest with a fresh folder of its own for a store file, named after the test's kind and the
// process (ctest runs tests side by side), removed afterwards.
class GameDataFileTest : public GameDataTest {
  protected:
    explicit GameDataFileTest(std::string folderName) : folderName_(std::move(folderName)) {}

    void SetUp() override {
        GameDataTest::SetUp();
        dir = std::filesystem::temp_directory_path() / (folderName_ + "_" + std::to_string(getpid()));
        // A folder left behind by an earlier process with the same id would bring its old store
        // file into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "progress.db";
    }
    void TearDown() override {
        // The store is reset here first, so it no longer has the file open when the folder is
        // deleted.
        GameDataTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::filesystem::path file;

  private:
    std::string folderName_;
};

}  // namespace game::testing
