#include "engine/platform/key_value_store.h"

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/store_connection.h"
#include "engine/platform/store_value.h"

namespace engine {

using store::Value;

std::string_view StoreFaultText(StoreFault fault) {
    switch (fault) {
        case StoreFault::None:
            return "";
        case StoreFault::Damaged:
            return "the save file is damaged";
        case StoreFault::Locked:
            return "another program holds the save file";
        case StoreFault::ReadOnly:
            return "the save file is read-only";
        case StoreFault::DiskFull:
            return "the disk is full";
        case StoreFault::IoError:
            return "the save file cannot be read or written";
        case StoreFault::Unreachable:
            return "the save folder cannot be used";
    }
    return "";
}

namespace {

constexpr double kNever = -std::numeric_limits<double>::infinity();

bool NonEmptyFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > 0 && !ec;
}

// Takes away the empty file (and side files) that a failed open of a new store left, so that no empty
// file is later mistaken for a damaged save.
void RemoveEmptyLeftover(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || NonEmptyFile(file)) return;
    std::filesystem::remove(file, ec);
    store::RemoveSideFiles(file);
}

}  // namespace

struct KeyValueStore::Impl {
    store::Values values;
    // Changes since the last Flush, and those flushed and not yet written (kept after a failed commit).
    store::Changes dirty;
    bool dirtyClear = false;
    store::Changes flushed;
    bool flushedClear = false;
    int64_t flushCount = 0;

    std::filesystem::path file;  // empty: values live in memory only
    store::Connection connection;
    size_t rowsRead = 0;      // rows found in the file when it was opened
    bool mayWrite = true;     // false: the file could not be read, so nothing of this run may go there
    std::string resetReason;  // a new save replaces the one read: copy the file before writing
    std::function<void(int)> rowHook;
    std::shared_ptr<MonotonicClock> clock;

    // The state of a run of failed saves.
    StoreFault fault = StoreFault::None;
    bool changedSinceAttempt = false;
    double lastAttempt = kNever;
    double lastReport = kNever;
    int failures = 0;
    int unreported = 0;

    ~Impl() { connection.Close(); }

    double Now() {
        if (!clock) clock = std::make_shared<SteadyMonotonicClock>();
        return clock->Seconds();
    }

    void ClearChanges() {
        dirty.clear();
        flushed.clear();
        dirtyClear = flushedClear = false;
    }

    void ClearProblem() {
        fault = StoreFault::None;
        changedSinceAttempt = false;
        lastAttempt = lastReport = kNever;
        failures = unreported = 0;
    }

    bool HasFlushed() const { return !flushed.empty() || flushedClear; }

    bool Open();
    void PlayWithoutFile(store::Failure failure, bool existed);
    bool Commit(bool now);
    bool WriteFlushed(store::Failure& failure);
    void NoteFailure(const store::Failure& failure);
    void NoteSaved();

    void ReportMismatch(std::string_view key, const Value& value, const char* wanted) const {
        LogOnceLazy(spdlog::level::warn, "store type " + std::string(key), [&] {
            return fmt::format(
                "Store {}: key \"{}\" holds {}, not {}; the game reads its default and the "
                "stored value stays until the game writes the key",
                file.string(), LogExcerpt(key), store::Describe(value), wanted);
        });
    }

