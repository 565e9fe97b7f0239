// What a commit writes: only the rows whose value differs from the file's or that the file lacks,
// whatever was set in between, and what prepared keys name. Rows written are counted through the store's
// row hook and compared with the keys whose rows changed on disk, so a row rewritten with its old value
// is caught as well as a row left out.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "store_rows.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::ChangedKeys;
using test_support::ReadStoreRows;
using test_support::StoredLiteral;

class StoreWritesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->name());
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() / ("store_writes_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "save.db";
        // The save found on disk: an int, a float, a text and a zero.
        {
            KeyValueStore seed;
            ASSERT_TRUE(seed.OpenFile(file_));
            seed.SetInt("coin", 1);
            seed.SetFloat("volume", 0.5f);
            seed.SetString("time", "638500000000000000");
            seed.SetFloat("zero", 0.0f);
            seed.Flush();
            ASSERT_TRUE(seed.CommitNow());
        }
        ASSERT_TRUE(store_.OpenFile(file_));
        store_.SetRowWrittenHook([this](int) { ++rowsWritten_; });
    }
    void TearDown() override {
        store_.Reset();
        fs::remove_all(dir_);
    }

    // Flushes and commits the frame; the keys whose rows changed on disk.
    std::set<std::string> CommitAndCompare() {
        const auto before = ReadStoreRows(file_);
        store_.Flush();
        store_.CommitFrame();
        return ChangedKeys(before, ReadStoreRows(file_));
    }

    fs::path dir_;
    fs::path file_;
    KeyValueStore store_;
    int rowsWritten_ = 0;
};

