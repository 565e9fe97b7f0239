/*
 * Stores typed values by key in the SQLite table kv and sorts SQLite's many error codes into a few
 * faults. Opening runs in a fixed order: check the pages, check or create the table, read the
 * rows, then switch the journal and prepare the statements that Write reuses for later
 * transactions. A failing step passes its result code through Classify, which also looks at the
 * folder, and comes back as false with a filled Failure. ReadWithoutWriting is the way in for a
 * file that cannot be opened for writing, and MoveAside gets a file out of the way together with
 * its log.
 */
#include "engine/platform/store_connection.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine::store {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps a number or text just as it was bound.
// WITHOUT ROWID stores the rows in the primary key's own index, which is why Write sorts by key.
constexpr const char* kTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Runs a prepared statement to its end and makes it reusable; the step's result code.
int Run(sqlite3_stmt* stmt) {
    // Success is SQLITE_DONE here, not SQLITE_OK, and callers compare against that. The reset
    // keeps the bindings, so parameters must be bound again before the next run.
    int rc;
    do {
        rc = sqlite3_step(stmt);
    } while (rc == SQLITE_ROW);
    sqlite3_reset(stmt);
    return rc;
}

// A bare "save.db" has an empty parent path, which the system calls would reject, so it becomes
// "."; "data/save.db" gives "data".
fs::path Folder(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Read-only means either a read-only mount or no write permission for this process. A missing
// folder also answers true, because access fails on it, so Classify rules that case out first.
bool FolderReadOnly(const fs::path& folder) {
    struct statvfs info {};
    return (statvfs(folder.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0) ||
           access(folder.c_str(), W_OK) != 0;
}

// SQLite reports a read-only folder as "unable to open" and a full disk as an I/O error: the folder
// itself tells which it was.
StoreFault Classify(int rc, const fs::path& file) {
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return StoreFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::Locked;
        case SQLITE_FULL:
            return StoreFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreFault::ReadOnly;
        default:
            break;
    }
    // What is left, such as SQLITE_CANTOPEN or SQLITE_IOERR, does not name its cause, so the
    // folder is examined as it is now, after the failure.
    const fs::path folder = Folder(file);
    std::error_code ec;
    struct statvfs info {};
    if (!fs::is_directory(folder, ec) || statvfs(folder.c_str(), &info) != 0) return StoreFault::Unreachable;
    // The file can be write-protected in a writable folder, so both are asked. This comes before
    // the space check, so a full read-only volume counts as read-only.
    if (FolderReadOnly(folder) || (fs::exists(file, ec) && access(file.c_str(), W_OK) != 0))
        return StoreFault::ReadOnly;
    // f_bavail counts the blocks open to ordinary users; it can reach 0 while f_bfree still shows
    // a reserve.
    if (info.f_bavail == 0 || info.f_bfree == 0) return StoreFault::DiskFull;
    return StoreFault::IoError;
}

// A row's value, or nothing when it cannot be read as its type. Texts come through SQLite's conversion,
// so a UTF-16 file reads as UTF-8; an int stored as the text of a whole number reads as that number.
std::optional<Value> ReadValue(sqlite3_stmt* stmt) {
    const int64_t type = sqlite3_column_int64(stmt, 1);
    const int columnType = sqlite3_column_type(stmt, 2);
    // The text must be fetched before its size: the fetch may convert the value to UTF-8, and
    // sqlite3_column_bytes then counts the converted bytes.
    const auto text = [stmt] {
        const unsigned char* bytes = sqlite3_column_text(stmt, 2);
        const size_t size = static_cast<size_t>(sqlite3_column_bytes(stmt, 2));
        return std::string(bytes ? reinterpret_cast<const char*>(bytes) : "", bytes ? size : 0);
    };
    if (type == static_cast<int>(ValueType::String)) {
        // A blob is taken byte for byte, with no conversion of its encoding. An empty blob comes
        // back as a null pointer with size 0 and gives an empty string.
        if (columnType == SQLITE_BLOB) {
            const void* bytes = sqlite3_column_blob(stmt, 2);
            const size_t size = static_cast<size_t>(sqlite3_column_bytes(stmt, 2));
            return Value(std::string(bytes ? static_cast<const char*>(bytes) : "", size));
        }
        if (columnType == SQLITE_NULL) return std::nullopt;
        return Value(text());
    }
    // Asking SQLite for the number would turn text such as "abc" into 0; here the row counts as
    // unreadable instead.
    if (type == static_cast<int>(ValueType::Int) && columnType == SQLITE_TEXT) {
        if (auto number = WholeNumber(text())) return Value(*number);
        return std::nullopt;
    }
    // From here on only integers are valid, for floats too, since BindRow stores a float as its
    // bit pattern. A row of type Float holding an SQL real is therefore unreadable.
    if (columnType != SQLITE_INTEGER) return std::nullopt;
    const int64_t number = sqlite3_column_int64(stmt, 2);
    // SQLite integers have 64 bits, so 2147483648 is refused rather than wrapped to a negative
    // int.
    if (type == static_cast<int>(ValueType::Int) && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(number));
    // The integer holds the float's 32 bits, unsigned: 1065353216 is 0x3F800000, which reads back
    // as 1.0f.
    if (type == static_cast<int>(ValueType::Float) && number >= 0 && number <= 0xFFFFFFFFll)
        return Value(std::bit_cast<float>(static_cast<uint32_t>(number)));
    return std::nullopt;
}

// The stored form of a row for a log line: its type column and its value as SQL shows it.
std::string DescribeRow(sqlite3_stmt* stmt) {
    const unsigned char* value = sqlite3_column_text(stmt, 2);
    const char* sqlType = "";
    switch (sqlite3_column_type(stmt, 2)) {
        case SQLITE_INTEGER:
            sqlType = "integer";
            break;
        case SQLITE_FLOAT:
            sqlType = "real";
            break;
        case SQLITE_TEXT:
            sqlType = "text";
            break;
        case SQLITE_BLOB:
            sqlType = "blob";
            break;
        default:
            sqlType = "null";
    }
    return fmt::format("type {} with the {} value \"{}\"", sqlite3_column_int64(stmt, 1), sqlType,
                       LogExcerpt(value ? reinterpret_cast<const char*>(value) : ""));
}

// "file:" URI of a path, with the characters a URI gives meaning to escaped.
std::string FileUri(const fs::path& file) {
    // For example, "a#1.db" becomes "file:a%231.db". Left as it is, the # would end the path at
    // "a", and a ? would start the parameters early.
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri;
}

}  // namespace

