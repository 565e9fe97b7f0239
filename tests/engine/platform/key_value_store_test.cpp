/*
 * Exercises a key-value store that keeps its values in memory and saves them to an SQLite file. A
 * change passes through three steps: a setter or deletion alters memory, Flush marks the state to
 * be saved, and CommitFrame writes what was flushed as one unit. Opening a file replaces the held
 * values with the stored ones, so most tests write, close and read back through a second store.
 * Other tests bring in a competing SQLite connection, damaged rows, a killed process and unusable
 * folders to pin down what is kept when saving fails.
 */
#include "engine/platform/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_dir.h"
#include "small_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class StoreFileTest : public ::testing::Test {
  protected:
    // The folder name joins the process id with the suite and test name, so test processes running
    // side by side do not share files. Parameterized names contain slashes, which would turn into
    // nested folders, hence the replacement. Anything left by an earlier run under the same
    // process id is removed first.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() / ("kvs_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "save.db";
    }
    // Stores are locals of the test body, so they are already closed, and have done their final
    // save, when the folder goes.
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    // Only the path is prepared; the file does not exist until a store opens it.
    fs::path file_;
};

// Comparing floats with == would not do here: -0.0f equals 0.0f, and NaN does not equal itself.
// The bit patterns tell them apart.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

std::string FloatKey(size_t i) {
    std::string key = "f";
    key += std::to_string(i);
    return key;
}

TEST_F(StoreFileTest, FloatsRoundTripBitExactlyThroughTheFile) {
    // Includes values that a detour through short decimal text would damage: the smallest denormal
    // (1e-45f), both zeros, the largest magnitudes, infinity and NaN. 16777217 is 2^24 + 1, which
    // a float cannot hold, so the literal is already 16777216 before it is stored.
    const float cases[] = {1.1f,
                           0.1f,
                           -0.0f,
                           0.0f,
                           1e-45f,
                           FLT_MIN,
                           FLT_MAX,
                           -FLT_MAX,
                           16777217.0f,
                           3.14159274f,
                           std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
    {
        // The inner scope closes this store before the file is opened again, so the values read
        // below come from the file and not from memory.
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        for (size_t i = 0; i < std::size(cases); ++i) store.SetFloat(FloatKey(i), cases[i]);
        store.Flush();
        store.CommitFrame();
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(file_));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Bits(reopened.GetFloat(FloatKey(i), 99.0f)), Bits(cases[i])) << "case " << i;
}

TEST_F(StoreFileTest, ValuesOfEveryTypeSurviveReopening) {
    // The length of 27 has to be given, because the text holds a zero byte after 22 characters and
    // building the string from the bare literal would stop there, losing the tail.
    const std::string tricky = std::string("a'); DROP TABLE kv; --\0tail", 27);
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        store.SetInt("int", -123456789);
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetString("text", "on");
        store.SetString("empty", "");
        store.SetString(tricky, tricky);  // keys and values are bound, never spliced into SQL
        store.Flush();
        store.CommitFrame();
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(file_));
    EXPECT_EQ(reopened.GetInt("int"), -123456789);
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(reopened.GetString("text"), "on");
    EXPECT_TRUE(reopened.HasKey("empty"));
    // The default "x" differs from the stored value, so a lost row cannot pass for an empty
    // string.
    EXPECT_EQ(reopened.GetString("empty", "x"), "");
    EXPECT_EQ(reopened.GetString(tricky), tricky);
}

TEST(KeyValueStore, MainStoreWorksInMemoryUntilAFileIsOpened) {
    KeyValueStore& main = KeyValueStore::Instance();
    EXPECT_EQ(&main, &KeyValueStore::Instance());
    // The instance is shared by the whole process, so this test resets it before use, and again at
    // the end so that the coin does not leak into later tests.
    main.Reset();
    EXPECT_TRUE(main.File().empty());
    main.SetInt("coin", 4);
    main.Flush();
    main.CommitFrame();
    EXPECT_EQ(main.GetInt("coin"), 4);
    main.Reset();
    EXPECT_FALSE(main.HasKey("coin"));
}

