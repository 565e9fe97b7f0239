// The tests' reader of a save file: every row as the file holds it, and the keys two snapshots differ in.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/key_value_store.h"
#include "store_rows.h"
#include "test_world.h"

namespace {

using test_support::ChangedKeys;
using test_support::StoredRow;
using test_support::StoreRows;

// Each before row differs from its after row in at most one column: NewValue goes from 1 to 2,
// NewType from 0 to 1, NewSqlType from integer to real. A comparison that skipped a column would
// therefore lose exactly one expected key.
TEST(StoreRows, ChangedKeysAreTheAddedRemovedAndChangedOnes) {
    const StoreRows before = {
        {"Kept", {"0", "integer", "7"}},       {"Removed", {"0", "integer", "1"}},
        {"NewValue", {"0", "integer", "1"}},   {"NewType", {"0", "integer", "1"}},
        {"NewSqlType", {"0", "integer", "1"}},
    };
    const StoreRows after = {
        {"Kept", {"0", "integer", "7"}},    {"NewValue", {"0", "integer", "2"}},
        {"NewType", {"1", "integer", "1"}}, {"NewSqlType", {"0", "real", "1"}},
        {"Added", {"2", "text", "'on'"}},
    };
    EXPECT_EQ(ChangedKeys(before, after),
              (std::set<std::string>{"Added", "NewSqlType", "NewType", "NewValue", "Removed"}));
    // Swapping the snapshots turns the added key into a removed one and back, so the set must stay
    // the same.
    EXPECT_EQ(ChangedKeys(after, before),
              (std::set<std::string>{"Added", "NewSqlType", "NewType", "NewValue", "Removed"}));
    EXPECT_TRUE(ChangedKeys(after, after).empty());
    EXPECT_TRUE(ChangedKeys({}, {}).empty());
}

TEST(StoreRows, ReadsEveryCommittedRowOfTheFile) {
    const std::filesystem::path file = testing_support::TempPath("store_rows.db");
    const auto remove = [&file] {
        // SQLite in write-ahead mode keeps its -wal and -shm files beside the database, and a
        // leftover log could bring old rows into the new file. Removing a file that does not exist
        // is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    };
    remove();
    auto& store = engine::KeyValueStore::Instance();
    ASSERT_TRUE(store.OpenFile(file));
    store.SetInt("Coins", 250);
    store.SetString("Mark", "on");
    store.Flush();
    // Taken between Flush and CommitFrame, to show that Flush alone leaves the file without rows.
    const StoreRows uncommitted = test_support::ReadStoreRows(file);
    store.CommitFrame();
    const StoreRows rows = test_support::ReadStoreRows(file);
    // Both snapshots are already in memory, so the cleanup runs before the expectations and a
    // failed one cannot leave the file behind.
    store.Reset();
    remove();

    EXPECT_TRUE(uncommitted.empty()) << "nothing reaches the file before the frame's commit";
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(test_support::StoredLiteral(rows, "Coins"), "250");
    EXPECT_EQ(test_support::StoredLiteral(rows, "Mark"), "'on'");
    EXPECT_EQ(test_support::StoredLiteral(rows, "Missing"), "");
    // An assertion, because at() below throws when the key is absent.
    ASSERT_EQ(rows.count("Coins"), 1u);
    EXPECT_EQ(rows.at("Coins").sqlType, "integer");
    EXPECT_EQ(ChangedKeys(uncommitted, rows), (std::set<std::string>{"Coins", "Mark"}));
}

}  // namespace
