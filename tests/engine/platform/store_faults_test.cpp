// What the store does when the disk fills, another program locks the save or the folder is read-only:
// the save on disk is never moved aside or replaced, the game plays on what could be read, and what
// could not be written waits and is written once the file takes writes again. Every case uses a real
// file, and compares the file's rows afterwards with what they must be.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "small_disk.h"
#include "store_rows.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::ChangedKeys;
using test_support::ReadStoreRows;
using test_support::SmallDisk;
using test_support::StoredLiteral;

// A save as a game run leaves it (the store wrote it and closed, so no files lie beside it); its rows.
test_support::StoreRows MakeSave(const fs::path& file) {
    {
        KeyValueStore store;
        EXPECT_TRUE(store.OpenFile(file));
        store.SetString("G_NOVREL", "on");
        store.SetInt("KVR_Player_Coin", 5000);
        store.SetInt("KVR_Player_Diamond", 40);
        store.Flush();
        store.CommitFrame();
    }
    auto rows = ReadStoreRows(file);
    for (const char* side : {"-wal", "-shm"}) fs::remove(file.string() + side);  // what reading left
    return rows;
}

// Runs SQL on the file through a connection of its own.
void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The files beside the save whose names say it was moved aside or copied.
std::set<std::string> KeptCopies(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos || name.find(".reset-") != std::string::npos)
            names.insert(name);
    }
    return names;
}

// A store with its own test clock, so retries happen when the test moves time on.
struct ClockedStore {
    ClockedStore() { store.SetMonotonicClock(clock); }
    void Save(const char* key, int value) {
        store.SetInt(key, value);
        store.Flush();
        store.CommitFrame();
    }
    // The pause between retries passes and the frame ends.
    void RetryLater() {
        clock->Advance(KeyValueStore::kRetrySeconds);
        store.CommitFrame();
    }
    std::shared_ptr<FakeMonotonicClock> clock = std::make_shared<FakeMonotonicClock>();
    KeyValueStore store;
};

TEST(StoreOnAFullDisk, ASaveFoundOnAFullDiskIsPlayedOnAndWrittenOnceThereIsSpace) {
    SmallDisk disk("full-at-open");
    SKIP_WITHOUT_SMALL_DISK(disk);
    const fs::path file = disk.dir() / "progress.db";
    const auto before = MakeSave(file);
    disk.Fill();

    LogCapture log;
    ClockedStore s;
    EXPECT_FALSE(s.store.OpenFile(file));
    EXPECT_EQ(s.store.Fault(), StoreFault::DiskFull);
    EXPECT_EQ(s.store.GetInt("KVR_Player_Coin"), 5000) << "the game plays on the progress read";
    EXPECT_EQ(log.Count("the disk is full"), 1u);
    EXPECT_TRUE(log.Contains("playing on the progress read from it"));
    EXPECT_FALSE(log.Contains("moved"));

    s.Save("KVR_Player_Coin", 5300);
    s.RetryLater();
    EXPECT_EQ(s.store.PendingChanges(), 1u);
    EXPECT_TRUE(s.store.SavesFailing());
    disk.Free();
    EXPECT_EQ(ReadStoreRows(file), before) << "nothing was written or lost";
    EXPECT_TRUE(KeptCopies(disk.dir()).empty());

    s.RetryLater();
    EXPECT_FALSE(s.store.SavesFailing());
    EXPECT_EQ(s.store.PendingChanges(), 0u);
    const auto after = ReadStoreRows(file);
    EXPECT_EQ(ChangedKeys(before, after), std::set<std::string>{"KVR_Player_Coin"});
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), "5300");
}

TEST(StoreOnAFullDisk, NoEmptyFileIsLeftWhenANewSaveCannotBeMade) {
    SmallDisk disk("full-new");
    SKIP_WITHOUT_SMALL_DISK(disk);
    const fs::path file = disk.dir() / "progress.db";
    disk.Fill();

    LogCapture log;
    ClockedStore s;
    EXPECT_FALSE(s.store.OpenFile(file));
    EXPECT_EQ(s.store.Fault(), StoreFault::DiskFull);
    EXPECT_TRUE(log.Contains("no save could be created"));
    EXPECT_FALSE(log.Contains("moved"));
    EXPECT_FALSE(fs::exists(file)) << "the empty file the open made is taken away, not moved aside";
    s.Save("KVR_Player_Coin", 1000);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(KeptCopies(disk.dir()).empty());

    disk.Free();
    s.RetryLater();
    EXPECT_FALSE(s.store.SavesFailing());
    const auto after = ReadStoreRows(file);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), "1000");
}

