/*
 * Keeps typed values in memory slots and carries changes to an SQLite file in steps. A setter
 * changes a slot's value and lists the slot as dirty, Flush turns dirty slots into pending rows,
 * and Commit writes the pending rows in one transaction and then records them as what the file
 * holds. A change that was never flushed is therefore not committed, even by CommitNow or the
 * destructor. When opening or writing fails, the fault and the retry times kept in Impl decide
 * whether and when a later commit tries the file again. The public methods are thin: they turn a
 * key into a slot index and leave the work to Impl.
 */
#include "engine/platform/key_value_store.h"

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/store_connection.h"
#include "engine/platform/store_value.h"

namespace engine {

using store::Slot;
using store::Value;

// The views point at string literals, so they stay valid for the whole run. The switch has no
// default, which lets a compiler warn when a new fault lacks a text; the last return covers a
// value outside the enum.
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

// Minus infinity makes "time - kNever" infinitely large, so the first attempt and the first report
// are never held back by a pause.
constexpr double kNever = -std::numeric_limits<double>::infinity();

// On an error file_size returns the largest uintmax_t, which passes the "> 0" test, so ec has to
// be checked last. A missing file or a folder counts as not there.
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

// Stands for a row the file does not have, for the comparison in Queue.
const std::optional<Value> kMissing;

}  // namespace

// A slot holds up to three forms of its value: "value" is what the game reads, "pending" is the
// copy taken by Flush, and "stored" is what the file is known to hold. The flag "dirty" means the
// slot's index is in the dirty list, "listed" that it is in flushed, and "isPending" that it still
// has something to write. Lists and flags must change together.
struct KeyValueStore::Impl {
    // Slots are never taken away, so a StoreKey (a slot's place) stays valid.
    std::vector<Slot> slots;
    // Maps a key's text to an index and not to a pointer, because the slots move in memory when
    // the vector grows.
    store::StringMap<uint32_t> slotOf;
    // Slots changed since the last Flush, and slots flushed and not yet written (kept after a failed
    // commit; a slot whose write was called off stays listed with isPending false).
    std::vector<uint32_t> dirty;
    bool dirtyClear = false;
    std::vector<uint32_t> flushed;
    // The number of slots with isPending set. It can be smaller than flushed.size(), since
    // called-off slots stay listed.
    size_t pendingCount = 0;
    bool flushedClear = false;
    store::PendingRows rows;  // reused by each commit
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

    // The steady clock is made on first need, so taking the clock away with nullptr or Reset
    // simply brings the steady one back.
    double Now() {
        if (!clock) clock = std::make_shared<SteadyMonotonicClock>();
        return clock->Seconds();
    }

    // Never makes a slot, so reading an unknown key leaves the store as it was. The pointer holds
    // only until Intern adds a slot.
    const Slot* Find(std::string_view key) const {
        auto it = slotOf.find(key);
        return it == slotOf.end() ? nullptr : &slots[it->second];
    }
    // The range check also catches a default StoreKey, whose index 0xFFFFFFFF lies past the end.
    const Slot* At(uint32_t slot) const { return slot < slots.size() ? &slots[slot] : nullptr; }

    // The index is the size before the new slot is added: the first key gets 0, the second 1. A
    // known key gets its old index back.
    uint32_t Intern(std::string_view key) {
        if (auto it = slotOf.find(key); it != slotOf.end()) return it->second;
        const auto slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back().key = key;
        slotOf.emplace(std::string(key), slot);
        return slot;
    }

    // Forgets every value, row and change; the slots stay, so keys prepared earlier still name them.
    void ClearValues() {
        for (Slot& slot : slots) {
            // Only a slot that loses a value counts as changed. A key held before and after a load
            // moves on twice: version 4 becomes 5 here and 6 in TakeRows.
            if (slot.value) ++slot.version;
            slot.value.reset();
            slot.stored.reset();
            slot.pending.reset();
            slot.dirty = slot.listed = slot.isPending = false;
        }
        dirty.clear();
        flushed.clear();
        pendingCount = 0;
        dirtyClear = flushedClear = false;
    }

    // The rows read from the file become the values held and what the file is known to hold.
    void TakeRows(store::Values read) {
        ClearValues();
        for (auto& [key, value] : read) {
            // Intern may grow the vector, so the reference is taken from its result and fetched
            // anew for each row.
            Slot& slot = slots[Intern(key)];
            // This copy has to come before the move on the next line, which empties the source.
            slot.value = value;
            slot.stored = std::move(value);
            ++slot.version;
        }
    }