TEST(KeyValueStore, MissingKeysAndOtherTypesGiveTheDefault) {
    KeyValueStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");

    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "d"), "d");
    EXPECT_FALSE(store.HasKey("missing"));

    // Reading with the wrong type does not convert: the int 5 is not returned as 5.0f or "5", the
    // caller's default is.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_TRUE(store.HasKey("i"));
    EXPECT_EQ(store.GetInt("i"), 5);  // the stored value is untouched

    store.SetFloat("i", 3.0f);  // setting with another type replaces the value and its type
    EXPECT_EQ(store.GetFloat("i"), 3.0f);
    EXPECT_EQ(store.GetInt("i", -1), -1);
}

TEST_F(StoreFileTest, OnlyFlushedChangesAreWrittenAndAsTheyWereAtTheFlush) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        store.SetInt("flushed", 1);
        store.Flush();
        store.SetInt("flushed", 2);  // changed after the flush: not part of this save
        store.SetInt("never", 3);
        // Writes the state of the flush, so the file gets flushed = 1 while memory already holds
        // 2.
        store.CommitFrame();
        EXPECT_EQ(store.GetInt("flushed"), 2);
        {
            // Opened while the first store is still open, so it sees only what has been committed
            // so far.
            KeyValueStore reader;
            ASSERT_TRUE(reader.OpenFile(file_));
            EXPECT_EQ(reader.GetInt("flushed"), 1);
            EXPECT_FALSE(reader.HasKey("never"));
        }
        store.SetInt("pending", 4);
        // This flush also takes in the two changes left over from before, flushed = 2 and never =
        // 3, so closing the store saves them together with pending. The value set afterwards has
        // no flush behind it and is lost.
        store.Flush();  // asked for but the frame never ended: still saved when the store closes
        store.SetInt("unflushed", 5);
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(file_));
    EXPECT_EQ(reopened.GetInt("flushed"), 2);
    EXPECT_EQ(reopened.GetInt("never"), 3);
    EXPECT_EQ(reopened.GetInt("pending"), 4);
    EXPECT_FALSE(reopened.HasKey("unflushed"));
}

// Another connection holds the write lock: the commit fails, the change waits, and it is tried again with
// the next flushed change or once the pause between retries is over.
TEST_F(StoreFileTest, FailedCommitWaitsAndIsRetried) {
    LogCapture log;
    auto clock = std::make_shared<FakeMonotonicClock>();
    KeyValueStore store;
    // The fake clock lets the test step over the retry pause without waiting and makes sure that
    // it does not run out by itself.
    store.SetMonotonicClock(clock);
    ASSERT_TRUE(store.OpenFile(file_));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write
    // and leave the store free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.SetInt("coin", 7);
    store.Flush();
    store.CommitFrame();
    EXPECT_EQ(store.Fault(), StoreFault::Locked);
    EXPECT_EQ(store.PendingChanges(), 1u);
    EXPECT_EQ(log.Count("saving failed, another program holds the save file"), 1u);
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is gone, but the clock has not moved, so this call must leave the change pending.
    store.CommitFrame();
    EXPECT_EQ(store.PendingChanges(), 1u) << "retried only after the pause";
    clock->Advance(KeyValueStore::kRetrySeconds);
    // No new Flush is needed: the change kept from the failed commit is written as soon as the
    // pause has passed.
    store.CommitFrame();
    EXPECT_EQ(store.PendingChanges(), 0u);
    EXPECT_FALSE(store.SavesFailing());

    // A new change is tried at once, whatever the pause.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("coin", 8);
    store.Flush();
    store.CommitFrame();
    ASSERT_TRUE(store.SavesFailing());
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    // The clock is not advanced here, so only the newly flushed change can set off the attempt. It
    // must carry the waiting coin along, which the reader confirms.
    store.SetInt("diamond", 2);
    store.Flush();
    store.CommitFrame();
    EXPECT_FALSE(store.SavesFailing());
    sqlite3_close(other);
    KeyValueStore reader;
    ASSERT_TRUE(reader.OpenFile(file_));
    EXPECT_EQ(reader.GetInt("coin"), 8);
    EXPECT_EQ(reader.GetInt("diamond"), 2);
}

