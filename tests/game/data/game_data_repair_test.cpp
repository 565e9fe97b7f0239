// Saves that the game must mend as it loads them, read from a real file: progress outside the ranges the
// game plays from, numbers kept as text rows, and saves of another version or without game data, which
// are replaced by a new save only after a copy of them is kept. After each, the file's rows are compared
// with what they must be.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "game_data_fixture.h"
#include "store_rows.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using test_support::ChangedKeys;
using test_support::ReadStoreRows;
using test_support::StoredLiteral;
using test_support::StoreRows;

const fs::path kNewSaveGolden = fs::path(BRAWL_TEST_SOURCE_DIR) / "game/data/new_save_rows.golden";

class GameDataRepairTest : public GameDataFileTest {
  protected:
    GameDataRepairTest() : GameDataFileTest("game_data_repair") {}

    // A new save stored and closed, as a first run leaves it.
    void MakeNewSave() {
        ASSERT_TRUE(Store().OpenFile(file));
        GameData::Load();
        Store().CommitFrame();
        Store().Reset();
        ResetGameData();
    }
    // Changes the file behind the game's back.
    void Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // A new run of the game loads the file.
    void LoadAsANewRun() {
        ASSERT_TRUE(Store().OpenFile(file));
        GameData::Load();
        Store().CommitFrame();
    }
};