// Rows are gathered in a local map and handed over only after SQLITE_DONE, so a read that breaks
// off midway leaves values and rows untouched. An unreadable row does not fail the read.
bool ReadRows(sqlite3* db, const fs::path& file, Values& values, size_t& rows, Failure& failure) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
    Values loaded;
    size_t seen = 0;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(stmt)) != SQLITE_ROW) break;
        ++seen;
        const unsigned char* keyText = sqlite3_column_text(stmt, 0);
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        keyText ? static_cast<size_t>(sqlite3_column_bytes(stmt, 0)) : 0);
        if (std::optional<Value> value = ReadValue(stmt))
            loaded.insert_or_assign(std::move(key), std::move(*value));
        else
            Log().warn(
                "Store {}: the row of key \"{}\" ({}) cannot be read; the game reads the default and the "
                "row stays until the game writes the key",
                file.string(), LogExcerpt(key), DescribeRow(stmt));
    }
    const bool ok = rc == SQLITE_DONE;
    // The message belongs to the connection's latest call, so it is copied before the statement is
    // finalized.
    if (!ok) failure = {Classify(rc, file), sqlite3_errmsg(db)};
    sqlite3_finalize(stmt);
    if (!ok) return false;
    values = std::move(loaded);
    rows = seen;
    return true;
}

