#pragma once
// The game's log: one spdlog logger; tests attach a capturing sink to read the lines.
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shared logger ("brawl"). Lines are written as given, without a level prefix in captures.
spdlog::logger& Log();

// Log once: the first call with a key logs its line at the level; later calls with that key log
// nothing, so a fault met every frame is reported a single time. Returns whether the line was logged.
bool LogOnce(spdlog::level::level_enum level, std::string_view key, std::string_view line);
// The line is its own key: each distinct line is logged once.
bool LogOnce(spdlog::level::level_enum level, std::string_view line);
// Takes the key for a caller that logs its own line: true the first time, false afterwards.
bool ClaimLogOnce(std::string_view key);
// Log once with a line made only when it is logged, so a caller met every frame builds no text.
template <class MakeLine>
bool LogOnceLazy(spdlog::level::level_enum level, std::string_view key, MakeLine&& makeLine) {
    if (!ClaimLogOnce(key)) return false;
    Log().log(level, "{}", makeLine());
    return true;
}

// One place in the code with a fixed line to log once, for a fault met every frame: it holds no key and
// builds no text, so neither its first meeting nor any later one allocates (a static of the caller's).
class LogOnceSite {
  public:
    // True the first time (and the first time after each ResetLogOnce), false afterwards.
    bool Claim();

  private:
    std::atomic<uint32_t> loggedIn_{0};  // the reset round the line was last logged in
};
bool LogOnce(spdlog::level::level_enum level, LogOnceSite& site, std::string_view line);

// Forgets every key and re-arms every site, so each line is logged once more (tests start from here).
void ResetLogOnce();

// A value as it goes into a log line: whole when it is short, else its first `limit` bytes (never
// splitting a UTF-8 character) and how long it was, so a huge value cannot flood the log.
std::string LogExcerpt(std::string_view text, size_t limit = 60);

// Collects every line logged while it is alive (tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // Number of captured lines that contain the text.
    size_t Count(std::string_view text) const;
    // The same among the lines logged at one level.
    size_t Count(spdlog::level::level_enum level, std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

  private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