    void ClearProblem() {
        fault = StoreFault::None;
        changedSinceAttempt = false;
        lastAttempt = lastReport = kNever;
        failures = unreported = 0;
    }

    // A waiting clear is work by itself: after DeleteAll and Flush no row may be pending, yet the
    // file's rows still have to go.
    bool HasFlushed() const { return pendingCount > 0 || flushedClear; }

    bool Open();
    void PlayWithoutFile(store::Failure failure, bool existed);
    bool Commit(bool now);
    bool WriteFlushed(store::Failure& failure);
    void NoteWritten();
    void NoteFailure(const store::Failure& failure);
    void NoteSaved();
    void Queue(uint32_t index);
    void Flush();

    // The log-once name contains only the key, so a key read as two wrong types is reported for
    // the first of them.
    void ReportMismatch(std::string_view key, const Value& value, const char* wanted) const {
        LogOnceLazy(spdlog::level::warn, "store type " + std::string(key), [&] {
            return fmt::format(
                "Store {}: key \"{}\" holds {}, not {}; the game reads its default and the "
                "stored value stays until the game writes the key",
                file.string(), LogExcerpt(key), store::Describe(value), wanted);
        });
    }

    // A held float is not rounded: with 2.0 stored, the caller gets the default and a warning. A
    // text such as "12" reads as 12.
    int ReadInt(const Slot* slot, int defaultValue) const {
        if (!slot || !slot->value) return defaultValue;
        if (const int* v = std::get_if<int>(&*slot->value)) return *v;
        if (const std::string* text = std::get_if<std::string>(&*slot->value))
            if (std::optional<int> number = store::WholeNumber(*text)) return *number;
        ReportMismatch(slot->key, *slot->value, "a whole number");
        return defaultValue;
    }
    // Unlike ReadInt this converts nothing, so a held int 3 gives the default.
    float ReadFloat(const Slot* slot, float defaultValue) const {
        if (!slot || !slot->value) return defaultValue;
        if (const float* v = std::get_if<float>(&*slot->value)) return *v;
        ReportMismatch(slot->key, *slot->value, "a float");
        return defaultValue;
    }
    std::string ReadString(const Slot* slot, std::string_view defaultValue) const {
        if (!slot || !slot->value) return std::string(defaultValue);
        if (const std::string* v = std::get_if<std::string>(&*slot->value)) return *v;
        ReportMismatch(slot->key, *slot->value, "a text");
        return std::string(defaultValue);
    }

    // The comparison comes first, so setting an equal value neither raises the version nor makes
    // the slot dirty, and costs no write later.
    template <class T>
    void Set(uint32_t index, T value) {
        if (index >= slots.size()) {
            LogOnce(spdlog::level::warn, "Store: a value was set through a key this store never prepared");
            return;
        }
        Slot& slot = slots[index];
        if (store::Holds(slot.value, value)) return;
        store::Assign(slot.value, value);
        Changed(index);
    }

    // The version rises with each change, but the index enters the dirty list once. Setting 1, 2
    // and 3 before a flush raises it three times, and Flush then sees only the 3.
    void Changed(uint32_t index) {
        Slot& slot = slots[index];
        ++slot.version;
        if (slot.dirty) return;
        slot.dirty = true;
        dirty.push_back(index);
    }
};

// Opens the file, moving a damaged one aside; anything else leaves the file as it is.
bool KeyValueStore::Impl::Open() {
    // Has to be asked before the open, which can itself leave an empty file behind.
    const bool existed = NonEmptyFile(file);
    store::Failure failure;
    store::Values read;
    if (connection.Open(file, kOpenWaitMilliseconds, &read, &rowsRead, failure)) {
        TakeRows(std::move(read));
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
        // Keeps WriteFlushed from opening the damaged file later and writing into it.
        mayWrite = false;
        fault = StoreFault::Damaged;
        return false;
    }
    Log().error("Store {} is damaged ({}); moved it aside to {} and starting a new save", file.string(),
                failure.detail, target.string());
    // The rows of the file moved aside do not belong to the new save, so they must not cause a
    // copy before a reset.
    rowsRead = 0;
    if (connection.Open(file, kOpenWaitMilliseconds, &read, &rowsRead, failure)) {
        TakeRows(std::move(read));
        return true;
    }
    // The old file has been moved away by now, so a failure here is handled as that of a store
    // that did not exist.
    PlayWithoutFile(failure, false);
    return false;
}