// The second try overwrites the failure of the first, and a success on the second leaves the first
// one's failure in place, so failure has meaning only when the result is false.
bool ReadWithoutWriting(const fs::path& file, Values& values, size_t& rows, Failure& failure) {
    const std::string plain = file.string();
    const std::string unchanging = FileUri(file) + "?immutable=1";
    for (const std::string* name : {&plain, &unchanging}) {
        sqlite3* db = nullptr;
        // The immutable parameter is understood only in a URI name, hence the extra flag for the
        // second try. It makes SQLite skip locking and ignore any log beside the file.
        const int flags = SQLITE_OPEN_READONLY | (name == &unchanging ? SQLITE_OPEN_URI : 0);
        const int rc = sqlite3_open_v2(name->c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) failure = {Classify(rc, file), db ? sqlite3_errmsg(db) : "out of memory"};
        const bool ok = rc == SQLITE_OK && ReadRows(db, file, values, rows, failure);
        // A failed open can still leave a handle that must be released; closing a null one does
        // nothing.
        sqlite3_close_v2(db);
        if (ok) return true;
    }
    return false;
}

// Returns false in every case, so callers can write "rc == SQLITE_OK || Fail(rc, failure)". Call
// it before another call on db_ replaces the message.
bool Connection::Fail(int rc, Failure& failure) {
    failure = {Classify(rc, file_), db_ ? sqlite3_errmsg(db_) : "out of memory"};
    if (failure.fault == StoreFault::ReadOnly && FolderReadOnly(Folder(file_)))
        failure.detail += " in a read-only folder";
    return false;
}

bool Connection::Exec(const char* sql, Failure& failure) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || Fail(rc, failure);
}

bool Connection::Prepare(const char* sql, sqlite3_stmt** out, Failure& failure) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    return rc == SQLITE_OK || Fail(rc, failure);
}

bool Connection::CheckIntegrity(Failure& failure) {
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare("PRAGMA quick_check", &stmt, failure)) return false;
    std::string result;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        // The text is copied at once, because the next step invalidates the pointer.
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
        // quick_check reports one row per problem; a second row is never "ok".
        if (sqlite3_step(stmt) == SQLITE_ROW) result += " (and more)";
        rc = SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Fail(rc, failure);
    if (result == "ok") return true;
    std::replace(result.begin(), result.end(), '\n', ' ');  // one log line
    failure = {StoreFault::Damaged, "integrity check: " + LogExcerpt(result, 200)};
    return false;
}

// The table must be the store's: columns key, type and value, keyed by key alone (without the key every
// save would add rows). A file with no tables at all gets it; one with other tables is not a save.
bool Connection::CheckTable(Failure& failure) {
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare("SELECT lower(name), pk FROM pragma_table_info('kv') ORDER BY cid", &stmt, failure))
        return false;
    std::string columns;
    bool keyed = false;
    // The sum accepts only the exact set of columns: type and value add 1 each to make 2, while a
    // stray column adds 10. With key, type, value and an extra "time" it is 12; with value missing
    // it is 1.
    int others = 0, rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(stmt, 0);
        const std::string column = name ? reinterpret_cast<const char*>(name) : "";
        const int pk = sqlite3_column_int(stmt, 1);
        columns += (columns.empty() ? "" : ", ") + column + (pk ? " (key)" : "");
        if (column == "key" && pk == 1)
            keyed = true;
        else if ((column == "type" || column == "value") && pk == 0)
            ++others;
        else
            others += 10;  // a column or key the store does not have
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Fail(rc, failure);
    if (keyed && others == 2) return true;
    if (!columns.empty()) {
        failure = {StoreFault::Damaged, "table kv has the columns " + LogExcerpt(columns, 120) +
                                            " instead of key (primary key), type, value"};
        return false;
    }
    if (!Prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table'", &stmt, failure)) return false;
    rc = sqlite3_step(stmt);
    const int tables = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return Fail(rc, failure);
    if (tables > 0) {
        failure = {StoreFault::Damaged, "the file holds other tables and no kv table"};
        return false;
    }
    return Exec(kTable, failure);
}

