/*
 * Provides the process-wide stderr logger and two ways to log something once per round: an atomic
 * number in each call site, or a text key in a locked set. ResetLogOnce starts a new round for
 * both. LogCapture hooks a sink into the same logger for its lifetime, so it sees only what passes
 * the logger's level.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace engine {

spdlog::logger& Log() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("brawl");
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

namespace {
// Looked up by string_view without making a string: a key met every frame costs one hash and one compare.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct LoggedKeys {
    std::mutex mutex;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> keys;
};

// Never destroyed: statics that log from their destructors (the store's last commit) may log once too.
LoggedKeys& loggedKeys() {
    static LoggedKeys* keys = new LoggedKeys;
    return *keys;
}
// The rounds between resets; a site remembers the round it logged in. Starts at 1: a site's 0 is never.
std::atomic<uint32_t> logOnceRound{1};
}  // namespace

// With round 3 and a site holding 2, the first caller swaps in 3, gets 2 back and wins; the next
// gets 3 and loses. The single exchange lets just one thread win.
bool LogOnceSite::Claim() {
    const uint32_t round = logOnceRound.load(std::memory_order_relaxed);
    return loggedIn_.exchange(round, std::memory_order_relaxed) != round;
}

bool LogOnce(spdlog::level::level_enum level, LogOnceSite& site, std::string_view line) {
    if (!site.Claim()) return false;
    // The line is passed as an argument so braces in it are not read as a format.
    Log().log(level, "{}", line);
    return true;
}

// One lock spans look-up and insert, so two threads cannot both claim a key.
bool ClaimLogOnce(std::string_view key) {
    LoggedKeys& logged = loggedKeys();
    std::lock_guard lock(logged.mutex);
    if (logged.keys.contains(key)) return false;
    logged.keys.emplace(key);
    return true;
}

bool LogOnce(spdlog::level::level_enum level, std::string_view key, std::string_view line) {
    if (!ClaimLogOnce(key)) return false;
    Log().log(level, "{}", line);
    return true;
}

bool LogOnce(spdlog::level::level_enum level, std::string_view line) {
    return LogOnce(level, line, line);
}

void ResetLogOnce() {
    LoggedKeys& logged = loggedKeys();
    std::lock_guard lock(logged.mutex);
    logged.keys.clear();
    // Makes the number held by every site stale without needing a list of sites.
    logOnceRound.fetch_add(1, std::memory_order_relaxed);
}

std::string LogExcerpt(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // Steps back over UTF-8 continuation bytes so no character is split. For bytes 61 C3 A9 and
    // limit 2, text[2] is a continuation, so cut becomes 1 and the result is "a... (3 bytes)".
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    std::vector<spdlog::level::level_enum> levels;  // one per line
    // base_sink calls this with its mutex held. The payload is copied because the message only
    // borrows it, and it lacks the pattern's time and level.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.data(), msg.payload.size());
        levels.push_back(msg.level);
    }
    void flush_() override {}
    std::mutex& Lock() { return mutex_; }
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Log().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = Log().sinks();
    // Removes by pointer, so other captures stay attached.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(sink_->Lock());
    return sink_->lines;
}

size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(sink_->Lock());
    return std::count_if(sink_->lines.begin(), sink_->lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

size_t LogCapture::Count(spdlog::level::level_enum level, std::string_view text) const {
    std::lock_guard lock(sink_->Lock());
    size_t count = 0;
    for (size_t i = 0; i < sink_->lines.size(); ++i)
        if (sink_->levels[i] == level && sink_->lines[i].find(text) != std::string::npos) ++count;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->Lock());
    sink_->lines.clear();
    // Cleared together with lines, as Count pairs them by index.
    sink_->levels.clear();
}

}  // namespace engine
