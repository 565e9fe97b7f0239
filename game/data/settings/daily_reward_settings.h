#pragma once
// The daily reward: a run of consecutive days, each paying one currency amount, claimed once a calendar
// day; after the last day the run starts again from the first.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "game/data/types.h"

namespace game {

struct DailyRewardSettings : engine::SettingsAsset<DailyRewardSettings> {
    static constexpr std::string_view SettingsAssetName = "DailyRewardSettings";
    // The one saved timer of the daily reward: the hub, the panel, its countdown and a new save all read
    // this name, so the file's timerKey must hold it.
    static constexpr const char* kTimerName = "DailyReward";

    struct DayRewards {
        CurrencyType rewardType = CurrencyType::Coin;
        int rewardValue = 0;

        template <class V>
        void Fields(V& v) {
            v("rewardType", rewardType);
            v("rewardValue", rewardValue);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("timerKey", timerKey);
        v("maxDay", maxDay);
        v("day", day);
    }

    std::string timerKey = kTimerName;  // the saved timer that holds the earliest time of the next claim
    int maxDay = 7;                     // days in a run
    std::vector<DayRewards> day;        // the reward of each day, index 0 = the first day

    // Run once after the file is read: one "DATA :" line per broken rule (the timer is not the one
    // name, fewer days listed than a run has, a run of no days, a negative reward). Returns their number.
    size_t Check() const;

    // The timer's name: the file's, which the check holds to kTimerName; any other name is not used.
    static std::string TimerKey();
    static int MaxDay() { return Instance().maxDay; }
    static const std::vector<DayRewards>& Day() { return Instance().day; }
    // The days of a run as it is played: MaxDay, or the days listed when the list is shorter, so the
    // run wraps at a day that has a reward; 0 when either is empty.
    static int RunLength();
};

}  // namespace game
