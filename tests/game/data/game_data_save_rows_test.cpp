// What each area's save writes to the file: exactly the rows of the fields that changed, and the rows
// the file lacks, whatever the save walks. The store's row hook counts the rows written; the file's rows
// before and after tell which changed, so a row rewritten with its old value is caught as well.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "game_data_fixture.h"
#include "store_rows.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using test_support::ChangedKeys;
using test_support::ReadStoreRows;
using test_support::StoredLiteral;
using Keys = std::set<std::string>;

class GameDataSaveRowsTest : public GameDataTest {
  protected:
    void SetUp() override {
        GameDataTest::SetUp();
        file = fs::temp_directory_path() / ("game_data_save_rows_" + std::to_string(getpid()) + ".db");
        RemoveFile();
        ASSERT_TRUE(Store().OpenFile(file));
        GameData::Load();  // a new save
        Store().CommitFrame();
    }
    void TearDown() override {
        Store().SetRowWrittenHook(nullptr);
        GameDataTest::TearDown();
        RemoveFile();
    }
    void RemoveFile() {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    }

    // A new run of the game on the file: the store reopened and every area loaded from it; `onDisk` first
    // changes the file as another program would.
    void StartAgain(const char* onDisk = nullptr) {
        Store().CommitFrame();
        Store().Reset();
        if (onDisk) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, onDisk, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        ResetGameData();
        ASSERT_TRUE(Store().OpenFile(file));
        GameData::Load();
        Store().SetRowWrittenHook([this](int) { ++rowsWritten; });
        rowsWritten = 0;
    }

    // Runs the saves of one frame and commits it; the keys whose rows changed on disk.
    Keys SaveFrame(const std::function<void()>& saves) {
        const auto before = ReadStoreRows(file);
        saves();
        Store().CommitFrame();
        return ChangedKeys(before, ReadStoreRows(file));
    }

    fs::path file;
    int rowsWritten = 0;
};

void SaveEveryArea() {
    GameData::SavePlayer();
    GameData::SaveHeroes();
    GameData::SaveConsumables();
    GameData::SaveEquipment();
    GameData::SaveAchievements();
    GameData::SaveActionRewards();
    GameData::SaveScores();
    GameData::SaveSettings();
    GameData::SaveStats();
}

