// Story stage 1-1 won through the real scenes while the disk that holds the save fills up mid-battle: the
// result cannot be written, the player is told so, nothing saved before is lost, and once there is room
// again the next commit writes the result that waited. Read back from the file each time.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/clock.h"
#include "engine/services/save_notice.h"
#include "game/levels/story_play_fixture.h"
#include "small_disk.h"
#include "store_rows.h"

namespace game::story_play {
namespace {

using test_support::ChangedKeys;
using test_support::ReadStoreRows;
using test_support::StoredLiteral;

std::string NoticeText(const char* child) {
    engine::GameObject* overlay = engine::SaveNoticeService::Get()->Overlay();
    engine::Transform* t = overlay ? overlay->transform().Find(child) : nullptr;
    auto* mesh = t ? t->gameObject().GetComponent<engine::TextMesh>() : nullptr;
    return mesh ? mesh->text : "<no notice>";
}

// What a won stage saves (player, consumables, equipment, scores, statistics), and what the hub stores as it
// opens (its timers and the clock's mark).
bool IsKeyTheRunSaves(const std::string& key) {
    for (const char* area : {"KVR_Player_", "KVR_Consumable", "KVR_Equipment", "KVR_Score_", "KVR_Stat",
                             "KVR_Timer_", engine::Clock::kHighWaterKey})
        if (key.rfind(area, 0) == 0) return true;
    return false;
}

struct FullDiskBattleTest : StoryPlayTest {
    test_support::SmallDisk disk{"battle"};
    std::filesystem::path file = disk.dir() / "progress.db";
    std::shared_ptr<engine::FakeMonotonicClock> clock = std::make_shared<engine::FakeMonotonicClock>();

    ~FullDiskBattleTest() override { engine::KeyValueStore::Instance().Reset(); }
};

TEST_F(FullDiskBattleTest, AResultThatCannotBeSavedWaitsIsShownAndIsWrittenOnceThereIsRoom) {
    SKIP_WITHOUT_SMALL_DISK(disk);
    auto& store = engine::KeyValueStore::Instance();
    store.SetMonotonicClock(clock);
    ASSERT_TRUE(store.OpenFile(file));
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);
    int frame = 0;
    for (; frame < 60 * 3; ++frame) {
        PlayFrame(frame);
        engine.RunFrames(1);
    }
    const auto before = ReadStoreRows(file);
    ASSERT_EQ(StoredLiteral(before, "KVR_Player_StorySubStage"), "1");
    // The disk fills: the log of the file is emptied first, so that the next save needs new room.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    disk.Fill();

    for (; frame < 60 * 90 && Level::state == Level::State::Playing; ++frame) {
        PlayFrame(frame);
        engine.RunFrames(1);
    }
    ASSERT_EQ(Level::state, Level::State::Complete);
    RunSeconds(1);
    ASSERT_TRUE(Shown("CompleteDialog"));
    EXPECT_EQ(store.Fault(), engine::StoreFault::DiskFull);
    EXPECT_GT(store.PendingChanges(), 0u);
    EXPECT_EQ(NoticeText("Text"), "Progress could not be saved: the disk is full");
    EXPECT_TRUE(log.Contains("saving failed, the disk is full"));
    Screenshot("level_complete_progress_not_saved");
    EXPECT_EQ(ReadStoreRows(file), before) << "nothing saved before is lost, nothing half-written";

    // The hub the player goes back to says it too.
    Tap("CompleteDialog/Buttons/Exit");
    for (int i = 0; i < 20 && SceneName() != "Main"; ++i) RunSeconds(0.5f);
    ASSERT_EQ(SceneName(), "Main");
    RunSeconds(1);
    EXPECT_EQ(NoticeText("Text"), "Progress could not be saved: the disk is full");
    Screenshot("main_progress_not_saved");

    // Room again: the next commit writes the result that waited.
    disk.Free();
    EXPECT_EQ(ReadStoreRows(file), before);
    clock->Advance(engine::KeyValueStore::kRetrySeconds);
    RunSeconds(0.1f);
    EXPECT_FALSE(store.SavesFailing());
    EXPECT_EQ(store.PendingChanges(), 0u);
    EXPECT_EQ(NoticeText("Text"), "<no notice>");
    const auto after = ReadStoreRows(file);
    const std::set<std::string> changed = ChangedKeys(before, after);
    for (const char* key : {"KVR_Player_StorySubStage", "KVR_Score_Story_Stage1_SubStage1", "KVR_Player_Coin",
                            "KVR_Player_Diamond"})
        EXPECT_TRUE(changed.count(key)) << key;
    engine::KeyValueStore reread;
    ASSERT_TRUE(reread.OpenFile(file));
    for (const std::string& key : changed) {
        EXPECT_TRUE(IsKeyTheRunSaves(key)) << key << " changed";
        // The clock's mark moves on in memory with every reading; it is stored with the next save.
        if (key != engine::Clock::kHighWaterKey) {
            EXPECT_EQ(reread.Describe(key), store.Describe(key))
                << key << ": the file holds what the game holds";
        }
    }
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_StorySubStage"), "2");
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), std::to_string(GameData::coin));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Diamond"), std::to_string(GameData::diamond));
    EXPECT_EQ(StoredLiteral(after, "KVR_Score_Story_Stage1_SubStage1"),
              std::to_string(GameData::storyScore[1][1]));
}

}  // namespace
}  // namespace game::story_play
