#pragma once
// DailyReward: the daily reward panel. When it is created it lays out one DailyRewardItem per day of the
// run, in the reward list's one row or column, and scrolls to the start, or to the end once the current
// day is the sixth or later, so the day to claim is in view.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/platform/date_time.h"
#include "game/rewards/reward_list.h"

namespace game {

// itemPrefab: a template whose root holds a DailyRewardItem.
class DailyReward : public engine::Behaviour<DailyReward, RewardList> {
  public:
    static constexpr std::string_view kTypeName = "DailyReward";
    // From this current day (the sixth) on, the panel opens scrolled to its end.
    static constexpr int kScrollToEndDay = 5;

    template <class V>
    void Fields(V& v) {
        HeadFields(v, "displayArea", "displayAxes");
        SizeFields(v);
    }

    std::string timerKey;
    int currentDay = 0;         // the day claimable next, at creation
    engine::DateTime nextTime;  // the saved next claim time, at creation

    void Awake() override;
};

}  // namespace game
