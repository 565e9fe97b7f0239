#pragma once
// Saved progress: a key-value store on SQLite. Values live in memory; Flush() asks for them to be
// written, and every flush requested during one frame is committed as one transaction at the end of
// that frame (CommitFrame), so an action that saves several areas is stored whole or not at all.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
  public:
    KeyValueStore();  // starts as an in-memory store with no file
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The game's one store. Until OpenFile is called on it, it holds its values in memory only.
    static KeyValueStore& Instance();

    // Opens (or creates) the store file and loads it. A file that does not open or fails its
    // integrity check is moved aside (logged) and a new store starts. Returns false only when not even
    // a new file could be made; the store then keeps working in memory.
    bool OpenFile(const std::filesystem::path& file);
    // Drops every value and any file binding (tests).
    void Reset();

    // A value read as another type than it was set with gives the default (the stored value stays).
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Requests a write of every changed value; committed by the next CommitFrame.
    void Flush();
    // Commits the flushed changes as one transaction (the frame loop calls it at the end of a frame).
    void CommitFrame();
    // How many times Flush was called since the store was opened or reset (tests and diagnostics).
    int64_t FlushCount() const;
    const std::filesystem::path& File() const;
    // Runs inside CommitFrame's transaction after each written row (tests that cut a commit short).
    void SetRowWrittenHook(std::function<void(int rowsWritten)> hook);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
