/*
 * Turns the saved day and timer into the current position in the run, and computes when the next
 * claim opens.
 */
#include "game/rewards/daily_reward_day.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "game/data/game_data.h"
#include "game/data/settings/daily_reward_settings.h"

namespace game {

DailyRewardDay WorkOutDailyRewardDay() {
    DailyRewardDay day;
    day.currentDay = GameData::dailyReward;
    if (day.currentDay < 0 || day.currentDay >= DailyRewardSettings::RunLength()) {
        engine::LogOnce(spdlog::level::warn, "DailyReward: saved day",
                        "DATA : the saved daily reward day " + std::to_string(day.currentDay) +
                            " is not a day of the run; it reads as the first day");
        day.currentDay = 0;
    }
    day.nextTime = GameData::GetTimer(DailyRewardSettings::TimerKey());
    // Dates are compared, not times: with a saved time of the 11th at 01:00, the whole of the 11th
    // keeps the run, and the 12th resets it.
    if (engine::Clock::Instance().Now().Date() > day.nextTime.Date()) day.currentDay = 0;
    return day;
}

// A claim on the 31st of January at 23:50 gives the 1st of February at 01:00.
engine::DateTime NextDailyRewardTime(engine::DateTime now) {
    const engine::DateTime tomorrow = now.AddDays(1);
    return engine::DateTime::FromParts(tomorrow.Year(), tomorrow.Month(), tomorrow.Day(), 1, 0, 0,
                                       now.Kind());
}

}  // namespace game
