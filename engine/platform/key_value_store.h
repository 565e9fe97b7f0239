#pragma once
// Saved progress: a key-value store on SQLite. Values live in memory; Flush() asks for them to be
// written, and every flush requested during one frame is committed as one transaction at the end of
// that frame (CommitFrame), so an action that saves several areas is stored whole or not at all.
//
// What goes wrong with a real file decides what the store does with it. A damaged file (not a
// database, malformed, failing its integrity check, a table of another shape) is moved aside to
// <file>.corrupt-<n> and a new save starts. A file that is locked by another program (after waiting
// a short while), read-only, on a full disk or failing with an I/O error is never moved or replaced:
// the store plays on the values it could read (or in memory when it read nothing), reports the
// problem, and retries writing; changes that could not be written wait for the next commit.
//
// Each key lives in a slot of its own, made the first time the key is named and kept for the store's
// lifetime (Reset and OpenFile included). A StoreKey names that slot: reads and writes through it do not
// build or hash the key's text, so a save that walks hundreds of keys costs little more than comparing
// their values. A slot also remembers what the file holds, so a commit writes only the rows whose value
// differs from the file's (or that the file lacks).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class MonotonicClock;
class KeyValueStore;

// A key prepared by a store (KeyValueStore::Prepare); it stays valid for that store's lifetime. A key
// made by default names nothing: reads give the default, writes are dropped (logged).
class StoreKey {
  public:
    StoreKey() = default;
    bool operator==(const StoreKey&) const = default;

  private:
    friend class KeyValueStore;
    explicit StoreKey(uint32_t slot) : slot_(slot) {}
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t slot_ = kNone;
};

// Why saves do not reach the file.
enum class StoreFault { None, Damaged, Locked, ReadOnly, DiskFull, IoError, Unreachable };

// The problem in a few words for the player ("the disk is full"); empty for None.
std::string_view StoreFaultText(StoreFault fault);

class KeyValueStore {
  public:
    // How long opening waits for a file another program holds, and how often failed saves are retried
    // and reported.
    static constexpr int kOpenWaitMilliseconds = 2000;
    static constexpr double kRetrySeconds = 1;
    static constexpr double kFailureLogSeconds = 60;

    KeyValueStore();  // starts as an in-memory store with no file
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The game's one store. Until OpenFile is called on it, it holds its values in memory only.
    static KeyValueStore& Instance();

    // Opens (or creates) the store file and loads it, as the header says. True when the file is open
    // for writing; false when the store plays without it for now (Fault() says why).
    bool OpenFile(const std::filesystem::path& file);
    // Drops every value, any file binding and problem (tests).
    void Reset();

    // A value of another type than asked gives the default and is logged once per key; only a text that
    // is exactly a whole number in range reads as that int. The stored value stays until it is set.
    // The slot of a key, made on first use; the text is hashed here once, never by the reads and
    // writes through the key.
    StoreKey Prepare(std::string_view key);
    // The text of a prepared key.
    std::string_view KeyText(StoreKey key) const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // The held value for a log line: "missing", "int 5", "float 1.1" or "text \"on\"" (cut when long).
    std::string Describe(std::string_view key) const;

    int GetInt(StoreKey key, int defaultValue = 0) const;
    float GetFloat(StoreKey key, float defaultValue = 0.0f) const;
    std::string GetString(StoreKey key, std::string_view defaultValue = {}) const;
    bool HasKey(StoreKey key) const;
    // A number that changes whenever the key's value changes (set, deleted, reset or read from a file),
    // so a caller may keep a form of the value it made and trust it while the number stays.
    uint32_t ValueVersion(StoreKey key) const;

    // Setting a key to the value it holds changes nothing. The string-keyed forms prepare the key.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetInt(StoreKey key, int value);
    void SetFloat(StoreKey key, float value);
    void SetString(StoreKey key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Requests a write of every value changed since the last flush; committed by the next CommitFrame.
    // A value that is back to what the file holds by then has nothing to write.
    void Flush();
    // Commits the flushed changes as one transaction (the frame loop calls it at the end of a frame).
    // After a failure the changes wait: they are tried again with the next flushed change, or after
    // kRetrySeconds.
    void CommitFrame();
    // Tries to write what waits now, without the pause between retries; true when nothing waits.
    bool CommitNow();
    // Before a new save replaces a save read from the file: the file is copied beside itself
    // (<file>.reset-<n>, never over an earlier copy) before the first write, with a warning naming the
    // reason. Nothing to copy when no rows were read from a file.
    void KeepCopyBeforeReset(std::string_view reason);

    // Why the latest saves did not reach the file; None while they do and for a store without a file.
    StoreFault Fault() const;
    bool SavesFailing() const { return Fault() != StoreFault::None; }
    // Flushed changes that have not reached the file (a store without a file has none).
    size_t PendingChanges() const;

    // How many times Flush was called since the store was opened or reset (tests and diagnostics).
    int64_t FlushCount() const;
    // The file asked for (also while the store plays without it); empty without one.
    const std::filesystem::path& File() const;
    // Runs inside CommitFrame's transaction after each written row (tests that cut a commit short or
    // count the rows a save writes).
    void SetRowWrittenHook(std::function<void(int rowsWritten)> hook);
    // The time source of the retry pause and the failure reports (tests); nullptr: the steady clock.
    void SetMonotonicClock(std::shared_ptr<MonotonicClock> clock);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