TEST_F(GameDataRepairTest, ProgressOutsideItsRangeIsClampedAtLoadWithTheKeyLogged) {
    // The fixture's story table has stages 1 and 2 (sub-stages 1-3 and 1-4) and rests at stage 3 once
    // cleared; its challenge table has stage 1 (sub-stages 1-2); there are three daily-battle enemies.
    const struct {
        const char* key;
        int stored;
        int* field;
        int expected;
    } cases[] = {
        {"KVR_Player_StoryStage", -1, &GameData::storyStage, 1},
        {"KVR_Player_StorySubStage", 9, &GameData::storySubStage, 3},
        {"KVR_Player_ChallengeStage", 7, &GameData::challengeStage, 2},
        {"KVR_Player_ChallengeSubStage", 0, &GameData::challengeSubStage, 1},
        {"KVR_Player_Coin", -50, &GameData::coin, 0},
        {"KVR_Player_Guide", -2, &GameData::guide, 0},
        {"KVR_Player_DailyBattleEnemy", 3, &GameData::dailyBattleEnemy, 2},
        {"KVR_Character0_MaxMode", 0, nullptr, 1},
        {"KVR_Character1_Status0Level", 0, nullptr, 1},
        {"KVR_Consumable2_Amount", -4, nullptr, 0},
        {"KVR_Stat3_Value", -1, nullptr, 0},
    };
    MakeNewSave();
    for (const auto& c : cases)
        Sql("UPDATE kv SET value = " + std::to_string(c.stored) + " WHERE key = '" + c.key + "'");
    const StoreRows stored = ReadStoreRows(file);

    engine::LogCapture log;
    LoadAsANewRun();
    EXPECT_FALSE(log.Contains("INIT DATA"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(log.Count(std::string("DATA : ") + c.key + " = " + std::to_string(c.stored) + " is "), 1u);
        if (c.field) {
            EXPECT_EQ(*c.field, c.expected);
        }
    }
    EXPECT_EQ(GameData::characters[0].maxMode, 1);
    EXPECT_EQ(GameData::characters[1].statusLevel[0], 1);
    EXPECT_EQ(GameData::consumables[2].amount, 0);
    EXPECT_EQ(GameData::stats[3], 0);
    EXPECT_TRUE(log.Contains("DATA : KVR_Player_ChallengeStage = 7 is outside 1..2; using 2"));
    EXPECT_TRUE(log.Contains("DATA : KVR_Player_Coin = -50 is below 0; using 0"));
    EXPECT_EQ(ReadStoreRows(file), stored) << "a load writes nothing";

    // The next save of the player area stores the mended values, and only they change.
    GameData::SavePlayer();
    Store().CommitFrame();
    const StoreRows after = ReadStoreRows(file);
    EXPECT_EQ(ChangedKeys(stored, after),
              (std::set<std::string>{"KVR_Player_StoryStage", "KVR_Player_StorySubStage",
                                     "KVR_Player_ChallengeStage", "KVR_Player_ChallengeSubStage",
                                     "KVR_Player_Coin", "KVR_Player_Guide", "KVR_Player_DailyBattleEnemy"}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_StoryStage"), "1");
}

TEST_F(GameDataRepairTest, AClearedMapRestsOnePastItsLastStage) {
    const struct {
        int stage, subStage;
        int expectedStage, expectedSubStage;
    } cases[] = {{3, 1, 3, 1}, {3, 2, 3, 1}, {4, 1, 3, 1}, {2, 4, 2, 4}, {2, 5, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "-" + std::to_string(c.subStage));
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeNewSave();
        Sql("UPDATE kv SET value = " + std::to_string(c.stage) + " WHERE key = 'KVR_Player_StoryStage';" +
            "UPDATE kv SET value = " + std::to_string(c.subStage) +
            " WHERE key = 'KVR_Player_StorySubStage'");
        engine::LogCapture log;
        LoadAsANewRun();
        EXPECT_EQ(GameData::storyStage, c.expectedStage);
        EXPECT_EQ(GameData::storySubStage, c.expectedSubStage);
        EXPECT_EQ(log.Contains("KVR_Player_Story"),
                  c.stage != c.expectedStage || c.subStage != c.expectedSubStage);
        Store().Reset();
        ResetGameData();
    }
}

TEST_F(GameDataRepairTest, AnIntStoredAsTextIsReadAsItsNumberAndTheRowStaysUntilItChanges) {
    MakeNewSave();
    Sql("UPDATE kv SET value = '5000' WHERE key = 'KVR_Player_Coin';"
        "UPDATE kv SET type = 2, value = '42' WHERE key = 'KVR_Player_Diamond'");
    const StoreRows stored = ReadStoreRows(file);
    engine::LogCapture log;
    LoadAsANewRun();
    EXPECT_EQ(GameData::coin, 5000);
    EXPECT_EQ(GameData::diamond, 42);
    EXPECT_FALSE(log.Contains("KVR_Player_Coin"));
    EXPECT_FALSE(log.Contains("INIT DATA"));

    GameData::SavePlayer();  // the same coins: the text row stays; the diamonds are written as the int
    Store().CommitFrame();
    StoreRows after = ReadStoreRows(file);
    EXPECT_EQ(ChangedKeys(stored, after), std::set<std::string>{"KVR_Player_Diamond"});
    EXPECT_EQ(after["KVR_Player_Coin"].literal, "'5000'");
    EXPECT_EQ(after["KVR_Player_Diamond"].type, "0");
    EXPECT_EQ(after["KVR_Player_Diamond"].literal, "42");

    GameData::coin += 10;
    GameData::SavePlayer();
    Store().CommitFrame();
    after = ReadStoreRows(file);
    EXPECT_EQ(after["KVR_Player_Coin"].literal, "5010");
    EXPECT_EQ(after["KVR_Player_Coin"].sqlType, "integer");
}

// The rows of the file, as the golden new save lists them.
std::string RowsText(const fs::path& file) {
    std::ostringstream out;
    for (const auto& [key, row] : ReadStoreRows(file))
        out << key << '\t' << row.type << '\t' << row.sqlType << '\t'
            << (key == "DataDate" ? "<wall clock>" : row.literal) << '\n';
    return out.str();
}

std::string Golden() {
    std::ifstream in(kNewSaveGolden, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GameDataRepairTest, ASaveThatIsNotReadIsCopiedBesideTheFileBeforeTheNewSaveReplacesIt) {
    const struct {
        const char* name;
        const char* change;
        const char* reason;
    } cases[] = {
        {"version stored as text", "UPDATE kv SET type = 2, value = '1.1' WHERE key = 'DataVersion'",
         "its DataVersion is text \"1.1\", not 1.1"},
        {"another version", "UPDATE kv SET value = 1065353216 WHERE key = 'DataVersion'",  // the bits of 1.0
         "its DataVersion is float 1, not 1.1"},
        {"no presence key", "DELETE FROM kv WHERE key = 'G_NOVREL'",
         "it holds no game data (no G_NOVREL key)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeNewSave();
        Sql(std::string(c.change) + "; UPDATE kv SET value = 777 WHERE key = 'KVR_Player_Coin'");
        const StoreRows old = ReadStoreRows(file);

        engine::LogCapture log;
        engine::Random::Instance().Seed(20240515);  // the golden new save's daily-battle enemy
        LoadAsANewRun();
        EXPECT_TRUE(log.Contains("DATA : INIT DATA"));
        EXPECT_EQ(GameData::coin, kCoinStart);
        const fs::path copy = file.string() + ".reset-1";
        EXPECT_EQ(log.Count(std::string("starting a new save over the one found (") + c.reason +
                            "); kept a copy of it as " + copy.string()),
                  1u);
        EXPECT_EQ(ReadStoreRows(copy), old) << "the old save is kept whole";
        EXPECT_EQ(RowsText(file), Golden()) << "the file holds exactly a new save";
        Store().Reset();
        ResetGameData();
    }
}

TEST_F(GameDataRepairTest, AFirstStartKeepsNoCopy) {
    engine::LogCapture log;
    LoadAsANewRun();
    EXPECT_TRUE(log.Contains("DATA : No GAME DATA"));
    EXPECT_FALSE(log.Contains("kept a copy"));
    EXPECT_FALSE(fs::exists(file.string() + ".reset-1"));
}

}  // namespace
}  // namespace game::testing