TEST(StoreOnAFullDisk, SavesThatFailDuringPlayWaitAreReportedOnceAMinuteAndAreWrittenLater) {
    SmallDisk disk("full-in-play");
    SKIP_WITHOUT_SMALL_DISK(disk);
    const fs::path file = disk.dir() / "progress.db";
    MakeSave(file);
    ClockedStore s;
    ASSERT_TRUE(s.store.OpenFile(file));
    const auto before = ReadStoreRows(file);
    Sql(file, "PRAGMA wal_checkpoint(TRUNCATE)");  // the next write needs new room on the disk
    disk.Fill();

    LogCapture log;
    s.Save("KVR_Player_Coin", 5100);
    EXPECT_EQ(s.store.Fault(), StoreFault::DiskFull);
    EXPECT_EQ(log.Count("saving failed, the disk is full"), 1u);
    s.Save("KVR_Player_Diamond", 41);  // a new save is tried at once, and fails again
    s.RetryLater();
    EXPECT_EQ(log.Count("saving failed"), 1u) << "within a minute the failures are not repeated";
    s.clock->Advance(KeyValueStore::kFailureLogSeconds);
    s.store.CommitFrame();
    EXPECT_EQ(log.Count("saving failed"), 2u);
    EXPECT_TRUE(log.Contains("2 changes wait"));
    EXPECT_TRUE(log.Contains("(2 more failures since the last report)"));
    EXPECT_EQ(s.store.PendingChanges(), 2u);

    disk.Free();
    EXPECT_EQ(ReadStoreRows(file), before);
    s.store.CommitFrame();
    EXPECT_EQ(s.store.PendingChanges(), 2u) << "no retry before the pause is over";
    s.RetryLater();
    EXPECT_FALSE(s.store.SavesFailing());
    EXPECT_TRUE(log.Contains("saved again"));
    const auto after = ReadStoreRows(file);
    EXPECT_EQ(ChangedKeys(before, after), (std::set<std::string>{"KVR_Player_Coin", "KVR_Player_Diamond"}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), "5100");
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Diamond"), "41");
}

