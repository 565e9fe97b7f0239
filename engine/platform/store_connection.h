#pragma once
// The key-value store's side of SQLite: opening and checking a save file, reading its rows, writing a
// frame's changes in one transaction, copies, and telling a damaged file from one that is only locked,
// read-only, full or failing for now.
#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/key_value_store.h"
#include "engine/platform/store_value.h"

namespace engine::store {

// What failed and SQLite's (or the check's) words for it.
struct Failure {
    StoreFault fault = StoreFault::None;
    std::string detail;
};

class Connection {
  public:
    Connection() = default;
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file for reading and writing, waiting up to waitMs while another program holds it, checks
    // its integrity and its table (an empty file gets the table), reads every row into `values` when
    // given (rows counts them, readable or not) and makes it ready for writes. On failure it is closed.
    bool Open(const std::filesystem::path& file, int waitMs, Values* values, size_t* rows, Failure& failure);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Writes the rows in one transaction (sorting them into key order), a clear first when asked; on
    // failure nothing is written.
    bool Write(PendingRows& rows, bool clearFirst, const std::function<void(int)>& rowHook, Failure& failure);
    // A page-for-page copy of the open file as it is now, at a path that must not exist yet.
    bool CopyTo(const std::filesystem::path& target, Failure& failure);

  private:
    bool Exec(const char* sql, Failure& failure);
    bool Prepare(const char* sql, sqlite3_stmt** out, Failure& failure);
    bool Fail(int rc, Failure& failure);
    bool CheckIntegrity(Failure& failure);
    bool CheckTable(Failure& failure);
    bool PrepareWrites(Failure& failure);
    bool BindRow(std::string_view key, const std::optional<Value>& value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
};

// Every row of `db` into values; rows counts them, readable or not. Unreadable rows are logged and
// left out.
bool ReadRows(sqlite3* db, const std::filesystem::path& file, Values& values, size_t& rows, Failure& failure);

// Reads a file that cannot be opened for writing: read-only, then as a file that does not change (when
// even reading needs files beside it that cannot be made). False when nothing could be read.
bool ReadWithoutWriting(const std::filesystem::path& file, Values& values, size_t& rows, Failure& failure);

// The first "<file><suffix><n>" (n from 1) that does not exist.
std::filesystem::path NextFreeName(const std::filesystem::path& file, const char* suffix);
// Renames the file (and the logs SQLite keeps beside it) to NextFreeName(file, suffix); the new name, or
// empty with the reason.
std::filesystem::path MoveAside(const std::filesystem::path& file, const char* suffix, std::string& why);
// Removes the files SQLite keeps beside a store file.
void RemoveSideFiles(const std::filesystem::path& file);

}  // namespace engine::store