TEST_F(StoreFileTest, UnreadableRowsAreSkippedWithALogLine) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        store.SetInt("good", 1);
        store.Flush();
        store.CommitFrame();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // Each row is bad in its own way: text under type 0, a number beyond the int limit of
    // 2147483647, an unknown type 7, and -1 under type 1. They go in through plain SQLite because
    // the setters could not produce them.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES('text_as_int', 0, 'abc'), ('huge', 0, 9000000000), "
                           "('odd_type', 7, 1), ('float_bits', 1, -1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture log;
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file_));
    EXPECT_EQ(store.GetInt("good"), 1);
    for (const char* key : {"text_as_int", "huge", "odd_type", "float_bits"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(key)) << key;
    }
    // Bad rows cost only themselves; the file as a whole must not be set aside, or the good row
    // would go with them.
    EXPECT_FALSE(log.Contains("moved it aside"));
}

TEST_F(StoreFileTest, OpeningAnotherFileFirstSavesWhatWasFlushed) {
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file_));
    store.SetInt("coin", 9);
    // There is no CommitFrame after this, so OpenFile itself has to write the change to the old
    // file before it loads the other one.
    store.Flush();
    ASSERT_TRUE(store.OpenFile(dir_ / "other.db"));
    EXPECT_FALSE(store.HasKey("coin"));  // the other file's values replace the held ones
    KeyValueStore reader;
    ASSERT_TRUE(reader.OpenFile(file_));
    EXPECT_EQ(reader.GetInt("coin"), 9);
}

TEST_F(StoreFileTest, DeletionsAreSaved) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Flush();
        store.CommitFrame();
        store.DeleteKey("a");
        store.Flush();
        store.CommitFrame();
    }
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // The order counts: the clear has to reach the file ahead of the later set. Applied the
        // other way round, it would wipe c as well.
        store.DeleteAll();
        store.SetInt("c", 3);  // set after the clear, so it stays
        store.Flush();
        store.CommitFrame();
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(file_));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetInt("c"), 3);
}

TEST_F(StoreFileTest, UsesWriteAheadLogAndCountsFlushes) {
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file_));
    // Flushes are counted even when nothing has changed.
    store.Flush();
    store.Flush();
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(store.File(), file_);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement and must be read before sqlite3_finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    store.Reset();
    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_TRUE(store.File().empty());
}

// A child process saves two keys in one frame and is killed part-way through the commit: the file must
// then hold both old values, never one old and one new.
class InterruptedCommitTest : public StoreFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(InterruptedCommitTest, FrameIsStoredWholeOrNotAtAll) {
    const int killAfterRows = GetParam();  // 0: the child is not killed
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        store.SetInt("coin", 1);
        store.SetInt("diamond", 1);
        store.Flush();
        store.CommitFrame();
    }
    // The store above is closed before the fork, since an SQLite connection must not be carried
    // into a child process. The child opens its own.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KeyValueStore store;
        // The child leaves through _exit so that it does not run the parent's remaining tests or
        // exit handlers. Code 3 fails the parent's check for a clean exit.
        if (!store.OpenFile(file_)) _exit(3);
        // SIGKILL cannot be caught, so no destructor or rollback code runs and recovery is left to
        // the next opening. With 1 the child dies between the two rows; with 2 both rows are
        // written but the commit is not finished, so the old values must still win.
        store.SetRowWrittenHook([killAfterRows](int rows) {
            if (rows == killAfterRows) raise(SIGKILL);
        });
        store.SetInt("coin", 2);
        // Two flushes before one CommitFrame must still end up in a single commit; written
        // separately, coin could be 2 while diamond is 1.
        store.Flush();
        store.SetInt("diamond", 2);
        store.Flush();
        store.CommitFrame();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killAfterRows == 0) {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        // Also proves that the hook fired; a child that ran to its end would make the check of the
        // old values meaningless.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(file_));
    const int expected = killAfterRows == 0 ? 2 : 1;
    EXPECT_EQ(reopened.GetInt("coin"), expected);
    EXPECT_EQ(reopened.GetInt("diamond"), expected);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, InterruptedCommitTest, ::testing::Values(0, 1, 2));