struct SaveCase {
    const char* name;
    std::function<void()> frame;  // changes fields and saves, as one action does
    Keys written;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

class GameDataSaveCaseTest : public GameDataSaveRowsTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(GameDataSaveCaseTest, ASaveWritesExactlyTheChangedRows) {
    StartAgain();
    EXPECT_EQ(SaveFrame(GetParam().frame), GetParam().written);
    EXPECT_EQ(rowsWritten, static_cast<int>(GetParam().written.size()));
}

const SaveCase kSaveCases[] = {
    {"NothingChangedInAnyArea", SaveEveryArea, {}},
    {"NothingChangedInABattleResult", [] { GameData::SaveBattleResult(true); }, {}},
    {"CoinsOfAWonStage",
     [] {
         GameData::coin += 30;
         GameData::stats[1] += 2;
         GameData::storyScore[2][3] = 500;
         GameData::SaveBattleResult(true);
     },
     {"KVR_Player_Coin", "KVR_Stat1_Value", "KVR_Score_Story_Stage2_SubStage3"}},
    {"ALostStageSavesNoScore",
     [] {
         GameData::storyScore[1][1] = 70;
         GameData::consumables[2].amount = 4;
         GameData::SaveBattleResult(false);
     },
     {"KVR_Consumable2_Amount"}},
    {"AnItemPutOn",
     [] {
         GameData::equipments[1].equipSlot = 2;
         GameData::equipments[1].characterId = kStartHero;
         GameData::SaveEquipment();
     },
     {"KVR_Equipment1_EquipSlot", "KVR_Equipment1_CharacterId"}},
    {"AMomentOfASlot",
     [] {
         GameData::equipments[3].updateTime = GameData::equipments[3].updateTime.AddSeconds(1);
         GameData::SaveEquipment();
     },
     {"KVR_Equipment3_UpdateTime"}},
    {"ASkillLevel",
     [] {
         GameData::characters[1].skillLevel[3] = 4;
         GameData::SaveHeroes();
     },
     {"KVR_Character1_Skill3Level"}},
    {"AVolume",
     [] {
         GameData::volumeMusic = 0.25f;
         GameData::SaveSettings();
     },
     {"KVR_Setting_VolumeMusic"}},
    {"ChangedAndBackInOneFrame",
     [] {
         GameData::coin += 5;
         GameData::equipments[0].updateTime = GameData::equipments[0].updateTime.AddSeconds(9);
         GameData::SavePlayer();
         GameData::SaveEquipment();
         GameData::coin -= 5;
         GameData::equipments[0].updateTime = GameData::equipments[0].updateTime.AddSeconds(-9);
         GameData::SavePlayer();
         GameData::SaveEquipment();
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Actions, GameDataSaveCaseTest, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows lost from the file are written again by the next save of their area, with the loaded defaults.
TEST_F(GameDataSaveRowsTest, RowsMissingFromTheFileAreWrittenByTheNextSave) {
    StartAgain("DELETE FROM kv WHERE key IN ('KVR_Stat2_Value', 'KVR_Equipment3_UpdateTime')");
    EXPECT_EQ(SaveFrame([] { GameData::SaveBattleResult(true); }),
              (Keys{"KVR_Stat2_Value", "KVR_Equipment3_UpdateTime"}));
    EXPECT_EQ(rowsWritten, 2);
    const auto rows = ReadStoreRows(file);
    EXPECT_EQ(StoredLiteral(rows, "KVR_Stat2_Value"), "0");
    EXPECT_EQ(StoredLiteral(rows, "KVR_Equipment3_UpdateTime"), "'" + Serial(Now()) + "'");
}

// A moment stored with leading zeros reads as its serial; the save writes it in the form a save writes.
TEST_F(GameDataSaveRowsTest, AMomentInAnotherFormIsRewrittenInTheSavesForm) {
    const std::string serial = Serial(kStartTime.AddDays(2));
    StartAgain(("UPDATE kv SET value = '00" + serial + "' WHERE key = 'KVR_Equipment2_UpdateTime'").c_str());
    ASSERT_EQ(GameData::equipments[2].updateTime, kStartTime.AddDays(2));
    EXPECT_EQ(SaveFrame(GameData::SaveEquipment), Keys{"KVR_Equipment2_UpdateTime"});
    EXPECT_EQ(StoredLiteral(ReadStoreRows(file), "KVR_Equipment2_UpdateTime"), "'" + serial + "'");
}

// A key set straight in the store is put back by the area's save, moments included.
TEST_F(GameDataSaveRowsTest, AKeyChangedInTheStoreIsPutBackByTheSave) {
    StartAgain();
    GameData::SaveEquipment();
    Store().SetString("KVR_Equipment2_UpdateTime", "5");
    Store().SetInt("KVR_Player_Coin", 1);
    EXPECT_EQ(SaveFrame([] {
                  GameData::SaveEquipment();
                  GameData::SavePlayer();
              }),
              Keys{});
    EXPECT_EQ(Store().GetString("KVR_Equipment2_UpdateTime"), Serial(GameData::equipments[2].updateTime));
    EXPECT_EQ(Store().GetInt("KVR_Player_Coin"), kCoinStart);
}

// The tables change shape with the settings: each key goes on naming its own field.
TEST_F(GameDataSaveRowsTest, ResizedTablesSaveEachFieldUnderItsOwnKey) {
    StartAgain();
    GameData::SaveScores();  // every place of the old shape is reached
    auto level = std::make_unique<LevelSettings>(LevelSettings::Instance());
    level->storyStage[1].sizeSubStage = 5;  // row 1 gains sub-stage 4
    LevelSettings::Override(std::move(level));
    Store().CommitFrame();
    ResetGameData();
    GameData::Load();
    GameData::storyScore[2][4] = 7;
    GameData::storyScore[1][4] = 3;
    EXPECT_EQ(SaveFrame(GameData::SaveScores),
              (Keys{"KVR_Score_Story_Stage1_SubStage4", "KVR_Score_Story_Stage2_SubStage4"}));
    const auto rows = ReadStoreRows(file);
    EXPECT_EQ(StoredLiteral(rows, "KVR_Score_Story_Stage1_SubStage4"), "3");
    EXPECT_EQ(StoredLiteral(rows, "KVR_Score_Story_Stage2_SubStage4"), "7");
}

}  // namespace
}  // namespace game::testing
