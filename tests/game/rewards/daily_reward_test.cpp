// The daily reward panel and its days: the claim window (open from one o'clock at night of the next
// calendar day to that day's end), the run broken by a missed day, the last day wrapping to the first,
// the order of a claim's steps, the scroll rule, the minute check of a waiting day, and what a broken
// settings file or saved day reads as.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/daily_reward_item.h"
#include "game/ui/scene/scene.h"
#include "reward_panel_fixture.h"

namespace reward_panel_test {
namespace {

using game::CurrencyType;
using game::DailyReward;
using game::DailyRewardItem;
using game::DailyRewardSettings;
using game::GameData;
using game::SceneEvent;

// What a day item shows.
enum class Face { Claim, Complete, Disable, None };

const char* FaceName(Face face) {
    // None leaves the switch and shares the final return, which also answers a value outside the
    // enum.
    switch (face) {
        case Face::Claim:
            return "claim";
        case Face::Complete:
            return "complete";
        case Face::Disable:
            return "disable";
        case Face::None:
            break;
    }
    return "none";
}

// Installs a fixed seven-day run before each test, so the faces and sums expected below can be
// worked out by hand. Days are counted from 0 in code and from 1 on screen: index 0 is DAY 1 and
// index 6 is DAY 7.
class DailyRewardTest : public RewardPanelTest {
  protected:
    DailyRewardTest() {
        // Seven days: 100 to 600 coins, then 20 diamonds.
        auto settings = std::make_unique<DailyRewardSettings>();
        // The amount follows the day's number, not its index: index 2 pays 300.
        for (int d = 1; d <= 6; ++d) settings->day.push_back({CurrencyType::Coin, 100 * d});
        settings->day.push_back({CurrencyType::Diamond, 20});
        // Override takes over the settings object, so the pointer kept here is a borrowed one. It
        // lets a test change the day list before it makes a panel.
        days = &DailyRewardSettings::Override(std::move(settings));
    }

    DailyReward& Make() { return MakePanel<DailyReward>("daily_reward_item"); }
    std::vector<DailyRewardItem*> Days() const { return Items<DailyRewardItem>(); }

    // Reads the face from which button is visible, not from the item's own state. The sum counts
    // visible buttons: two at once fail the test, while zero is allowed and reads as None.
    static Face FaceOf(const DailyRewardItem& item) {
        const int shown = Shown(item.claimButton) + Shown(item.completeButton) + Shown(item.disableButton);
        EXPECT_LE(shown, 1) << "one button at a time";
        if (Shown(item.claimButton)) return Face::Claim;
        if (Shown(item.completeButton)) return Face::Complete;
        if (Shown(item.disableButton)) return Face::Disable;
        return Face::None;
    }
    // The faces of every day, as "complete complete claim disable ...".
    std::string Faces() const {
        std::string out;
        for (const DailyRewardItem* item : Days())
            out += std::string(out.empty() ? "" : " ") + FaceName(FaceOf(*item));
        return out;
    }
    // Every day redrawn, as the panel's days are after a claim.
    static void RefreshDays() { game::Scene::TriggerEvent(SceneEvent::UpdateDailyReward); }
    // The item of the day claimable now, claimed.
    void Claim(int day) {
        // The day is an index from 0. OnClaim is called directly, with no look at the claim
        // button, so a test can also try a completed or waiting day and see the item refuse it. A
        // failed ASSERT leaves this helper but not the calling test.
        ASSERT_LT(day, static_cast<int>(Days().size()));
        Days()[static_cast<size_t>(day)]->OnClaim();
    }
    static engine::DateTime SavedTimer() { return GameData::GetTimer("DailyReward"); }

    // Borrowed from the installed settings; edits through it reach the panels made afterwards.
    DailyRewardSettings* days = nullptr;
};

TEST_F(DailyRewardTest, EachDayShowsItsTitleAmountAndCurrencyLook) {
    Make();
    const std::vector<DailyRewardItem*> items = Days();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0]->titleText->text, "DAY 1");
    EXPECT_EQ(items[0]->rewardText->text, "x100");
    EXPECT_EQ(items[0]->rewardIcon->sprite, game::GameSettings::CoinIconName());
    EXPECT_EQ(items[0]->rewardColorBg->color, game::GameSettings::CoinBgColor());
    EXPECT_EQ(items[6]->titleText->text, "DAY 7");
    EXPECT_EQ(items[6]->rewardText->text, "x20");
    EXPECT_EQ(items[6]->rewardIcon->sprite, game::GameSettings::DiamondIconName());
    EXPECT_EQ(items[6]->rewardColorBg->color, game::GameSettings::DiamondBgColor());
    EXPECT_EQ(items[3]->timerKey, "DailyReward");
    EXPECT_EQ(Faces(), "claim disable disable disable disable disable disable")
        << "a new player claims at once";
    // The effect marks the claimable day and stays off on a waiting one.
    EXPECT_TRUE(Shown(items[0]->rewardEffect));
    EXPECT_FALSE(Shown(items[1]->rewardEffect));
}