// Needs the table kv to exist, because preparing the INSERT and DELETE statements looks it up;
// hence its place after CheckTable.
bool Connection::PrepareWrites(Failure& failure) {
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare("PRAGMA journal_mode=WAL", &stmt, failure)) return false;
    const int rc = sqlite3_step(stmt);
    const unsigned char* mode = rc == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
    const std::string journal = mode ? reinterpret_cast<const char*>(mode) : "";
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return Fail(rc, failure);
    if (journal != "wal")
        Log().warn("Store {} runs in journal mode {} instead of WAL", file_.string(), journal);
    // With FULL, each commit in WAL mode syncs the log, so a finished save survives a power cut.
    // The chain stops at the first failure, and Close releases the statements already prepared.
    return Exec("PRAGMA synchronous=FULL", failure) && Prepare("BEGIN IMMEDIATE", &begin_, failure) &&
           Prepare("COMMIT", &commit_, failure) && Prepare("ROLLBACK", &rollback_, failure) &&
           Prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", &upsert_, failure) &&
           Prepare("DELETE FROM kv WHERE key = ?1", &remove_, failure) &&
           Prepare("DELETE FROM kv", &removeAll_, failure);
}

// When values is given, rows must be too. Both may already be filled when a later step fails, so
// their contents do not show that the file is open.
bool Connection::Open(const fs::path& file, int waitMs, Values* values, size_t* rows, Failure& failure) {
    Close();
    file_ = file;
    const int rc =
        sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK || Fail(rc, failure);
    if (ok) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, waitMs);
        // Read before switching to WAL, so that a file found damaged is moved aside as it was.
        ok = CheckIntegrity(failure) && CheckTable(failure) &&
             (!values || ReadRows(db_, file_, *values, *rows, failure));
    }
    // SQLite quietly falls back to reading when a file cannot be written, so a successful open
    // does not prove that saving will work.
    if (ok && sqlite3_db_readonly(db_, "main") == 1) {
        failure = {StoreFault::ReadOnly,
                   FolderReadOnly(Folder(file)) ? "the folder is read-only" : "the file is read-only"};
        ok = false;
    }
    ok = ok && PrepareWrites(failure);
    // While playing, a file another program holds is tried again at a later frame, never waited for.
    if (ok) sqlite3_busy_timeout(db_, 0);
    if (!ok) Close();
    return ok;
}

// Can be called repeatedly, as Open and the destructor do: finalizing null does nothing and the
// pointers are cleared. Statements go first, since sqlite3_close_v2 keeps the database alive while
// any remain.
void Connection::Close() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// An empty value selects the delete, which takes only the key. SQLITE_STATIC means SQLite does not
// copy the bytes, so key and value must stay unchanged until the statement has run.
bool Connection::BindRow(std::string_view key, const std::optional<Value>& value) {
    sqlite3_stmt* stmt = value ? upsert_ : remove_;
    if (sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) != SQLITE_OK)
        return false;
    if (!value) return true;
    // The variant's index is the stored type number, and ReadValue compares it with ValueType:
    // reordering either one would make existing rows unreadable.
    sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
    if (const int* i = std::get_if<int>(&*value)) return sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
    // Bound in 64 bits because the bits of a negative float exceed an int: -1.0f is 3212836864.
    if (const float* f = std::get_if<float>(&*value))
        return sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f)) == SQLITE_OK;
    const std::string& s = std::get<std::string>(*value);
    return sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC) == SQLITE_OK;
}

