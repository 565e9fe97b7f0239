#include "game/data/settings/daily_reward_settings.h"

#include <algorithm>
#include <string>

#include "game/data/settings/settings_check.h"

namespace game {

size_t DailyRewardSettings::Check() const {
    SettingsCheck check(SettingsAssetName);
    if (timerKey != kTimerName)
        check.Fail("timerKey is \"" + timerKey + "\"; the daily reward's timer is \"" + kTimerName + "\"");
    if (maxDay <= 0) check.Fail("maxDay is " + std::to_string(maxDay) + "; a run has one day or more");
    check.CoversLevels("day", day.size(), maxDay);
    for (size_t i = 0; i < day.size(); ++i)
        check.Price("day " + std::to_string(i) + " rewardValue", day[i].rewardValue);
    return check.Failures();
}

std::string DailyRewardSettings::TimerKey() {
    // A file naming another timer was reported by the check; the hub and a new save keep to the one name.
    const std::string& key = Instance().timerKey;
    return key == kTimerName ? key : std::string(kTimerName);
}

int DailyRewardSettings::RunLength() {
    return std::max(0, std::min(MaxDay(), static_cast<int>(Day().size())));
}

}  // namespace game
