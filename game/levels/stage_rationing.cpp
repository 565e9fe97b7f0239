/*
 * Combines the weekday on the engine's clock with GameData's timers to tell whether a stage is
 * open, keeping no state of its own between calls.
 */
#include "game/levels/stage_rationing.h"

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "game/data/game_data.h"

namespace game {

bool IsOpenToday(const OpenDays& openDay) {
    const int weekday = engine::Clock::Instance().Now().DayOfWeek();
    return weekday >= 0 && weekday < static_cast<int>(openDay.size()) &&
           openDay[static_cast<size_t>(weekday)];
}

bool IsRationedStageOpen(LevelSettings::LimitType limit, const OpenDays& openDay,
                         const std::string& timerKey) {
    switch (limit) {
        case LevelSettings::LimitType::DayOfWeek:
            return IsOpenToday(openDay) && GameData::IsTimerReady(timerKey);
        case LevelSettings::LimitType::Cooldown:
            return GameData::IsTimerReady(timerKey);
        default:
            engine::LogOnce(spdlog::level::warn,
                            "DATA : timer " + timerKey + " has an unknown limit type; it stays closed");
            return false;
    }
}

std::optional<engine::DateTime> NextOpenDayStart(const OpenDays& openDay, engine::DateTime from) {
    const engine::DateTime today = from.Date();
    const int weekday = today.DayOfWeek();
    // Today is skipped and the same weekday next week is tried last: from a Wednesday (3) with
    // only Wednesday open, ahead reaches 7, (3 + 7) % 7 is 3, and the result is a week away.
    for (int ahead = 1; ahead <= 7; ++ahead)
        if (openDay[static_cast<size_t>((weekday + ahead) % 7)]) return today.AddDays(ahead);
    return std::nullopt;
}

}  // namespace game