struct WriteCase {
    const char* name;
    std::function<void(KeyValueStore&)> frame;
    std::set<std::string> written;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class StoreWritesCaseTest : public StoreWritesTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(StoreWritesCaseTest, WritesExactlyTheRowsThatDifferFromTheFile) {
    GetParam().frame(store_);
    EXPECT_EQ(CommitAndCompare(), GetParam().written);
    EXPECT_EQ(rowsWritten_, static_cast<int>(GetParam().written.size()));
    EXPECT_EQ(store_.PendingChanges(), 0u);
}

const WriteCase kWriteCases[] = {
    {"NothingSet", [](KeyValueStore&) {}, {}},
    {"EveryValueSetAgain",
     [](KeyValueStore& s) {
         s.SetInt("coin", 1);
         s.SetFloat("volume", 0.5f);
         s.SetString("time", "638500000000000000");
         s.SetFloat("zero", 0.0f);
     },
     {}},
    {"OneValueChanged", [](KeyValueStore& s) { s.SetInt("coin", 2); }, {"coin"}},
    {"ThroughAPreparedKey", [](KeyValueStore& s) { s.SetString(s.Prepare("time"), "7"); }, {"time"}},
    // The file lacks the row, so even the value a read defaults to is written.
    {"AMissingRow", [](KeyValueStore& s) { s.SetInt("gem", 0); }, {"gem"}},
    {"ChangedAndBackBeforeTheFlush",
     [](KeyValueStore& s) {
         s.SetInt("coin", 5);
         s.SetInt("coin", 1);
     },
     {}},
    {"ChangedFlushedAndBackInOneFrame",
     [](KeyValueStore& s) {
         s.SetInt("coin", 5);
         s.Flush();
         s.SetInt("coin", 1);
     },
     {}},
    {"ChangedTwiceInOneFrame",
     [](KeyValueStore& s) {
         s.SetInt("coin", 5);
         s.Flush();
         s.SetInt("coin", 6);
     },
     {"coin"}},
    // Same number, another type: the row's type column changes.
    {"AnIntSetAsText", [](KeyValueStore& s) { s.SetString("coin", "1"); }, {"coin"}},
    {"MinusZeroOverZero", [](KeyValueStore& s) { s.SetFloat("zero", -0.0f); }, {"zero"}},
    {"ADeletedKey", [](KeyValueStore& s) { s.DeleteKey("volume"); }, {"volume"}},
    {"DeletedAndSetBack",
     [](KeyValueStore& s) {
         s.DeleteKey("volume");
         s.Flush();
         s.SetFloat("volume", 0.5f);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Frames, StoreWritesCaseTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After a clear the file holds nothing, so a value set again is written even when it is the old one
// (the hook counts the rows written after the clear, not the clear).
TEST_F(StoreWritesTest, AfterAClearAValueSetBackIsWritten) {
    store_.DeleteAll();
    store_.SetInt("coin", 1);
    EXPECT_EQ(CommitAndCompare(), (std::set<std::string>{"volume", "time", "zero"}));
    EXPECT_EQ(rowsWritten_, 1);
    EXPECT_EQ(StoredLiteral(ReadStoreRows(file_), "coin"), "1");
}

// Another program holds the write lock: what failed waits; a value put back to the file's in the
// meantime has nothing left to write, and the others are written with the next commit.
TEST_F(StoreWritesTest, ASaveAfterAFailedCommitWritesWhatStillDiffers) {
    auto clock = std::make_shared<FakeMonotonicClock>();
    store_.SetMonotonicClock(clock);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store_.SetInt("coin", 5);
    store_.SetFloat("volume", 1.0f);
    store_.Flush();
    store_.CommitFrame();
    ASSERT_TRUE(store_.SavesFailing());
    EXPECT_EQ(store_.PendingChanges(), 2u);

    store_.SetInt("coin", 1);  // back to what the file holds
    store_.SetInt("gem", 3);
    store_.Flush();
    EXPECT_EQ(store_.PendingChanges(), 2u) << "volume and gem";
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    rowsWritten_ = 0;
    EXPECT_EQ(CommitAndCompare(), (std::set<std::string>{"volume", "gem"}));
    EXPECT_EQ(rowsWritten_, 2);
    EXPECT_FALSE(store_.SavesFailing());

    // What was written is known to be on disk: setting it again writes nothing.
    rowsWritten_ = 0;
    store_.SetFloat("volume", 1.0f);
    store_.SetInt("gem", 3);
    EXPECT_EQ(CommitAndCompare(), std::set<std::string>{});
    EXPECT_EQ(rowsWritten_, 0);
}

// A prepared key and its text name one slot; it outlives Reset and OpenFile and then reads the new file.
TEST_F(StoreWritesTest, APreparedKeyNamesItsKeyAcrossResetsAndFiles) {
    const StoreKey coin = store_.Prepare("coin");
    EXPECT_EQ(store_.Prepare("coin"), coin);
    EXPECT_EQ(store_.KeyText(coin), "coin");
    EXPECT_EQ(store_.GetInt(coin), 1);
    store_.SetInt(coin, 9);
    EXPECT_EQ(store_.GetInt("coin"), 9);
    store_.SetInt("coin", 10);
    EXPECT_EQ(store_.GetInt(coin), 10);
    EXPECT_TRUE(store_.HasKey(coin));
    store_.Flush();
    ASSERT_TRUE(store_.CommitNow());

    store_.Reset();
    EXPECT_FALSE(store_.HasKey(coin));
    EXPECT_EQ(store_.GetInt(coin, -1), -1);
    ASSERT_TRUE(store_.OpenFile(file_));
    EXPECT_EQ(store_.GetInt(coin), 10);
    EXPECT_EQ(store_.KeyText(coin), "coin");
}

// The version moves with every change of the value and only then.
TEST_F(StoreWritesTest, AValueVersionMovesWithEveryChangeOfTheValue) {
    const StoreKey time = store_.Prepare("time");
    uint32_t version = store_.ValueVersion(time);
    const auto moved = [&] {
        const uint32_t now = store_.ValueVersion(time);
        const bool changed = now != version;
        version = now;
        return changed;
    };
    store_.SetString(time, "638500000000000000");
    EXPECT_FALSE(moved()) << "the same text";
    store_.SetString(time, "1");
    EXPECT_TRUE(moved());
    store_.Flush();
    store_.CommitFrame();
    EXPECT_FALSE(moved()) << "a commit changes no value";
    store_.DeleteKey("time");
    EXPECT_TRUE(moved());
    store_.SetString(time, "1");
    EXPECT_TRUE(moved());
    store_.DeleteAll();
    EXPECT_TRUE(moved());
    store_.SetString(time, "1");
    EXPECT_TRUE(moved());
    store_.Reset();
    EXPECT_TRUE(moved());
    ASSERT_TRUE(store_.OpenFile(file_));
    EXPECT_TRUE(moved()) << "read from the file";
}

TEST_F(StoreWritesTest, AKeyMadeByDefaultNamesNothing) {
    const StoreKey none;
    EXPECT_EQ(store_.GetInt(none, 7), 7);
    EXPECT_EQ(store_.GetString(none, "x"), "x");
    EXPECT_FALSE(store_.HasKey(none));
    store_.SetInt(none, 3);
    EXPECT_EQ(CommitAndCompare(), std::set<std::string>{});
    EXPECT_EQ(rowsWritten_, 0);
}

}  // namespace
}  // namespace engine
