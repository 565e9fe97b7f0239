#include "engine/platform/key_value_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

// The type is kept with each row, so a float reads back bit for bit (as its 32-bit pattern, which
// also keeps -0 and NaN that SQLite's REAL would fold) and a key never changes type by accident.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int, float, std::string>;  // alternative index == ValueType

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

// Floats compare by bits so that writing -0 over 0 (or a NaN) is still seen as a change.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Runs a prepared statement to its end and makes it reusable.
bool Run(sqlite3_stmt* stmt) {
    int rc;
    do {
        rc = sqlite3_step(stmt);
    } while (rc == SQLITE_ROW);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

}  // namespace

struct KeyValueStore::Impl {
    StringMap<Value> values;
    // Changes since the last Flush: the new value, or nothing for a deleted key.
    StringMap<std::optional<Value>> dirty;
    bool dirtyClear = false;
    // Changes flushed during this frame, written by CommitFrame.
    StringMap<std::optional<Value>> flushed;
    bool flushedClear = false;
    int64_t flushCount = 0;

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::function<void(int)> rowHook;
    std::vector<const std::pair<const std::string, std::optional<Value>>*> order;  // reused by Commit
    bool commitFailureLogged = false;

    ~Impl() { Close(); }

    void Close() {
        for (sqlite3_stmt** s : {&begin, &commit, &rollback, &upsert, &remove, &removeAll}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    void ClearChanges() {
        dirty.clear();
        flushed.clear();
        dirtyClear = flushedClear = false;
    }

    bool Exec(const char* sql, std::string& why) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
        why = err ? err : sqlite3_errmsg(db);
        sqlite3_free(err);
        return false;
    }

    bool Prepare(const char* sql, sqlite3_stmt** out, std::string& why) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK)
            return true;
        why = sqlite3_errmsg(db);
        return false;
    }

    // Reads the first column of a one-row pragma.
    bool PragmaText(const char* sql, std::string& result, std::string& why) {
        sqlite3_stmt* stmt = nullptr;
        if (!Prepare(sql, &stmt, why)) return false;
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
            // quick_check reports one row per problem; a second row is never "ok".
            if (sqlite3_step(stmt) == SQLITE_ROW) result += " (and more)";
            rc = SQLITE_DONE;
        }
        if (rc != SQLITE_DONE) why = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

    bool TryOpen(std::string& why) {
        if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            why = db ? sqlite3_errmsg(db) : "out of memory";
            return false;
        }
        std::string check;
        if (!PragmaText("PRAGMA quick_check", check, why)) return false;
        if (check != "ok") {
            why = "integrity check: " + check;
            return false;
        }
        // Read before switching to WAL, so that a file found unusable is moved aside as it was.
        if (!Exec(kSchema, why) || !Load(why)) return false;
        std::string mode;
        if (!PragmaText("PRAGMA journal_mode=WAL", mode, why)) return false;
        if (mode != "wal") Log().warn("Store {} runs in journal mode {} instead of WAL", file.string(), mode);
        if (!Exec("PRAGMA synchronous=FULL", why)) return false;
        if (!Prepare("BEGIN IMMEDIATE", &begin, why) || !Prepare("COMMIT", &commit, why) ||
            !Prepare("ROLLBACK", &rollback, why) ||
            !Prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", &upsert, why) ||
            !Prepare("DELETE FROM kv WHERE key = ?1", &remove, why) ||
            !Prepare("DELETE FROM kv", &removeAll, why))
            return false;
        return true;
    }

    bool Load(std::string& why) {
        sqlite3_stmt* stmt = nullptr;
        if (!Prepare("SELECT key, type, value FROM kv", &stmt, why)) return false;
        StringMap<Value> loaded;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const unsigned char* keyText = sqlite3_column_text(stmt, 0);
            std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                            keyText ? static_cast<size_t>(sqlite3_column_bytes(stmt, 0)) : 0);
            std::optional<Value> value = ReadValue(stmt);
            if (value)
                loaded.insert_or_assign(std::move(key), std::move(*value));
            else
                Log().warn("Store {}: skipped the unreadable value of key \"{}\"", file.string(), key);
        }
        if (rc != SQLITE_DONE) why = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return false;
        values = std::move(loaded);
        return true;
    }

    static std::optional<Value> ReadValue(sqlite3_stmt* stmt) {
        const int64_t type = sqlite3_column_int64(stmt, 1);
        const int columnType = sqlite3_column_type(stmt, 2);
        if (type == static_cast<int>(ValueType::String) &&
            (columnType == SQLITE_TEXT || columnType == SQLITE_BLOB)) {
            const void* bytes = sqlite3_column_blob(stmt, 2);
            const size_t size = static_cast<size_t>(sqlite3_column_bytes(stmt, 2));
            return Value(std::string(bytes ? static_cast<const char*>(bytes) : "", size));
        }
        if (columnType != SQLITE_INTEGER) return std::nullopt;
        const int64_t number = sqlite3_column_int64(stmt, 2);
        if (type == static_cast<int>(ValueType::Int) && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max())
            return Value(static_cast<int>(number));
        if (type == static_cast<int>(ValueType::Float) && number >= 0 && number <= 0xFFFFFFFFll)
            return Value(std::bit_cast<float>(static_cast<uint32_t>(number)));
        return std::nullopt;
    }

    // Renames the file (and its write-ahead log) to <file>.corrupt-<n>; false when nothing could move.
    bool MoveAside(const std::string& why) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return false;
        std::filesystem::path target;
        for (int n = 1;; ++n) {
            target = file;
            target += ".corrupt-" + std::to_string(n);
            if (!std::filesystem::exists(target, ec)) break;
        }
        std::filesystem::rename(file, target, ec);
        if (ec) {
            Log().error("Store {} is unusable ({}) and could not be moved aside: {}", file.string(), why,
                        ec.message());
            return false;
        }
        // A log left beside the old file must not be replayed into the new one.
        for (const char* suffix : {"-wal", "-journal"}) {
            std::filesystem::path side = file;
            side += suffix;
            if (!std::filesystem::exists(side, ec)) continue;
            std::filesystem::path sideTarget = target;
            sideTarget += suffix;
            std::filesystem::rename(side, sideTarget, ec);
            if (ec) std::filesystem::remove(side, ec);
        }
        std::filesystem::path shm = file;
        shm += "-shm";
        std::filesystem::remove(shm, ec);
        Log().error("Store {} is unusable ({}); moved it aside to {} and starting a new store", file.string(),
                    why, target.string());
        return true;
    }

    bool BindRow(const std::string& key, const std::optional<Value>& value) {
        sqlite3_stmt* stmt = value ? upsert : remove;
        if (sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) != SQLITE_OK)
            return false;
        if (!value) return true;
        sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
        if (const int* i = std::get_if<int>(&*value)) return sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
        if (const float* f = std::get_if<float>(&*value))
            return sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f)) == SQLITE_OK;
        const std::string& s = std::get<std::string>(*value);
        return sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC) == SQLITE_OK;
    }

    // Writes the flushed changes in one transaction; on failure nothing is written and they stay queued.
    bool Commit() {
        if (!Run(begin)) return false;
        bool ok = !flushedClear || Run(removeAll);
        // In key order, so SQLite walks its index forwards instead of jumping about.
        order.clear();
        for (const auto& entry : flushed) order.push_back(&entry);
        std::sort(order.begin(), order.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
        int rows = 0;
        for (auto it = order.begin(); ok && it != order.end(); ++it) {
            ok = BindRow((*it)->first, (*it)->second) && Run((*it)->second ? upsert : remove);
            if (ok && rowHook) rowHook(++rows);
        }
        ok = ok && Run(commit);
        if (!ok && !sqlite3_get_autocommit(db)) Run(rollback);
        return ok;
    }

    template <class T>
    void Set(std::string_view key, T value) {
        auto it = values.find(key);
        if (it != values.end()) {
            if (SameValue(it->second, Value(value))) return;
            it->second = value;
        } else {
            values.emplace(std::string(key), value);
        }
        MarkDirty(key, Value(std::move(value)));
    }

    void MarkDirty(std::string_view key, std::optional<Value> value) {
        auto it = dirty.find(key);
        if (it != dirty.end())
            it->second = std::move(value);
        else
            dirty.emplace(std::string(key), std::move(value));
    }
};

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

