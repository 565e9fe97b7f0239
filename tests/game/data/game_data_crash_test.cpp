// A first start killed part-way: the store file, reopened, holds no game data or all of it.
#include <gtest/gtest.h>

#include <string>

#include "crash_cut.h"
#include "game_data_fixture.h"
#include "new_save_column.h"

namespace game::testing {
namespace {

class GameDataCrashTest : public GameDataTest {
  protected:
    // Runs a first start on the file, cut once the commit has written `killAtRow` rows (0: before the
    // frame's commit begins; a number past the last row: not cut at all).
    void StartAndKill(int killAtRow, bool oldSave) {
        test_support::CutCommit(
            file, killAtRow, [] { GameData::Load(); },
            [oldSave] {
                if (oldSave) {
                    auto& store = engine::KeyValueStore::Instance();
                    store.SetString("G_NOVREL", "on");
                    store.SetFloat("DataVersion", 1.0f);
                    store.SetInt("KVR_Player_Coin", 777);
                    store.Flush();
                    store.CommitFrame();
                }
                return true;
            });
    }

    test_support::StoreFile file{"game_data_crash.db"};
};

TEST_F(GameDataCrashTest, ReopenedStoreHoldsNoneOrAllOfTheNewSave) {
    // Rows of the whole first start: the New save column, the date, the daily-battle enemy, the slots'
    // update times and the timers.
    const int rows = static_cast<int>(NewSaveColumn().size() + kNewSaveTimers.size()) + 2 + kInventorySlots;
    for (bool oldSave : {false, true}) {
        for (int killAt : {0, 1, 2, rows / 2, rows - 1, rows, rows + 1}) {
            SCOPED_TRACE(std::string(oldSave ? "old version, " : "empty store, ") + "killed at row " +
                         std::to_string(killAt));
            file.Remove();
            StartAndKill(killAt, oldSave);

            engine::KeyValueStore reopened;
            ASSERT_TRUE(reopened.OpenFile(file));
            const bool complete = reopened.GetFloat("DataVersion", 0) == 1.1f;
            if (complete) {
                ExpectNewSaveColumn(reopened);
                for (const std::string& timer : kNewSaveTimers) EXPECT_TRUE(reopened.HasKey(timer)) << timer;
                EXPECT_TRUE(reopened.HasKey("DataDate"));
                EXPECT_TRUE(reopened.HasKey("KVR_Player_DailyBattleEnemy"));
                for (int e = 0; e < kInventorySlots; ++e)
                    EXPECT_EQ(reopened.GetString(K("KVR_Equipment", e, "_UpdateTime")), Serial(kStartTime));
            } else {
                // Nothing of the new save: the store is as it was before the start.
                EXPECT_EQ(reopened.HasKey("G_NOVREL"), oldSave);
                EXPECT_EQ(reopened.GetInt("KVR_Player_Coin", -1), oldSave ? 777 : -1);
                for (const SavedKey& k : NewSaveColumn()) {
                    if (k.key == "G_NOVREL" || k.key == "DataVersion" || k.key == "KVR_Player_Coin") continue;
                    EXPECT_FALSE(reopened.HasKey(k.key)) << k.key;
                }
                for (const std::string& timer : kNewSaveTimers) EXPECT_FALSE(reopened.HasKey(timer)) << timer;
            }
            // A row count past the end means the child was never killed, so the save must be whole.
            if (killAt > rows) {
                EXPECT_TRUE(complete);
            }
            if (killAt == 0) {
                EXPECT_FALSE(complete);
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
