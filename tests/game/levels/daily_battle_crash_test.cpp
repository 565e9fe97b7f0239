// A game stopped in the five seconds between a daily battle's winning blow and its result: the store file,
// reopened as the next start would, holds the day spent together with the winner reward, or neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "crash_cut.h"
#include "duel_fixture.h"
#include "engine/platform/date_time.h"
#include "game/levels/level_daily_battle.h"
#include "store_rows.h"

namespace game::testing {
namespace {

struct DailyBattleCrashTest : DuelWorld {
    ~DailyBattleCrashTest() override { engine::KeyValueStore::Instance().Reset(); }

    test_support::StoreFile file{"daily_battle_crash.db"}, backup{"daily_battle_crash_won.db"};
};

TEST_F(DailyBattleCrashTest, AStopAfterTheWinningBlowStoresTheDayAndTheRewardTogetherOrNeither) {
    // A daily battle on a save file, won by a blow: what came before the blow is stored, then the game
    // stands still at the blow and every run goes on from a copy of that moment.
    auto& store = engine::KeyValueStore::Instance();
    ASSERT_TRUE(store.OpenFile(file));
    NewSave(GameMode::DailyBattleMode);
    GameData::dailyBattleEnemy = 0;
    GameData::SavePlayer();
    Level_DailyBattle& level = Open<Level_DailyBattle>();
    Begin();
    RunSeconds(DuelLevel::kCountdown + kStep);
    engine::Random::Instance().Script({engine::Vec2{0, 0}, 2});  // the death's shake, then tomorrow's rival
    KillRival();
    ASSERT_FALSE(level.isBattle);
    store.CommitFrame();
    store.Reset();
    std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing);
    const test_support::StoreRows atBlow = test_support::ReadStoreRows(backup);
    const std::set<std::string> result = {
        "KVR_Player_Coin",       "KVR_Player_Diamond", "KVR_Player_DailyBattleEnemy",
        "KVR_Score_DailyBattle", "KVR_Stat0_Value",    "KVR_Timer_DailyBattle"};

    struct Cut {
        float seconds;  // played after the blow before the stop
        int killAtRow;  // 0: stopped before the frame's commit; past the last row: not stopped
        bool stored;
    };
    const Cut cuts[] = {{0.5f, 0, false}, {2.5f, 0, false}, {4.9f, 0, false},  {5.5f, 1, false},
                        {5.5f, 2, false}, {5.5f, 4, false}, {5.5f, 1000, true}};
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(std::to_string(cut.seconds) + " s, row " + std::to_string(cut.killAtRow));
        file.Remove();
        std::filesystem::copy_file(backup, file);
        test_support::CutCommit(file, cut.killAtRow,
                                [&] { engine.RunFrames(static_cast<int>(cut.seconds * 60)); });
        {
            engine::KeyValueStore reopened;  // reopening rolls back what a stopped commit left behind
            ASSERT_TRUE(reopened.OpenFile(file));
        }
        const test_support::StoreRows rows = test_support::ReadStoreRows(file);
        const std::set<std::string> changed = test_support::ChangedKeys(atBlow, rows);
        EXPECT_EQ(changed, cut.stored ? result : std::set<std::string>{});
        if (cut.stored) {
            EXPECT_EQ(test_support::StoredLiteral(rows, "KVR_Timer_DailyBattle"),
                      "'" + std::to_string(engine::DateTime::FromDate(2024, 5, 16).ToBinary()) + "'");
            EXPECT_EQ(
                test_support::StoredLiteral(rows, "KVR_Player_Coin"),
                std::to_string(std::stoi(test_support::StoredLiteral(atBlow, "KVR_Player_Coin")) + 1500));
            EXPECT_EQ(test_support::StoredLiteral(rows, "KVR_Player_DailyBattleEnemy"), "2");
        }
    }
}

}  // namespace
}  // namespace game::testing