// Another program's connection that holds the file under an exclusive lock until it is released.
class ExclusiveLock {
  public:
    explicit ExclusiveLock(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        for (const char* sql :
             {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "SELECT count(*) FROM kv"})
            EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~ExclusiveLock() { Release(); }
    void Release() {
        if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

class StoreFolderTest : public ::testing::Test {
  protected:
    StoreFolderTest() : disk(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
    SmallDisk disk;
    fs::path file = disk.dir() / "progress.db";
};

TEST_F(StoreFolderTest, AFileLockedLongerThanTheWaitIsLeftAsItIsAndNeverWritten) {
    const auto before = MakeSave(file);
    ExclusiveLock lock(file);

    LogCapture log;
    ClockedStore s;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.store.OpenFile(file));
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(KeyValueStore::kOpenWaitMilliseconds));
    EXPECT_EQ(s.store.Fault(), StoreFault::Locked);
    EXPECT_TRUE(log.Contains("another program holds the save file"));
    EXPECT_TRUE(log.Contains("after waiting 2 s"));
    EXPECT_FALSE(log.Contains("moved"));
    EXPECT_FALSE(s.store.HasKey("KVR_Player_Coin")) << "nothing could be read";

    // What the game saves now starts from nothing, so it must never reach the real save.
    s.Save("KVR_Player_Coin", 1000);
    lock.Release();
    s.RetryLater();
    s.store.CommitNow();
    EXPECT_EQ(s.store.PendingChanges(), 1u);
    EXPECT_TRUE(s.store.SavesFailing());
    EXPECT_EQ(ReadStoreRows(file), before);
    EXPECT_TRUE(KeptCopies(disk.dir()).empty());
}

TEST_F(StoreFolderTest, AFileReleasedWhileTheGameWaitsOpensAsUsual) {
    MakeSave(file);
    auto lock = std::make_unique<ExclusiveLock>(file);
    std::thread release([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        lock->Release();
    });
    KeyValueStore store;
    const bool opened = store.OpenFile(file);
    release.join();
    EXPECT_TRUE(opened);
    EXPECT_EQ(store.GetInt("KVR_Player_Coin"), 5000);
    EXPECT_FALSE(store.SavesFailing());
}

TEST_F(StoreFolderTest, AReadOnlyFolderIsPlayedOnAndWrittenOnceItCanBe) {
    if (std::string why = disk.ReadOnlyWhyNot(); !why.empty()) GTEST_SKIP() << why;
    const auto before = MakeSave(file);
    disk.SetReadOnly(true);

    LogCapture log;
    ClockedStore s;
    EXPECT_FALSE(s.store.OpenFile(file));
    EXPECT_EQ(s.store.Fault(), StoreFault::ReadOnly);
    EXPECT_EQ(s.store.GetInt("KVR_Player_Coin"), 5000);
    EXPECT_EQ(log.Count("the save file is read-only"), 1u);
    EXPECT_FALSE(log.Contains("moved aside"));
    EXPECT_FALSE(log.Contains("damaged"));
    s.Save("KVR_Player_Diamond", 45);
    s.RetryLater();
    EXPECT_EQ(s.store.PendingChanges(), 1u);

    disk.SetReadOnly(false);
    EXPECT_EQ(ReadStoreRows(file), before);
    EXPECT_TRUE(KeptCopies(disk.dir()).empty());
    s.RetryLater();
    EXPECT_FALSE(s.store.SavesFailing());
    const auto after = ReadStoreRows(file);
    EXPECT_EQ(ChangedKeys(before, after), std::set<std::string>{"KVR_Player_Diamond"});
}

TEST_F(StoreFolderTest, AReadOnlyFileInAWritableFolderIsPlayedOnAndLeftAsItIs) {
    const auto before = MakeSave(file);
    disk.SetFileReadOnly(file);

    LogCapture log;
    ClockedStore s;
    EXPECT_FALSE(s.store.OpenFile(file));
    EXPECT_EQ(s.store.Fault(), StoreFault::ReadOnly);
    EXPECT_EQ(s.store.GetInt("KVR_Player_Coin"), 5000);
    EXPECT_TRUE(log.Contains("the save file is read-only"));
    s.Save("KVR_Player_Coin", 4000);
    s.RetryLater();
    EXPECT_EQ(s.store.PendingChanges(), 1u);
    s.store.Reset();  // the game ends; the file is released before it becomes writable again
    disk.SetFileWritable(file);
    EXPECT_EQ(ReadStoreRows(file), before);
    EXPECT_TRUE(KeptCopies(disk.dir()).empty());
}

TEST_F(StoreFolderTest, ADamagedFileThatCannotBeMovedAsideIsNeitherReplacedNorWritten) {
    if (std::string why = disk.ReadOnlyWhyNot(); !why.empty()) GTEST_SKIP() << why;
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(4096, '\x5a');
    }
    disk.SetReadOnly(true);
    LogCapture log;
    ClockedStore s;
    EXPECT_FALSE(s.store.OpenFile(file));
    EXPECT_EQ(s.store.Fault(), StoreFault::Damaged);
    EXPECT_TRUE(log.Contains("could not be moved aside"));
    EXPECT_TRUE(log.Contains("leaving the file as it is"));
    s.Save("KVR_Player_Coin", 1000);
    disk.SetReadOnly(false);
    s.RetryLater();
    EXPECT_EQ(s.store.PendingChanges(), 1u) << "a new save never goes over a file that was not read";
    EXPECT_EQ(fs::file_size(file), 4096u);
    EXPECT_TRUE(KeptCopies(disk.dir()).empty());
}

}  // namespace
}  // namespace engine