KeyValueStore::~KeyValueStore() {
    // A save that was asked for must not be lost because the game quit before the frame ended.
    CommitFrame();
}

KeyValueStore& KeyValueStore::Instance() {
    Log();  // the logger must outlive the store, whose last commit may log
    static KeyValueStore store;
    return store;
}

bool KeyValueStore::OpenFile(const std::filesystem::path& file) {
    Impl& s = *impl_;
    CommitFrame();  // a save asked for in the file open so far still goes there
    // Values held before the file was opened give way to the file's.
    s.Close();
    s.values.clear();
    s.ClearChanges();
    s.flushCount = 0;
    s.file = file;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    if (s.TryOpen(why)) return true;
    s.Close();
    if (s.MoveAside(why)) {
        why.clear();
        if (s.TryOpen(why)) return true;
        s.Close();
    }
    Log().error("Could not open or create the store {} ({}); keeping values in memory only", file.string(),
                why);
    s.values.clear();
    s.file.clear();
    return false;
}

void KeyValueStore::Reset() {
    Impl& s = *impl_;
    s.Close();
    s.values.clear();
    s.ClearChanges();
    s.flushCount = 0;
    s.file.clear();
    s.commitFailureLogged = false;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = impl_->values.find(key);
    const int* v = it != impl_->values.end() ? std::get_if<int>(&it->second) : nullptr;
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = impl_->values.find(key);
    const float* v = it != impl_->values.end() ? std::get_if<float>(&it->second) : nullptr;
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = impl_->values.find(key);
    const std::string* v = it != impl_->values.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return v ? *v : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return impl_->values.contains(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    impl_->Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    impl_->Set(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->MarkDirty(key, std::nullopt);
}

void KeyValueStore::DeleteAll() {
    impl_->values.clear();
    impl_->dirty.clear();
    impl_->dirtyClear = true;
}

void KeyValueStore::Flush() {
    Impl& s = *impl_;
    ++s.flushCount;
    if (s.dirtyClear) {
        s.flushed.clear();
        s.flushedClear = true;
    }
    if (s.flushed.empty()) {
        s.flushed.swap(s.dirty);
    } else {
        for (auto& [key, value] : s.dirty) s.flushed.insert_or_assign(key, std::move(value));
    }
    s.dirty.clear();
    s.dirtyClear = false;
}

void KeyValueStore::CommitFrame() {
    Impl& s = *impl_;
    if (s.flushed.empty() && !s.flushedClear) return;
    if (s.db && !s.Commit()) {
        // Kept queued, so the next frame's commit retries; logged once per run of failures.
        if (!s.commitFailureLogged)
            Log().error("Store {}: saving failed ({}); will retry", s.file.string(), sqlite3_errmsg(s.db));
        s.commitFailureLogged = true;
        return;
    }
    s.commitFailureLogged = false;
    s.flushed.clear();
    s.flushedClear = false;
}

int64_t KeyValueStore::FlushCount() const {
    return impl_->flushCount;
}

const std::filesystem::path& KeyValueStore::File() const {
    return impl_->file;
}

void KeyValueStore::SetRowWrittenHook(std::function<void(int rowsWritten)> hook) {
    impl_->rowHook = std::move(hook);
}

}  // namespace engine
