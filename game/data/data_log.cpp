/*
 * Keeps the lines already reported in one process-wide set and logs only new ones.
 */
#include "game/data/data_log.h"

#include <mutex>
#include <unordered_set>

#include "engine/core/log.h"

namespace game {

void LogDataErrorOnce(const std::string& line) {
    static std::mutex mutex;
    static std::unordered_set<std::string> seen;
    {
        std::lock_guard lock(mutex);
        if (!seen.insert(line).second) return;
    }
    // Logged after the lock is released; passing the line as an argument keeps its braces plain
    // text.
    engine::Log().warn("{}", line);
}

}  // namespace game