// The file is locked, read-only, full or failing: the game plays on what could be read from it, and
// the file is never moved or replaced by a new save.
void KeyValueStore::Impl::PlayWithoutFile(store::Failure failure, bool existed) {
    // A failure without a cause still has to count as one: with None, Fault() would report that
    // saves work.
    fault = failure.fault == StoreFault::None ? StoreFault::IoError : failure.fault;
    const std::string what =
        fmt::format("Store {}: {} ({})", file.string(), StoreFaultText(fault), failure.detail);
    // mayWrite stays true on this path and on the one that manages to read the file, so a later
    // commit opens the file again. Only the last path, where nothing could be read, turns writing
    // off for good.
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
        TakeRows(std::move(read));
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

// Gets the file open if it is not, keeps a copy if a reset asked for one, then writes the pending
// rows. Any false return leaves the flushed list as it is, so the same changes go into the next
// try.
bool KeyValueStore::Impl::WriteFlushed(store::Failure& failure) {
    if (!connection.IsOpen()) {
        if (!mayWrite) {
            failure = {fault, "the file could not be read when the game started"};
            return false;
        }
        const bool existed = NonEmptyFile(file);
        size_t ignored = 0;
        // Waits 0 ms, as this can run at the end of a frame, and takes no values from the file,
        // because those in memory are the ones to save.
        if (!connection.Open(file, 0, nullptr, &ignored, failure)) {
            if (!existed) RemoveEmptyLeftover(file);
            return false;
        }
        Log().info("Store {} can be written again", file.string());
    }
    // Without the copy nothing is written: a failed copy fails the whole commit, and resetReason
    // stays set so that the next try copies again.
    if (!resetReason.empty() && rowsRead > 0) {
        const std::filesystem::path copy = store::NextFreeName(file, ".reset-");
        if (!connection.CopyTo(copy, failure)) {
            failure.detail = "could not keep a copy of the save before replacing it: " + failure.detail;
            return false;
        }
        Log().warn("Store {}: starting a new save over the one found ({}); kept a copy of it as {}",
                   file.string(), resetReason, copy.string());
        // With the count at 0 and the reason cleared, a write that fails after the copy does not
        // lead to a second copy on the retry.
        rowsRead = 0;
    }
    resetReason.clear();
    rows.clear();
    // The rows point into the slots, so no slot may be added or changed until Write returns. An
    // empty pending value stands for a deleted key.
    for (uint32_t index : flushed)
        if (const Slot& slot = slots[index]; slot.isPending) rows.push_back({slot.key, &slot.pending});
    return connection.Write(rows, flushedClear, rowHook, failure);
}

// What was written is what the file holds now.
void KeyValueStore::Impl::NoteWritten() {
    // The clear has to be noted before the rows; the other way round it would wipe the values just
    // recorded as stored.
    if (flushedClear)
        for (Slot& slot : slots) slot.stored.reset();
    for (uint32_t index : flushed) {
        Slot& slot = slots[index];
        if (slot.isPending) slot.stored = std::move(slot.pending);
        slot.pending.reset();
        slot.listed = slot.isPending = false;
    }
    flushed.clear();
    pendingCount = 0;
    flushedClear = false;
}

// A flushed slot waits for the commit with its value as it is now, unless that is what the file holds
// (after a clear that waits, the file holds nothing): then an earlier wait is called off.
void KeyValueStore::Impl::Queue(uint32_t index) {
    Slot& slot = slots[index];
    // Example: the file holds 5, a flushed 6 waits after a failed commit, and the game sets 5
    // again; the wait is called off and pendingCount drops to 0. If a clear waits instead, the
    // same 5 is queued, because the clear will remove its row.
    if (store::SameRow(slot.value, flushedClear ? kMissing : slot.stored)) {
        if (slot.isPending) --pendingCount;
        slot.isPending = false;
        return;
    }
    slot.pending = slot.value;
    if (!slot.isPending) ++pendingCount;
    slot.isPending = true;
    // A slot called off and then changed again is still in the list, and this check keeps it from
    // being added twice.
    if (!slot.listed) flushed.push_back(index);
    slot.listed = true;
}

void KeyValueStore::Impl::Flush() {
    ++flushCount;
    // A newly flushed change lets the next CommitFrame try at once instead of sitting out the
    // retry pause.
    if (!dirty.empty() || dirtyClear) changedSinceAttempt = true;
    // The clear is handled before the dirty slots: it drops rows that waited from earlier flushes,
    // and Queue must already see flushedClear when it compares. The dirty list then holds only
    // keys changed after DeleteAll, so those survive the clear.
    if (dirtyClear) {
        for (uint32_t index : flushed) slots[index].listed = slots[index].isPending = false;
        flushed.clear();
        pendingCount = 0;
        flushedClear = true;
        dirtyClear = false;
    }
    for (uint32_t index : dirty) {
        slots[index].dirty = false;
        Queue(index);
    }
    dirty.clear();
}

// True means that nothing waits any more, also when there was nothing to do.
bool KeyValueStore::Impl::Commit(bool now) {
    if (!HasFlushed()) return true;
    if (file.empty()) {  // an in-memory store has nowhere to write: its memory is its file
        NoteWritten();
        return true;
    }
    const double time = Now();
    // After a failure at 10.0 s with no new change, a frame at 10.5 s returns here and one at 11.0
    // s tries again. CommitNow passes true and skips the pause.
    if (!now && fault != StoreFault::None && !changedSinceAttempt && time - lastAttempt < kRetrySeconds)
        return false;
    lastAttempt = time;
    // Cleared before the write, so that only changes flushed after this attempt count as new.
    changedSinceAttempt = false;
    store::Failure failure;
    if (!WriteFlushed(failure)) {
        NoteFailure(failure);
        return false;
    }
    NoteSaved();
    NoteWritten();
    return true;
}

// Each failure is logged, at most once every kFailureLogSeconds.
void KeyValueStore::Impl::NoteFailure(const store::Failure& failure) {
    fault = failure.fault == StoreFault::None ? StoreFault::IoError : failure.fault;
    ++failures;
    const double time = Now();
    // A failure at 0 s is logged, one at 30 s is only counted, and one at 60 s is logged and
    // mentions the one left out.
    if (time - lastReport < kFailureLogSeconds) {
        ++unreported;
        return;
    }
    Log().error("Store {}: saving failed, {} ({}); {} changes wait and are tried again{}", file.string(),
                StoreFaultText(fault), failure.detail, pendingCount + (flushedClear ? 1 : 0),
                unreported > 0 ? fmt::format(" ({} more failures since the last report)", unreported)
                               : std::string());
    lastReport = time;
    unreported = 0;
}

// The count covers failed commits only, so after a failed open whose first commit succeeds the
// line says 0 failed tries.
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
    // Must run while file and connection still name the old store. Changes that were set but not
    // flushed are not part of it and go with ClearValues.
    CommitNow();  // a save asked for in the file open so far still goes there
    // Values held before the file was opened give way to the file's.
    s.connection.Close();
    s.ClearValues();
    s.ClearProblem();
    s.flushCount = 0;
    s.file = file;
    s.rowsRead = 0;
    s.mayWrite = true;
    s.resetReason.clear();
    std::error_code ec;
    // The error code is not looked at here; when the folder cannot be made, the open that follows
    // fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return s.Open();
}

