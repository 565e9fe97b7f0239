#pragma once
// Where the player stands in the daily reward's run, worked out the same way by the panel and by every
// day of it: the saved day to claim next, unless a whole calendar day has passed since the claim window
// opened, which breaks the run back to the first day. The reset is not saved; the next claim saves the
// new position.
#include "engine/platform/date_time.h"

namespace game {

struct DailyRewardDay {
    int currentDay = 0;         // the day claimable next (0 = the first day)
    engine::DateTime nextTime;  // the saved earliest time of the next claim
};

// The current day and the saved next claim time. A saved day outside the run reads as the first day; a
// timer not saved yet is made at now (and so is due).
DailyRewardDay WorkOutDailyRewardDay();

// The earliest time of the claim after one made at `now`: one o'clock at night of the next calendar day.
engine::DateTime NextDailyRewardTime(engine::DateTime now);

}  // namespace game
