// Save files that are really damaged, rows of another type than the game reads them as, a file in UTF-16,
// and the copy a new save keeps of the save it replaces. Every case compares the rows of the file (and of
// the copy kept) with what they must be.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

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
using test_support::StoredLiteral;
using test_support::StoreRows;

// The table as raw SQL, for a case that builds its file without the store. The value column
// declares no type, so SQLite converts nothing put into it: '12' stays text and 250 stays an
// integer, even in rows of the same type number. In the rows used here type 0 marks an int, 1 a
// float and 2 a text.
constexpr const char* kTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Public, so that the cases of a table can make their files through it.
class StoreDamageTest : public ::testing::Test {
  public:
    // The process id and test name keep tests running side by side out of each other's folder, and
    // the removal clears what an earlier process with the same id left. The save itself is not
    // created here, so a case that opens file_ straight away gets a first start.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("kvs_damage_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "progress.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs SQL on a file through a connection of its own.
    static void Sql(const fs::path& file, const std::string& sql) {
        sqlite3* db = nullptr;
        // A missing file is created by the open, which lets cases build a save from SQL alone. A
        // failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The store's own save of a few rows, closed.
    void MakeSave() {
        // The store is local, so it has closed the file by the time a case cuts or patches its
        // bytes.
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        store.SetInt("coin", 5000);
        store.SetString("G_NOVREL", "on");
        store.Flush();
        store.CommitFrame();
    }

    fs::path dir_;
    fs::path file_;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take the bytes as they are, whitespace included. A file that cannot
    // be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller's next step. Earlier content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The store's save with bytes of it replaced (the first match of `from` becomes `to`).
void Patch(const fs::path& file, const std::string& from, const std::string& to) {
    std::string bytes = ReadBytes(file);
    const size_t at = bytes.find(from);
    // Without a match the replace below would throw, so the helper stops here and leaves the file
    // as it was.
    ASSERT_NE(at, std::string::npos) << from;
    // Both texts should have the same length, as "CREATE TABLE kv" and "CREATE TABLX kv" do with
    // 15 bytes each: SQLite finds its data by offset, and a shift would damage more than the part
    // meant.
    bytes.replace(at, from.size(), to);
    WriteBytes(file, bytes);
}

TEST_F(StoreDamageTest, EachKindOfDamageIsMovedAsideWholeAndANewSaveHoldsOnlyWhatTheGameWrote) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*make)(StoreDamageTest&);
        const char* reason;  // part of the log line
    };
    const Case cases[] = {
        {"not a database", [](StoreDamageTest& t) { WriteBytes(t.file_, std::string(5000, '\x5a')); },
         "file is not a database"},
        {"malformed schema",
         [](StoreDamageTest& t) {
             t.MakeSave();
             Patch(t.file_, "CREATE TABLE kv", "CREATE TABLX kv");
         },
         "malformed"},
        {"a page cut off",
         [](StoreDamageTest& t) {
             t.MakeSave();
             // The start of the file, with header and schema, stays readable; only the end is
             // missing.
             fs::resize_file(t.file_, fs::file_size(t.file_) - 1024);
         },
         "integrity check"},
        {"freelist count",
         [](StoreDamageTest& t) {
             t.MakeSave();
             std::string bytes = ReadBytes(t.file_);
             // Byte 39 is the lowest of the four, so with the other three at zero the header now
             // claims 3 free pages.
             bytes[39] = 3;  // freelist count (big-endian at offset 36): only the integrity check sees it
             WriteBytes(t.file_, bytes);
         },
         "integrity check"},
        {"table without its key",
         [](StoreDamageTest& t) {
             // The column names are the right ones, so names alone would not give this file away.
             // Without the primary key it can hold two rows for coin, 1 and 2, with nothing to say
             // which counts.
             Sql(t.file_,
                 "CREATE TABLE kv(key TEXT NOT NULL, type INTEGER NOT NULL, value);"
                 "INSERT INTO kv VALUES('coin', 0, 1), ('coin', 0, 2)");
         },
         "table kv has the columns key, type, value instead of key (primary key)"},
        {"other columns",
         [](StoreDamageTest& t) { Sql(t.file_, "CREATE TABLE kv(name TEXT, amount INTEGER)"); },
         "table kv has the columns name, amount"},
        {"other tables",
         [](StoreDamageTest& t) { Sql(t.file_, "CREATE TABLE scores(name TEXT, best INTEGER)"); },
         "other tables and no kv table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table of cases. With the last case's files still here,
        // CREATE TABLE could meet an existing table, and the damaged file would be kept as
        // .corrupt-2 instead of the name expected below.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(*this);
        // Taken before the store opens the file, because that open moves it away.
        const std::string original = ReadBytes(file_);
        LogCapture log;
        {
            // The inner scope closes the store before the files on disk are compared.
            KeyValueStore store;
            EXPECT_TRUE(store.OpenFile(file_));
            EXPECT_EQ(log.Count("is damaged"), 1u);
            EXPECT_TRUE(log.Contains(c.reason));
            EXPECT_TRUE(log.Contains("moved it aside to " + file_.string() + ".corrupt-1"));
            EXPECT_FALSE(store.HasKey("coin"));
            for (int coin : {10, 20, 30}) {  // each save replaces its row
                store.SetInt("coin", coin);
                store.Flush();
                store.CommitFrame();
            }
        }
        // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of raw bytes.
        EXPECT_TRUE(ReadBytes(file_.string() + ".corrupt-1") == original)
            << "kept untouched for a look later";
        const StoreRows rows = ReadStoreRows(file_);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(StoredLiteral(rows, "coin"), "30");
    }
}