// Unlike OpenFile this commits nothing first, so waiting changes are dropped. The slots and the
// row hook stay, while a clock that was set is let go.
void KeyValueStore::Reset() {
    Impl& s = *impl_;
    s.connection.Close();
    s.ClearValues();
    s.ClearProblem();
    s.flushCount = 0;
    s.file.clear();
    s.rowsRead = 0;
    s.mayWrite = true;
    s.resetReason.clear();
    s.clock.reset();
}

StoreKey KeyValueStore::Prepare(std::string_view key) {
    return StoreKey(impl_->Intern(key));
}

// The view looks into the slot, and slots can move when a new key is prepared, so copy the text to
// keep it. An unknown key gives an empty view.
std::string_view KeyValueStore::KeyText(StoreKey key) const {
    const Slot* slot = impl_->At(key.slot_);
    return slot ? std::string_view(slot->key) : std::string_view();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->ReadInt(impl_->Find(key), defaultValue);
}
float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->ReadFloat(impl_->Find(key), defaultValue);
}
std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->ReadString(impl_->Find(key), defaultValue);
}
// A slot alone is not enough: a key that was only prepared, or has been deleted, has a slot
// without a value.
bool KeyValueStore::HasKey(std::string_view key) const {
    const Slot* slot = impl_->Find(key);
    return slot && slot->value;
}

