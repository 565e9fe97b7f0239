// The notice that progress is not being saved: shown in every scene while the store's saves fail, gone
// with the first save that reaches the file.
#include "engine/services/save_notice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/text_mesh.h"
#include "test_world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string TextOf(GameObject* overlay, const char* child) {
    Transform* t = overlay ? overlay->transform().Find(child) : nullptr;
    auto* mesh = t ? t->gameObject().GetComponent<TextMesh>() : nullptr;
    return mesh ? mesh->text : "<none>";
}

// The store is one instance for the whole process, so the fixture gives it a file of its own and
// resets it afterwards.
struct SaveNoticeTest : testing_support::TestWorld {
    SaveNoticeTest() {
        InstallServices();
        fs::remove_all(dir);
        fs::create_directories(dir);
        store.SetMonotonicClock(clock);
        // EXPECT, because ASSERT cannot return from a constructor.
        EXPECT_TRUE(store.OpenFile(dir / "progress.db"));
    }
    ~SaveNoticeTest() override {
        // A test that stops early may still hold the lock, and closing the connection releases it.
        if (other) sqlite3_close(other);
        store.Reset();
        fs::remove_all(dir);
    }
    // Another program takes the write lock, so the game's saves fail.
    void Lock() {
        ASSERT_EQ(sqlite3_open((dir / "progress.db").c_str(), &other), SQLITE_OK);
        // IMMEDIATE takes the write lock at once, without waiting for a first write.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Cleared so that the destructor does not close it twice.
        other = nullptr;
    }
    // The write reaches the file at the end of a frame, so frames must follow before the outcome
    // shows.
    void Save(int coin) {
        store.SetInt("coin", coin);
        store.Flush();
    }
    GameObject* Overlay() { return SaveNoticeService::Get()->Overlay(); }

    KeyValueStore& store = KeyValueStore::Instance();
    std::shared_ptr<FakeMonotonicClock> clock = std::make_shared<FakeMonotonicClock>();
    // The process id keeps test runs at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("save-notice-" + std::to_string(getpid()));
    sqlite3* other = nullptr;
};

TEST_F(SaveNoticeTest, ShowsWhileSavesFailInEverySceneAndGoesWithTheFirstSave) {
    ASSERT_NE(SaveNoticeService::Get(), nullptr);
    Save(1);
    engine.RunFrames(2);
    EXPECT_EQ(Overlay(), nullptr) << "no notice while saves reach the file";

    Lock();
    Save(2);
    engine.RunFrames(2);  // the commit at the end of one frame fails; the next frame shows the notice
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->activeInHierarchy());
    EXPECT_EQ(TextOf(Overlay(), "Text"), "Progress could not be saved: another program holds the save file");
    GameObject* shown = Overlay();
    engine.RunFrames(3);
    EXPECT_EQ(Overlay(), shown) << "built once, not every frame";

    engine.NewScene("Next");
    engine.RunFrames(1);
    ASSERT_NE(Overlay(), nullptr) << "the new scene shows it too";
    // The notice must be an object of the new scene, not one left from the old.
    EXPECT_EQ(engine.scene().Find("SaveNotice"), Overlay());

    Unlock();
    // Nothing is saved again after the unlock. The store's own retry writes the waiting value, and
    // the fake clock must pass the delay first.
    clock->Advance(KeyValueStore::kRetrySeconds);
    engine.RunFrames(2);
    EXPECT_FALSE(store.SavesFailing());
    EXPECT_EQ(Overlay(), nullptr);
}

// Each fault gets its own wording, so the player can tell what to change.
TEST(SaveNoticeText, NamesWhatIsWrong) {
    EXPECT_EQ(SaveNoticeService::Text(StoreFault::DiskFull), "Progress could not be saved: the disk is full");
    EXPECT_EQ(SaveNoticeService::Text(StoreFault::ReadOnly),
              "Progress could not be saved: the save file is read-only");
}

}  // namespace
}  // namespace engine