TEST_F(StoreFileTest, StoreThatCannotBeCreatedKeepsWorkingInMemory) {
    LogCapture log;
    // The temporary stream closes at the end of the statement, so a regular file now stands where
    // the store needs a folder. That fails even for a user whom permissions do not stop.
    std::ofstream(dir_ / "plain_file") << "x";
    KeyValueStore store;
    EXPECT_FALSE(store.OpenFile(dir_ / "plain_file" / "save.db"));
    EXPECT_EQ(store.Fault(), StoreFault::Unreachable);
    EXPECT_TRUE(log.Contains("the save folder cannot be used"));
    EXPECT_TRUE(log.Contains("no save could be created"));
    store.SetInt("coin", 3);
    store.Flush();
    store.CommitFrame();
    EXPECT_EQ(store.GetInt("coin"), 3);
    // The change stays pending although there is no file to take it.
    EXPECT_EQ(store.PendingChanges(), 1u);
}

TEST_F(StoreFileTest, OpeningCreatesMissingFolders) {
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(dir_ / "a" / "b" / "save.db"));
    EXPECT_TRUE(fs::exists(dir_ / "a" / "b" / "save.db"));
}

TEST_F(StoreFileTest, DataDirIsTheOverrideOrTheUsersPreferenceFolder) {
    SetDataDirOverride(dir_ / "custom");
    EXPECT_EQ(DefaultDataDir(), dir_ / "custom");
    SetDataDirOverride({});
    // Keep SDL's folder inside the test's own directory.
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may invalidate the pointer that getenv returned. The
    // variable is put back, or removed if it was not set, before the checks.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    const fs::path pref = DefaultDataDir();
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_NE(pref.string().find("brawl"), std::string::npos) << pref;
    EXPECT_TRUE(fs::is_directory(pref));
}

// The folder a command line names must hold saves: made when missing, refused (with the reason) when it is a
// file or files cannot be made in it.
TEST_F(StoreFileTest, APreparedDataDirIsAFolderThatTakesFiles) {
    std::string why;
    EXPECT_TRUE(PrepareDataDir(dir_ / "new" / "data", why)) << why;
    EXPECT_TRUE(fs::is_directory(dir_ / "new" / "data"));
    EXPECT_TRUE(fs::is_empty(dir_ / "new" / "data")) << "the check leaves nothing behind";
    std::ofstream(dir_ / "plain") << "x";
    EXPECT_FALSE(PrepareDataDir(dir_ / "plain", why));
    EXPECT_EQ(why, "not a folder");
    // Here the parent is a file, so the folder cannot be made; the reason is only required to be
    // present, as its wording may come from the system.
    EXPECT_FALSE(PrepareDataDir(dir_ / "plain" / "data", why));
    EXPECT_FALSE(why.empty());

    test_support::SmallDisk disk("data-dir");
    // Only the read-only part depends on this disk; the checks above have already run when the
    // test is skipped.
    if (std::string reason = disk.ReadOnlyWhyNot(); !reason.empty()) GTEST_SKIP() << reason;
    disk.SetReadOnly(true);
    EXPECT_FALSE(PrepareDataDir(disk.dir(), why));
    EXPECT_NE(why.find("files cannot be made in it"), std::string::npos) << why;
    disk.SetReadOnly(false);
    // The same folder is accepted once it is writable, so a refusal is not remembered.
    EXPECT_TRUE(PrepareDataDir(disk.dir(), why)) << why;
}

}  // namespace
}  // namespace engine