TEST_F(StoreDamageTest, EachDamagedFileTakesTheNextFreeName) {
    WriteBytes(file_, "first bad file, long enough to be read as a database header by SQLite ........ ");
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file_));
    // Lets go of the first file, so that another can be put at the same path and opened by the
    // same store.
    store.Reset();
    // The bad file is already aside; this removes the new save that took its place.
    fs::remove(file_);
    WriteBytes(file_, "second bad file, long enough to be read as a database header by SQLite ....... ");
    ASSERT_TRUE(store.OpenFile(file_));
    EXPECT_EQ(ReadBytes(file_.string() + ".corrupt-1").substr(0, 5), "first");
    EXPECT_EQ(ReadBytes(file_.string() + ".corrupt-2").substr(0, 6), "second");
}

// Rows written by another version or by hand: an int kept as text, numbers kept as text rows, texts read as
// numbers. What can be read as asked is; the rest is logged once with its key and gives the default, and
// the row stays until the game writes that key.
TEST_F(StoreDamageTest, RowsOfAnotherTypeReadAsTheirNumberOrTheDefaultAndStayUntilWritten) {
    MakeSave();
    // Type and stored value disagree on purpose. ('int as text', 0, '5000') still reads as 5000
    // and ('text of a number', 2, '-42') as -42, while 'five' has no number to give.
    Sql(file_,
        "INSERT INTO kv VALUES('int as text', 0, '5000'), ('text of a number', 2, '-42'),"
        "('int as words', 0, 'five'), ('version as text', 2, '1.1'), ('int read as text', 0, 7),"
        "('int out of range', 2, '3000000000'), ('long text', 2, '" +
            std::string(5000, 'z') + "')");
    const StoreRows before = ReadStoreRows(file_);
    LogCapture log;
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file_));
    EXPECT_EQ(store.GetInt("int as text", -1), 5000);
    EXPECT_EQ(store.GetInt("text of a number", -1), -42);
    EXPECT_EQ(store.GetInt("int as words", -1), -1);
    EXPECT_TRUE(log.Contains("\"int as words\""));
    for (int i = 0; i < 2; ++i) {  // logged once, however often the game asks
        // Text that looks like a float is still not read as one: "1.1" gives the default 0.0.
        EXPECT_EQ(store.GetFloat("version as text", 0.0f), 0.0f);
        EXPECT_EQ(store.GetString("int read as text", "none"), "none");
        // 3000000000 is above 2147483647, the largest 32-bit int, so the default comes back rather
        // than a wrapped number.
        EXPECT_EQ(store.GetInt("int out of range", -1), -1);
        EXPECT_EQ(store.GetInt("long text", -1), -1);
    }
    EXPECT_EQ(log.Count("key \"version as text\" holds text \"1.1\", not a float"), 1u);
    EXPECT_EQ(log.Count("key \"int read as text\" holds int 7, not a text"), 1u);
    EXPECT_EQ(log.Count("key \"int out of range\" holds text \"3000000000\", not a whole number"), 1u);
    EXPECT_EQ(log.Count("(5000 bytes)"), 1u) << "a long value is cut in the log";
    for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 400u);

    store.SetInt("coin", 5001);         // another key is saved: the odd rows stay as they are
    // The text '5000' was read as the number 5000, so the store sees no change. A write would turn
    // the row's literal from '5000' into 5000 and add the key to the set below.
    store.SetInt("int as text", 5000);  // the same number: nothing to write
    store.Flush();
    store.CommitFrame();
    StoreRows after = ReadStoreRows(file_);
    EXPECT_EQ(ChangedKeys(before, after), std::set<std::string>{"coin"});

    store.SetInt("int as words", 5);
    store.SetFloat("version as text", 1.1f);
    store.Flush();
    store.CommitFrame();
    after = ReadStoreRows(file_);
    // Still compared with the rows from before the first commit, so coin is in the set again.
    EXPECT_EQ(ChangedKeys(before, after), (std::set<std::string>{"coin", "int as words", "version as text"}));
    EXPECT_EQ(after["int as words"].literal, "5");
    EXPECT_EQ(after["version as text"].type, "1");
}