    template <class T>
    void Set(std::string_view key, T value) {
        auto it = values.find(key);
        if (it != values.end()) {
            if (store::SameValue(it->second, Value(value))) return;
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

// Opens the file, moving a damaged one aside; anything else leaves the file as it is.
bool KeyValueStore::Impl::Open() {
    const bool existed = NonEmptyFile(file);
    store::Failure failure;
    store::Values read;
    if (connection.Open(file, kOpenWaitMilliseconds, &read, &rowsRead, failure)) {
        values = std::move(read);
        return true;
    }
    if (failure.fault != StoreFault::Damaged) {
        PlayWithoutFile(failure, existed);
        return false;
    }
    std::string why;
    const std::filesystem::path target = store::MoveAside(file, ".corrupt-", why);
    if (target.empty()) {
        Log().error(
            "Store {} is damaged ({}) and could not be moved aside ({}); playing without saving and "
            "leaving the file as it is",
            file.string(), failure.detail, why);
        mayWrite = false;
        fault = StoreFault::Damaged;
        return false;
    }
    Log().error("Store {} is damaged ({}); moved it aside to {} and starting a new save", file.string(),
                failure.detail, target.string());
    rowsRead = 0;
    if (connection.Open(file, kOpenWaitMilliseconds, &read, &rowsRead, failure)) {
        values = std::move(read);
        return true;
    }
    PlayWithoutFile(failure, false);
    return false;
}

// The file is locked, read-only, full or failing: the game plays on what could be read from it, and
// the file is never moved or replaced by a new save.
void KeyValueStore::Impl::PlayWithoutFile(store::Failure failure, bool existed) {
    fault = failure.fault == StoreFault::None ? StoreFault::IoError : failure.fault;
    const std::string what =
        fmt::format("Store {}: {} ({})", file.string(), StoreFaultText(fault), failure.detail);
    if (!existed) {
        // Nothing is lost: the new save is written once the file can be made.
        RemoveEmptyLeftover(file);
        Log().error(
            "{}; no save could be created, so the game plays without saving and tries again with "
            "each save",
            what);
        return;
    }
    store::Values read;
    store::Failure readFailure;
    if (fault != StoreFault::Locked && store::ReadWithoutWriting(file, read, rowsRead, readFailure)) {
        values = std::move(read);
        Log().error(
            "{}; playing on the progress read from it, trying to save again with each save, and never "
            "replacing it with a new save",
            what);
        return;
    }
    mayWrite = false;
    Log().error(
        "{}{}; nothing could be read from it, so the game plays without saving and leaves the file as it "
        "is",
        what,
        fault == StoreFault::Locked ? fmt::format(" after waiting {} s", kOpenWaitMilliseconds / 1000.0)
                                    : std::string());
}

bool KeyValueStore::Impl::WriteFlushed(store::Failure& failure) {
    if (!connection.IsOpen()) {
        if (!mayWrite) {
            failure = {fault, "the file could not be read when the game started"};
            return false;
        }
        const bool existed = NonEmptyFile(file);
        size_t ignored = 0;
        if (!connection.Open(file, 0, nullptr, &ignored, failure)) {
            if (!existed) RemoveEmptyLeftover(file);
            return false;
        }
        Log().info("Store {} can be written again", file.string());
    }
    if (!resetReason.empty() && rowsRead > 0) {
        const std::filesystem::path copy = store::NextFreeName(file, ".reset-");
        if (!connection.CopyTo(copy, failure)) {
            failure.detail = "could not keep a copy of the save before replacing it: " + failure.detail;
            return false;
        }
        Log().warn("Store {}: starting a new save over the one found ({}); kept a copy of it as {}",
                   file.string(), resetReason, copy.string());
        rowsRead = 0;
    }
    resetReason.clear();
    return connection.Write(flushed, flushedClear, rowHook, failure);
}

bool KeyValueStore::Impl::Commit(bool now) {
    if (!HasFlushed()) return true;
    if (file.empty()) {  // an in-memory store has nowhere to write
        flushed.clear();
        flushedClear = false;
        return true;
    }
    const double time = Now();
    if (!now && fault != StoreFault::None && !changedSinceAttempt && time - lastAttempt < kRetrySeconds)
        return false;
    lastAttempt = time;
    changedSinceAttempt = false;
    store::Failure failure;
    if (!WriteFlushed(failure)) {
        NoteFailure(failure);
        return false;
    }
    NoteSaved();
    flushed.clear();
    flushedClear = false;
    return true;
}

// Each failure is logged, at most once every kFailureLogSeconds.
void KeyValueStore::Impl::NoteFailure(const store::Failure& failure) {
    fault = failure.fault == StoreFault::None ? StoreFault::IoError : failure.fault;
    ++failures;
    const double time = Now();
    if (time - lastReport < kFailureLogSeconds) {
        ++unreported;
        return;
    }
    Log().error("Store {}: saving failed, {} ({}); {} changes wait and are tried again{}", file.string(),
                StoreFaultText(fault), failure.detail, flushed.size() + (flushedClear ? 1 : 0),
                unreported > 0 ? fmt::format(" ({} more failures since the last report)", unreported)
                               : std::string());
    lastReport = time;
    unreported = 0;
}

void KeyValueStore::Impl::NoteSaved() {
    if (fault != StoreFault::None)
        Log().info("Store {}: saved again; the changes that waited are written ({} failed tries)",
                   file.string(), failures);
    ClearProblem();
}

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

KeyValueStore::~KeyValueStore() {
    // A save that was asked for must not be lost because the game quit before the frame ended.
    CommitNow();
}

KeyValueStore& KeyValueStore::Instance() {
    Log();  // the logger must outlive the store, whose last commit may log
    static KeyValueStore store;
    return store;
}

bool KeyValueStore::OpenFile(const std::filesystem::path& file) {
    Impl& s = *impl_;
    CommitNow();  // a save asked for in the file open so far still goes there
    // Values held before the file was opened give way to the file's.
    s.connection.Close();
    s.values.clear();
    s.ClearChanges();
    s.ClearProblem();
    s.flushCount = 0;
    s.file = file;
    s.rowsRead = 0;
    s.mayWrite = true;
    s.resetReason.clear();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return s.Open();
}

void KeyValueStore::Reset() {
    Impl& s = *impl_;
    s.connection.Close();
    s.values.clear();
    s.ClearChanges();
    s.ClearProblem();
    s.flushCount = 0;
    s.file.clear();
    s.rowsRead = 0;
    s.mayWrite = true;
    s.resetReason.clear();
    s.clock.reset();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    if (const std::string* text = std::get_if<std::string>(&it->second))
        if (std::optional<int> number = store::WholeNumber(*text)) return *number;
    impl_->ReportMismatch(key, it->second, "a whole number");
    return defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    impl_->ReportMismatch(key, it->second, "a float");
    return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::string(defaultValue);
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    impl_->ReportMismatch(key, it->second, "a text");
    return std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return impl_->values.contains(key);
}

std::string KeyValueStore::Describe(std::string_view key) const {
    auto it = impl_->values.find(key);
    return it == impl_->values.end() ? "missing" : store::Describe(it->second);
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
    if (!s.dirty.empty() || s.dirtyClear) s.changedSinceAttempt = true;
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
    impl_->Commit(false);
}

bool KeyValueStore::CommitNow() {
    return impl_->Commit(true);
}

void KeyValueStore::KeepCopyBeforeReset(std::string_view reason) {
    if (!impl_->file.empty() && impl_->rowsRead > 0) impl_->resetReason = reason;
}

StoreFault KeyValueStore::Fault() const {
    return impl_->file.empty() ? StoreFault::None : impl_->fault;
}

size_t KeyValueStore::PendingChanges() const {
    if (impl_->file.empty()) return 0;
    return impl_->flushed.size() + (impl_->flushedClear ? 1 : 0);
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

void KeyValueStore::SetMonotonicClock(std::shared_ptr<MonotonicClock> clock) {
    impl_->clock = std::move(clock);
}

}  // namespace engine