// A claim, then the panel at later moments: which day it offers and whether that day can be taken.
TEST_F(DailyRewardTest, TheNextClaimOpensAtOneAtNightOfTheNextDayAndIsLostAtItsEnd) {
    struct Later {
        engine::DateTime now;
        const char* faces;
    };
    // The two cases sit on either side of one o'clock at night. A claim at 23:30 opens the next
    // day 90 minutes later. A claim at 00:30 must not open it at 01:00 of the same night, but at
    // 01:00 of the next calendar day, 24 and a half hours on. The later moments test the edges to
    // the second: 00:59:59 is too early, 01:00:00 is open, 23:59:59 is still open and midnight
    // breaks the run.
    const struct Case {
        const char* name;
        engine::DateTime claimAt;
        int savedDay;  // the day claimed
        engine::DateTime opens;
        std::vector<Later> later;
    } cases[] = {
        {"day 3 at 23:30 on the 10th",
         At(10, 23, 30),
         2,
         At(11, 1, 0),
         {{At(11, 0, 59, 59), "complete complete complete disable disable disable disable"},
          {At(11, 1, 0), "complete complete complete claim disable disable disable"},
          {At(11, 23, 59, 59), "complete complete complete claim disable disable disable"},
          {At(12, 0, 0), "claim disable disable disable disable disable disable"}}},
        {"day 1 at 00:30 on the 10th",
         At(10, 0, 30),
         0,
         At(11, 1, 0),
         {{At(10, 23, 59, 59), "complete disable disable disable disable disable disable"},
          {At(11, 0, 0), "complete disable disable disable disable disable disable"},
          {At(11, 1, 0), "complete claim disable disable disable disable disable"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock(c.claimAt);
        GameData::dailyReward = c.savedDay;
        // A timer equal to the present moment already counts as due, which makes the saved day
        // claimable at once.
        GameData::SetTimer("DailyReward", c.claimAt);
        Make();
        Claim(c.savedDay);
        EXPECT_EQ(GameData::dailyReward, c.savedDay + 1);
        EXPECT_EQ(SavedTimer(), c.opens);
        for (const Later& later : c.later) {
            SetClock(later.now);
            // Moving the clock does not redraw the days, so the event has to be raised before the
            // faces are read.
            RefreshDays();
            EXPECT_EQ(Faces(), later.faces) << later.now.ToString();
        }
        // Each case builds a panel of its own, so the old panel and area are removed and a frame
        // is run before the next one is made.
        engine.scene().Find("Panel")->Destroy();
        engine.scene().Find("Area")->Destroy();
        engine.RunFrames(1);
    }
}

TEST_F(DailyRewardTest, AClaimPaysSavesTheNextDayAndTimerThenRaisesTheCurrencyAndDailyEvents) {
    GameData::coin = 50;
    Make();
    engine::LogCapture log;
    // What the store holds when each event is heard.
    std::vector<std::string> heard;
    // The day is read from the store and not from memory while the event is being delivered. An
    // event raised before the save would therefore be recorded with the old day.
    recorder->onEvent = [&](SceneEvent event) {
        heard.push_back(std::string(engine::EnumName(event)) + " coin " + std::to_string(GameData::coin) +
                        " day " + std::to_string(Store().GetInt("KVR_Player_DailyReward")) + " timer " +
                        SavedTimer().ToString());
    };
    Claim(0);
    const std::string next = At(11, 1, 0).ToString();
    // Both entries hold 50 + 100 = 150 coins, day 1 and the new timer: payment, day and timer are
    // all in place before the first listener runs, and the currency event comes before the daily
    // one.
    EXPECT_EQ(heard, (std::vector<std::string>{"UpdateCoin coin 150 day 1 timer " + next,
                                               "UpdateDailyReward coin 150 day 1 timer " + next}));
    EXPECT_EQ(Store().GetInt("KVR_Player_Coin"), 150);
    EXPECT_TRUE(log.Contains("Next Daily Reward Time : " + next + " / Reward Combo : 1"));
    EXPECT_EQ(Faces(), "complete disable disable disable disable disable disable");

    heard.clear();
    // DAY 1 is already taken and DAY 2 is not open yet. Both claims must end without an event or a
    // payment, though OnClaim is reached in each.
    Claim(0);
    Claim(1);
    EXPECT_TRUE(heard.empty()) << "nothing before the next day's window opens";
    EXPECT_EQ(GameData::coin, 150);
}

TEST_F(DailyRewardTest, TheLastDayPaysItsPrizeAndTheRunStartsAgainFromTheFirstDay) {
    GameData::dailyReward = 6;
    GameData::diamond = 1;
    Make();
    EXPECT_EQ(Faces(), "complete complete complete complete complete complete claim");
    std::vector<SceneEvent> events;
    recorder->onEvent = [&](SceneEvent event) { events.push_back(event); };
    Claim(6);
    EXPECT_EQ(GameData::diamond, 21);
    EXPECT_EQ(GameData::dailyReward, 0);
    // The default of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(Store().GetInt("KVR_Player_DailyReward", -1), 0);
    EXPECT_EQ(events, (std::vector<SceneEvent>{SceneEvent::UpdateDiamond, SceneEvent::UpdateDailyReward}));
    // With the saved day back at 0 there is no earlier day to show as complete, so even DAY 7,
    // claimed a moment ago, shows as waiting.
    EXPECT_EQ(Faces(), "disable disable disable disable disable disable disable");
    SetClock(At(11, 1, 0));
    RefreshDays();
    EXPECT_EQ(Faces(), "claim disable disable disable disable disable disable") << "DAY 1 next";
}

TEST_F(DailyRewardTest, ThePanelOpensAtItsStartUpToTheFifthDayAndAtItsEndFromTheSixth) {
    // The days are indices, so 4 is the fifth day and 5 the sixth, where the position jumps from 0
    // to 1.
    const struct {
        int day;
        float position;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        GameData::dailyReward = c.day;
        DailyReward& panel = Make();
        EXPECT_EQ(panel.currentDay, c.day);
        EXPECT_FLOAT_EQ(area->Position(), c.position);
        // Without a range to scroll, the start and the end would be the same place and the
        // position would prove nothing.
        EXPECT_GT(area->ScrollRange(), 0) << "the run is longer than the window";
        panel.gameObject().Destroy();
        area->gameObject().Destroy();
        engine.RunFrames(1);
    }
}

// A waiting day looks at the clock once a minute by a scheduled check. The scheduler's count shows
// how many run: hiding the item ends its check, showing it starts one again, and refreshing in
// between adds none.
TEST_F(DailyRewardTest, AWaitingDayTurnsClaimableWithinAMinuteAndKeepsOneCheckRunning) {
    GameData::dailyReward = 1;
    GameData::SetTimer("DailyReward", At(11, 1, 0));
    Make();
    DailyRewardItem& second = *Days()[1];
    EXPECT_EQ(FaceOf(second), Face::Disable);
    EXPECT_TRUE(second.isWaiting);
    // Refreshes and a hide and show of the panel never start a second check.
    RefreshDays();
    RefreshDays();
    second.gameObject().SetActive(false);
    EXPECT_EQ(engine.scheduler().Count(), 0u) << "no check while the day is hidden";
    second.gameObject().SetActive(true);
    RefreshDays();
    EXPECT_EQ(engine.scheduler().Count(), 1u) << "one check for the one waiting day";

    SetClock(At(11, 0, 59, 30));
    engine.RunFrames(2);
    EXPECT_EQ(FaceOf(second), Face::Disable);
    SetClock(At(11, 1, 0, 5));
    // At 60 frames a second the 2 + 3540 frames run so far stay short of the 3600 between two
    // checks, so the day still waits although its time came at 01:00. The next 120 frames reach
    // 3662 and pass the check.
    engine.RunFrames(59 * 60);
    EXPECT_EQ(FaceOf(second), Face::Disable) << "the next check is a minute after the last";
    engine.RunFrames(2 * 60);
    EXPECT_EQ(FaceOf(second), Face::Claim);
    EXPECT_FALSE(second.isWaiting);
    EXPECT_EQ(engine.scheduler().Count(), 0u) << "the check stops once the day is claimable";
}

TEST_F(DailyRewardTest, ADayLeftClaimableAfterTheRunBrokePaysNothingAndThePanelShowsTheFirstDay) {
    GameData::coin = 0;
    GameData::dailyReward = 1;
    // Puts day 1 into the store, so that the later read can show that the refused claim left it
    // alone.
    GameData::SavePlayer();
    GameData::SetTimer("DailyReward", At(10, 1, 0));
    Make();
    EXPECT_EQ(Faces(), "complete claim disable disable disable disable disable");
    // The window that opened on the 10th at 01:00 closed at that day's end. DAY 2 still looks
    // claimable because nothing has redrawn it, so the claim itself must check the run again.
    SetClock(At(12, 9, 0));  // the 11th passed with the panel open
    Claim(1);
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(Store().GetInt("KVR_Player_DailyReward", -1), 1) << "nothing saved";
    EXPECT_EQ(SavedTimer(), At(10, 1, 0));
    // The refused claim also redraws the days, which is what offers DAY 1 to the next claim.
    EXPECT_EQ(Faces(), "claim disable disable disable disable disable disable");
    Claim(0);
    EXPECT_EQ(GameData::coin, 100) << "DAY 1's reward";
    // Claiming index 0 stores 1, the same number as before the run broke, so the coins are what
    // prove which day was paid.
    EXPECT_EQ(Store().GetInt("KVR_Player_DailyReward", -1), 1);
}

TEST_F(DailyRewardTest, ASavedDayOutsideTheRunReadsAsTheFirstDay) {
    // 7 is the first index past the end of a seven-day run, -1 lies below it and 1000 far beyond
    // it.
    for (int saved : {7, -1, 1000}) {
        SCOPED_TRACE(saved);
        GameData::coin = 0;
        GameData::dailyReward = saved;
        engine::LogCapture log;
        // The message is logged once until this reset, so without it the second and third values
        // would find no line in their capture.
        engine::ResetLogOnce();
        DailyReward& panel = Make();
        EXPECT_EQ(panel.currentDay, 0);
        EXPECT_EQ(Faces(), "claim disable disable disable disable disable disable");
        EXPECT_TRUE(log.Contains("daily reward day " + std::to_string(saved) + " is not a day of the run"));
        Claim(0);
        EXPECT_EQ(GameData::coin, 100);
        EXPECT_EQ(GameData::dailyReward, 1);
        panel.gameObject().Destroy();
        area->gameObject().Destroy();
        // The claim moved the timer to the next day; unless it is set back, the next value would
        // find DAY 1 waiting instead of claimable.
        GameData::SetTimer("DailyReward", kTenthLate);
        engine.RunFrames(1);
    }
}

TEST_F(DailyRewardTest, ADayListShorterThanTheRunWrapsAtItsLastListedDay) {
    // The length of the list decides where the run wraps: claiming index 2 of three pays 300 and
    // goes back to 0 instead of on to 3.
    days->day.resize(3);
    GameData::dailyReward = 2;
    Make();
    EXPECT_EQ(Days().size(), 3u);
    Claim(2);
    EXPECT_EQ(GameData::dailyReward, 0) << "the third day was the last";
    EXPECT_EQ(GameData::coin, 300);

    days->day.clear();
    DailyReward& empty = MakePanel<DailyReward>("daily_reward_item");
    EXPECT_TRUE(Days().empty());
    // A panel without days is still one gap of 10 long, and its current day stays at 0 with no
    // entry to look up.
    EXPECT_FLOAT_EQ(area->ContentLength(), 10);
    EXPECT_EQ(empty.currentDay, 0);
}

TEST(DailyRewardSettingsCheck, ReportsAnotherTimerAShortListAndANegativeReward) {
    DailyRewardSettings settings;
    settings.timerKey = "Daily";
    settings.maxDay = 3;
    settings.day = {{CurrencyType::Coin, 10}, {CurrencyType::Coin, -5}};
    engine::LogCapture log;
    // Check returns the number of problems and logs a line for each: the timer's name, two days
    // listed for a run of three, and the negative reward at index 1.
    EXPECT_EQ(settings.Check(), 3u);
    EXPECT_TRUE(
        log.Contains("DATA : DailyRewardSettings timerKey is \"Daily\"; the daily reward's timer is "
                     "\"DailyReward\""));
    EXPECT_TRUE(log.Contains("DATA : DailyRewardSettings day holds 2 for 3 levels"));
    EXPECT_TRUE(log.Contains("DATA : DailyRewardSettings day 1 rewardValue is -5"));
    settings.maxDay = 0;
    settings.timerKey = "DailyReward";
    settings.day[1].rewardValue = 5;
    // Timer and reward are now valid, and two listed days for a run of 0 do not count as a short
    // list, which leaves one problem.
    EXPECT_EQ(settings.Check(), 1u) << "a run of no days";
}

TEST(DailyRewardSettingsCheck, AFileNamingAnotherTimerStillUsesTheOneTimer) {
    auto settings = std::make_unique<DailyRewardSettings>();
    settings->timerKey = "SomethingElse";
    DailyRewardSettings::Override(std::move(settings));
    EXPECT_EQ(DailyRewardSettings::TimerKey(), "DailyReward");
    // The settings are shared by the whole process and this test has no fixture, so it drops its
    // own override before other tests read them.
    DailyRewardSettings::Unload();
}

}  // namespace
}  // namespace reward_panel_test