TEST_F(StoreDamageTest, TextsOfAUtf16FileReadAsUtf8AndAreWrittenBackAsText) {
    Sql(file_, std::string("PRAGMA encoding='UTF-16le';") + kTable +
                   ";INSERT INTO kv VALUES('name', 2, 'h\xc3\xa9llo w\xc3\xb6rld'), ('coin', 0, 250),"
                   "('gems', 0, '12'), ('G_NOVREL', 2, 'on')");
    const StoreRows before = ReadStoreRows(file_);
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file_));
    EXPECT_EQ(store.GetString("name"), "h\xc3\xa9llo w\xc3\xb6rld");
    EXPECT_EQ(store.GetString("G_NOVREL"), "on");
    EXPECT_EQ(store.GetInt("coin"), 250);
    EXPECT_EQ(store.GetInt("gems"), 12);
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the d and
    // e would become part of \xb8.
    store.SetString("name",
                    "\xc3\xbcnic\xc3\xb8"
                    "de");
    store.Flush();
    store.CommitFrame();
    const StoreRows after = ReadStoreRows(file_);
    EXPECT_EQ(ChangedKeys(before, after), std::set<std::string>{"name"});
    EXPECT_EQ(after.at("name").literal,
              "'\xc3\xbcnic\xc3\xb8"
              "de'");
    EXPECT_EQ(after.at("name").sqlType, "text");
}

TEST_F(StoreDamageTest, ANewSaveOverAnOldOneFirstKeepsACopyBesideIt) {
    MakeSave();
    const StoreRows old = ReadStoreRows(file_);
    // Run 1 replaces the rows of MakeSave and run 2 those of run 1, so .reset-1 holds coin 5000
    // and .reset-2 holds coin 1001.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const StoreRows replaced = ReadStoreRows(file_);
        LogCapture log;
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file_));
        store.KeepCopyBeforeReset("its data version differs");
        // The call above only asks for the copy; the file appears with the commit that replaces
        // the save.
        EXPECT_FALSE(fs::exists(file_.string() + ".reset-" + std::to_string(run))) << "copied when written";
        store.DeleteAll();
        store.SetInt("coin", 1000 + run);
        store.Flush();
        store.CommitFrame();
        const std::string copy = file_.string() + ".reset-" + std::to_string(run);
        EXPECT_EQ(log.Count("starting a new save over the one found (its data version differs); kept a copy "
                            "of it as " +
                            copy),
                  1u);
        EXPECT_EQ(ReadStoreRows(copy), replaced);
        EXPECT_EQ(StoredLiteral(ReadStoreRows(file_), "coin"), std::to_string(1000 + run));
        EXPECT_EQ(ReadStoreRows(file_).size(), 1u);
    }
    EXPECT_EQ(ReadStoreRows(file_.string() + ".reset-1"), old) << "an earlier copy is never overwritten";
}

TEST_F(StoreDamageTest, AFirstStartKeepsNoCopy) {
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file_));
    // No file existed at the open, so there is nothing to copy even though a write follows.
    store.KeepCopyBeforeReset("it holds no game data");
    store.SetInt("coin", 1);
    store.Flush();
    store.CommitFrame();
    EXPECT_FALSE(fs::exists(file_.string() + ".reset-1"));
}

TEST(StoreResetOnAFullDisk, NothingReplacesTheOldSaveBeforeItsCopyIsKept) {
    test_support::SmallDisk disk("reset-full");
    SKIP_WITHOUT_SMALL_DISK(disk);
    const fs::path file = disk.dir() / "progress.db";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file));
        for (int i = 0; i < 200; ++i) store.SetInt("key" + std::to_string(i), i);
        store.Flush();
        store.CommitFrame();
    }
    const StoreRows old = ReadStoreRows(file);
    auto clock = std::make_shared<FakeMonotonicClock>();
    KeyValueStore store;
    // With a fake clock the retry cannot come due until the test moves time on.
    store.SetMonotonicClock(clock);
    ASSERT_TRUE(store.OpenFile(file));
    // Filled after the open, since opening on a full disk already fails; here the failure must
    // fall on the commit that makes the copy.
    disk.Fill();
    store.KeepCopyBeforeReset("it holds no game data");
    store.DeleteAll();
    store.SetInt("coin", 1000);
    store.Flush();
    store.CommitFrame();
    EXPECT_EQ(store.Fault(), StoreFault::DiskFull);
    EXPECT_FALSE(fs::exists(file.string() + ".reset-1"));
    // Room comes back before the rows are read, as reading can create files beside the save. The
    // clock has not moved, so no retry has run yet.
    disk.Free();
    EXPECT_EQ(ReadStoreRows(file), old);

    // The waiting changes need no new Flush: once the pause has passed, the next frame's commit
    // makes the copy and then writes the single coin row.
    clock->Advance(KeyValueStore::kRetrySeconds);
    store.CommitFrame();
    EXPECT_FALSE(store.SavesFailing());
    EXPECT_EQ(ReadStoreRows(file.string() + ".reset-1"), old);
    const StoreRows rows = ReadStoreRows(file);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(StoredLiteral(rows, "coin"), "1000");
}

}  // namespace
}  // namespace engine
