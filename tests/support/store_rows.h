#pragma once
// What the save file itself holds: every row of the store's table read straight from the file, and the
// difference between two such snapshots. Tests that check what a step wrote to disk take a snapshot
// before and after it and compare the changed keys with the ones the step must write.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace test_support {

// One stored row: the type column, the SQLite type of the value and the value as an SQL literal.
struct StoredRow {
    std::string type;
    std::string sqlType;
    std::string literal;
    bool operator==(const StoredRow&) const = default;
};
using StoreRows = std::map<std::string, StoredRow>;  // by key

// Every row of the file, by key; a file that cannot be read fails the test and gives no rows.
inline StoreRows ReadStoreRows(const std::filesystem::path& file) {
    StoreRows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "SELECT key, type, typeof(value), quote(value) FROM kv ORDER BY key";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto text = [&](int column) {
            const unsigned char* t = sqlite3_column_text(stmt, column);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        rows[text(0)] = StoredRow{text(1), text(2), text(3)};
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// The value of one key as its SQL literal ('text' quoted, numbers plain); empty when the row is absent.
inline std::string StoredLiteral(const StoreRows& rows, const std::string& key) {
    auto it = rows.find(key);
    return it == rows.end() ? std::string() : it->second.literal;
}

// The keys whose row was added, removed or changed from `before` to `after`.
inline std::set<std::string> ChangedKeys(const StoreRows& before, const StoreRows& after) {
    std::set<std::string> changed;
    for (const auto& [key, row] : after) {
        auto it = before.find(key);
        if (it == before.end() || !(it->second == row)) changed.insert(key);
    }
    for (const auto& [key, row] : before)
        if (!after.count(key)) changed.insert(key);
    return changed;
}

}  // namespace test_support
