// A first start killed part-way: the store file, reopened, holds no game data or all of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game_data_fixture.h"
#include "new_save_column.h"

namespace game::testing {
namespace {

class GameDataCrashTest : public GameDataTest {
  protected:
    void SetUp() override {
        GameDataTest::SetUp();
        file =
            std::filesystem::temp_directory_path() / ("game_data_crash_" + std::to_string(getpid()) + ".db");
        RemoveFile();
    }
    void TearDown() override {
        RemoveFile();
        GameDataTest::TearDown();
    }
    void RemoveFile() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }

    // Runs a first start in a child process that is killed once the commit has written `killAtRow` rows
    // (0: before the frame's commit begins; a number past the last row: not killed at all).
    void StartAndKill(int killAtRow, bool oldSave) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto& store = engine::KeyValueStore::Instance();
            store.Reset();
            if (!store.OpenFile(file)) _exit(3);
            if (oldSave) {
                store.SetString("G_NOVREL", "on");
                store.SetFloat("DataVersion", 1.0f);
                store.SetInt("KVR_Player_Coin", 777);
                store.Flush();
                store.CommitFrame();
            }
            store.SetRowWrittenHook([killAtRow](int rows) {
                if (rows == killAtRow) raise(SIGKILL);
            });
            GameData::Load();
            if (killAtRow == 0) raise(SIGKILL);
            store.CommitFrame();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
    }

    std::filesystem::path file;
};

TEST_F(GameDataCrashTest, ReopenedStoreHoldsNoneOrAllOfTheNewSave) {
    // Rows of the whole first start: the New save column, the date, the daily-battle enemy, the slots'
    // update times and the timers.
    const int rows = static_cast<int>(NewSaveColumn().size() + kNewSaveTimers.size()) + 2 + kInventorySlots;
    for (bool oldSave : {false, true}) {
        for (int killAt : {0, 1, 2, rows / 2, rows - 1, rows, rows + 1}) {
            SCOPED_TRACE(std::string(oldSave ? "old version, " : "empty store, ") + "killed at row " +
                         std::to_string(killAt));
            RemoveFile();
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
