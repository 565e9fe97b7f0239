/*
 * Accepts every index of the run, so entry position and day number stay equal, and takes the
 * current day from the same calculation the entries use.
 */
#include "game/rewards/daily_reward.h"

#include "game/data/settings/daily_reward_settings.h"
#include "game/rewards/daily_reward_day.h"
#include "game/rewards/daily_reward_item.h"

namespace game {

void DailyReward::Awake() {
    Build<DailyRewardItem>(
        DailyRewardSettings::RunLength(), [](int) { return true; },
        [](DailyRewardItem& item, int day) { item.Setup(day); });
    timerKey = DailyRewardSettings::TimerKey();
    const DailyRewardDay today = WorkOutDailyRewardDay();
    currentDay = today.currentDay;
    nextTime = today.nextTime;
    // Build has sized the area by this point; current day 4 gives position 0, day 5 gives 1.
    if (engine::UiScrollArea* scroll = area.Get())
        scroll->SetPosition(currentDay < kScrollToEndDay ? 0.0f : 1.0f);
}

}  // namespace game