int KeyValueStore::GetInt(StoreKey key, int defaultValue) const {
    return impl_->ReadInt(impl_->At(key.slot_), defaultValue);
}
float KeyValueStore::GetFloat(StoreKey key, float defaultValue) const {
    return impl_->ReadFloat(impl_->At(key.slot_), defaultValue);
}
std::string KeyValueStore::GetString(StoreKey key, std::string_view defaultValue) const {
    return impl_->ReadString(impl_->At(key.slot_), defaultValue);
}
bool KeyValueStore::HasKey(StoreKey key) const {
    const Slot* slot = impl_->At(key.slot_);
    return slot && slot->value;
}
uint32_t KeyValueStore::ValueVersion(StoreKey key) const {
    const Slot* slot = impl_->At(key.slot_);
    return slot ? slot->version : 0;
}

std::string KeyValueStore::Describe(std::string_view key) const {
    const Slot* slot = impl_->Find(key);
    return slot && slot->value ? store::Describe(*slot->value) : "missing";
}

// Prepare makes a slot for a key not seen before, so setting by text works without any
// preparation.
void KeyValueStore::SetInt(std::string_view key, int value) {
    SetInt(Prepare(key), value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    SetFloat(Prepare(key), value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    SetString(Prepare(key), value);
}
void KeyValueStore::SetInt(StoreKey key, int value) {
    impl_->Set(key.slot_, value);
}
void KeyValueStore::SetFloat(StoreKey key, float value) {
    impl_->Set(key.slot_, value);
}
void KeyValueStore::SetString(StoreKey key, std::string_view value) {
    impl_->Set(key.slot_, value);
}

// Looks the key up without Prepare, so deleting an unknown key makes no slot. Otherwise a deletion
// travels like a set: the emptied value becomes dirty and waits for Flush.
void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = impl_->slotOf.find(key);
    if (it == impl_->slotOf.end() || !impl_->slots[it->second].value) return;
    impl_->slots[it->second].value.reset();
    impl_->Changed(it->second);
}

// Changes flushed earlier are left alone until the next Flush. After SetInt 5, Flush, DeleteAll
// and CommitFrame the file still receives the 5; it takes another Flush and commit to clear it.
void KeyValueStore::DeleteAll() {
    Impl& s = *impl_;
    for (Slot& slot : s.slots) {
        if (slot.value) ++slot.version;
        slot.value.reset();
        slot.dirty = false;
    }
    s.dirty.clear();
    s.dirtyClear = true;
}

void KeyValueStore::Flush() {
    impl_->Flush();
}

void KeyValueStore::CommitFrame() {
    impl_->Commit(false);
}

bool KeyValueStore::CommitNow() {
    return impl_->Commit(true);
}

// Only notes the reason; the copy is made by the next commit that writes. A later reason replaces
// an earlier one that has not been used yet.
void KeyValueStore::KeepCopyBeforeReset(std::string_view reason) {
    if (!impl_->file.empty() && impl_->rowsRead > 0) impl_->resetReason = reason;
}

StoreFault KeyValueStore::Fault() const {
    return impl_->file.empty() ? StoreFault::None : impl_->fault;
}

// A waiting clear counts as one change however many rows it removes: with three pending values the
// result is 4.
size_t KeyValueStore::PendingChanges() const {
    if (impl_->file.empty()) return 0;
    return impl_->pendingCount + (impl_->flushedClear ? 1 : 0);
}

int64_t KeyValueStore::FlushCount() const {
    return impl_->flushCount;
}

const std::filesystem::path& KeyValueStore::File() const {
    return impl_->file;
}

// The hook outlives OpenFile and Reset; only another call here replaces it.
void KeyValueStore::SetRowWrittenHook(std::function<void(int rowsWritten)> hook) {
    impl_->rowHook = std::move(hook);
}

// The times of the last attempt and report are kept, so a clock set after a failure is compared
// with times read from the one before it.
void KeyValueStore::SetMonotonicClock(std::shared_ptr<MonotonicClock> clock) {
    impl_->clock = std::move(clock);
}

}  // namespace engine