bool Connection::Write(PendingRows& rows, bool clearFirst, const std::function<void(int)>& rowHook,
                       Failure& failure) {
    // BEGIN IMMEDIATE takes the write lock up front, so a file held by another program fails here,
    // before any row has changed.
    int rc = Run(begin_);
    if (rc != SQLITE_DONE) return Fail(rc, failure);
    if (clearFirst) rc = Run(removeAll_);
    // In key order, so SQLite walks its index forwards instead of jumping about.
    std::sort(rows.begin(), rows.end(),
              [](const PendingRow& a, const PendingRow& b) { return a.key < b.key; });
    int written = 0;
    // A failed clear leaves rc different from SQLITE_DONE, which skips both the rows and the
    // commit. The hook gets the count from 1 and runs before the commit, so its rows can still be
    // rolled back.
    for (auto it = rows.begin(); rc == SQLITE_DONE && it != rows.end(); ++it) {
        const std::optional<Value>& value = *it->value;
        rc = BindRow(it->key, value) ? Run(value ? upsert_ : remove_) : SQLITE_MISUSE;
        if (rc == SQLITE_DONE && rowHook) rowHook(++written);
    }
    if (rc == SQLITE_DONE) rc = Run(commit_);
    if (rc == SQLITE_DONE) return true;
    // The failure is recorded first, because the rollback would replace SQLite's message. Some
    // errors, such as a full disk, may already have ended the transaction; autocommit is then back
    // on and there is nothing to roll back.
    Fail(rc, failure);
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    return false;
}

bool Connection::CopyTo(const fs::path& target, Failure& failure) {
    sqlite3* copy = nullptr;
    int rc =
        sqlite3_open_v2(target.string().c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // The backup reads through the open connection, so it includes changes that are still only
        // in the log, which a plain copy of the main file would miss.
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        } else {
            // sqlite3_backup_init leaves its error in the target's connection, not in db_.
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc != SQLITE_OK) failure = {Classify(rc, target), copy ? sqlite3_errmsg(copy) : "out of memory"};
    sqlite3_close_v2(copy);
    if (rc == SQLITE_OK) return true;
    std::error_code ec;
    // A half-written copy is removed after its connection is closed. This would also delete a file
    // that was there before, hence the demand for a new path.
    fs::remove(target, ec);
    RemoveSideFiles(target);
    return false;
}

fs::path NextFreeName(const fs::path& file, const char* suffix) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        // The suffix goes after the full name: "save.db" with ".old" gives "save.db.old1", then
        // "save.db.old2".
        fs::path target = file;
        target += suffix + std::to_string(n);
        if (!fs::exists(target, ec) && !ec) return target;
    }
}

// Close the file's connections first: SQLite finds the log by the database's name, and a rename
// would part the two. If the main file cannot be renamed, nothing else is touched.
fs::path MoveAside(const fs::path& file, const char* suffix, std::string& why) {
    const fs::path target = NextFreeName(file, suffix);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        why = ec.message();
        return {};
    }
    // A log left beside the old file must not be replayed into the new one.
    for (const char* side : {"-wal", "-journal"}) {
        fs::path from = file;
        from += side;
        if (!fs::exists(from, ec)) continue;
        // The log takes the new name plus the same ending, so SQLite still finds it, with the
        // changes it holds, when the moved file is opened.
        fs::path to = target;
        to += side;
        fs::rename(from, to, ec);
        if (ec) fs::remove(from, ec);
    }
    // The -shm file is only an index of the log, which SQLite rebuilds, so it is deleted rather
    // than moved.
    fs::path shm = file;
    shm += "-shm";
    fs::remove(shm, ec);
    return target;
}

// Only for a file that is closed and no longer needed, since a -wal may hold committed changes not
// yet in the main file. Missing files are no error.
void RemoveSideFiles(const fs::path& file) {
    std::error_code ec;
    for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(file.string() + side, ec);
}

}  // namespace engine::store
