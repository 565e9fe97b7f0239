// The daily reward in the hub, on a save file, played by input scripts with their clock entries: the
// hub opens the dialog when a reward is due, a claim pays the day and stores the run and the next claim
// time, the next day after one o'clock offers the following day, a skipped day starts the run again,
// a day left claimable after the run broke pays nothing while DAY 1 pays, and the dialog's countdown
// tells the time to the next claim.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/game_data.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/daily_reward_item.h"
#include "menu_test_scene.h"
#include "reward_hub_fixture.h"

namespace reward_hub_test {
namespace {

using game::DailyRewardItem;
using game::GameData;
using test_support::StoredLiteral;

const std::set<std::string> kClaimKeys = {"KVR_Player_Coin", "KVR_Player_DailyReward",
                                          "KVR_Timer_DailyReward"};

class DailyRewardHubTest : public RewardHubTest {
  protected:
    void SetUp() override {
        RewardHubTest::SetUp();
        // Due now: the hub opens onto the daily reward.
        GameData::SetTimer("DailyReward", game::testing::kStartTime);
    }
    std::vector<DailyRewardItem*> Days() {
        auto* panel = Only<game::DailyReward>();
        EXPECT_NE(panel, nullptr);
        return panel ? testing_support::ListEntries<DailyRewardItem>(*panel->content)
                     : std::vector<DailyRewardItem*>{};
    }
    // What each day shows: C claim, V claimed, - not yet.
    std::string Faces() {
        std::string out;
        for (const DailyRewardItem* day : Days())
            out += day->claimButton->activeInHierarchy()      ? 'C'
                   : day->completeButton->activeInHierarchy() ? 'V'
                   : day->disableButton->activeInHierarchy()  ? '-'
                                                              : '?';
        return out;
    }
    const engine::Transform& ClaimOf(int day) {
        return Days()[static_cast<size_t>(day)]->claimButton->transform();
    }
    std::string Countdown() {
        return CanvasPart("DailyRewardDialog/Content/DailyReward/NextReward/Time")
            .gameObject()
            .GetComponent<engine::TextMesh>()
            ->text;
    }
    // The stored next claim time, as local date and time.
    static std::string StoredTimer(const test_support::StoreRows& rows) {
        std::string literal = StoredLiteral(rows, "KVR_Timer_DailyReward");
        if (literal.size() < 2) return "(none)";
        const int64_t serial = std::stoll(literal.substr(1, literal.size() - 2));
        return engine::DateTime::FromBinary(serial).ToString().substr(0, 19);
    }
    static int Reward(int day) {
        return game::DailyRewardSettings::Day()[static_cast<size_t>(day)].rewardValue;
    }
};

TEST_F(DailyRewardHubTest, ClaimTodayTheNextDayAfterOneAndAfterASkippedDayStartAgainFromDayOne) {
    ComeBack();
    ASSERT_EQ(Title(), "DAILY REWARD") << "a due reward greets the player";
    EXPECT_EQ(Faces(), "C------");
    EXPECT_EQ(Countdown(), "READY TO CLAIM");
    test_support::SaveScreenshot(*render, "daily_reward");
    const int coin = GameData::coin;

    // Day 1, on the 15th at 10:30.
    auto before = Rows();
    Play(TapAt(ClaimOf(0), 1));
    auto after = Rows();
    EXPECT_EQ(test_support::ChangedKeys(before, after), kClaimKeys);
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), std::to_string(coin + Reward(0)));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_DailyReward"), "1");
    EXPECT_EQ(StoredTimer(after), "2024-05-16 01:00:00");
    EXPECT_EQ(Faces(), "V------");
    EXPECT_EQ(Countdown(), "14:30:00") << "to one o'clock at night";
    test_support::SaveScreenshot(*render, "daily_reward_claimed");
    Tap("DailyRewardDialog/CloseButton");
    EXPECT_EQ(Title(), "MAIN MENU");

    // Back on the 16th at 00:40: not yet; the hub opens on its menu, and the dialog shows DAY 2 waiting.
    Play(SetClockAt("2024-05-16 00:40:00", 1));
    ComeBack();
    EXPECT_EQ(Title(), "MAIN MENU");
    Tap("SubMenu/DailyRewardButton");
    EXPECT_EQ(Faces(), "V------");
    EXPECT_EQ(Countdown(), "00:20:00");
    Tap("DailyRewardDialog/CloseButton");

    // At 01:05 the hub greets with DAY 2.
    Play(SetClockAt("2024-05-16 01:05:00", 1));
    ComeBack();
    ASSERT_EQ(Title(), "DAILY REWARD");
    EXPECT_EQ(Faces(), "VC-----");
    before = Rows();
    Play(TapAt(ClaimOf(1), 1));
    after = Rows();
    EXPECT_EQ(test_support::ChangedKeys(before, after), kClaimKeys);
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), std::to_string(coin + Reward(0) + Reward(1)));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_DailyReward"), "2");
    EXPECT_EQ(StoredTimer(after), "2024-05-17 01:00:00");
    EXPECT_EQ(Faces(), "VV-----");
    Tap("DailyRewardDialog/CloseButton");

    // The 17th goes by; on the 18th the run starts again: DAY 1 is offered, and only seeing it saves nothing.
    Play(SetClockAt("2024-05-18 09:00:00", 1));
    before = Rows();
    ComeBack();
    ASSERT_EQ(Title(), "DAILY REWARD");
    EXPECT_EQ(Faces(), "C------");
    EXPECT_EQ(test_support::ChangedKeys(before, Rows()), std::set<std::string>{});
    before = Rows();
    Play(TapAt(ClaimOf(0), 1));
    after = Rows();
    EXPECT_EQ(test_support::ChangedKeys(before, after), kClaimKeys);
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), std::to_string(coin + 2 * Reward(0) + Reward(1)));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_DailyReward"), "1");
    EXPECT_EQ(StoredTimer(after), "2024-05-19 01:00:00");
}

TEST_F(DailyRewardHubTest, ARunBrokenWhileThePanelStaysOpenPaysDayOneNotTheDayLeftOnScreen) {
    // Day 1 was claimed on the 14th; on the 15th at 10:30 the hub offers DAY 2.
    GameData::dailyReward = 1;
    GameData::SavePlayer();
    GameData::SetTimer("DailyReward", engine::DateTime::FromParts(2024, 5, 15, 1, 0, 0));
    ComeBack();
    ASSERT_EQ(Title(), "DAILY REWARD");
    ASSERT_EQ(Faces(), "VC-----");
    const int coin = GameData::coin;

    // The panel stays open through the 16th; on the 17th the player taps DAY 2.
    auto before = Rows();
    Play(SetClockAt("2024-05-17 08:00:00", 1) + ", " + TapAt(ClaimOf(1), 3));
    EXPECT_EQ(test_support::ChangedKeys(before, Rows()), std::set<std::string>{}) << "nothing paid or saved";
    EXPECT_EQ(Faces(), "C------") << "the panel shows where the run stands";

    Play(TapAt(ClaimOf(0), 1));
    const auto after = Rows();
    // The day saved stays 1: DAY 1 paid, DAY 2 next.
    EXPECT_EQ(test_support::ChangedKeys(before, after),
              (std::set<std::string>{"KVR_Player_Coin", "KVR_Timer_DailyReward"}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), std::to_string(coin + Reward(0)));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_DailyReward"), "1");
    EXPECT_EQ(StoredTimer(after), "2024-05-18 01:00:00");
}

TEST_F(DailyRewardHubTest, TheCountdownShowsWholeHoursOrTheReadyMessageForATimerNeverSet) {
    // A next claim 1 day, 2 hours, 3 minutes and 4 seconds away (written by hand: a claim sets at most a
    // day and a half).
    GameData::SetTimer("DailyReward", game::testing::kStartTime.AddSeconds(86400 + 2 * 3600 + 3 * 60 + 4));
    ComeBack();
    EXPECT_EQ(Title(), "MAIN MENU");
    Tap("SubMenu/DailyRewardButton");
    EXPECT_EQ(Countdown(), "26:03:04");
    Play("{\"frame\": 1, \"advanceClock\": 3604}");
    EXPECT_EQ(Countdown(), "25:03:00");
    Tap("DailyRewardDialog/CloseButton");

    // A save without the timer: the countdown makes it at now, and the reward is ready.
    engine::KeyValueStore::Instance().DeleteKey("KVR_Timer_DailyReward");
    Tap("SubMenu/DailyRewardButton");
    EXPECT_EQ(Countdown(), "READY TO CLAIM");
    EXPECT_EQ(Faces(), "C------");
    EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey("KVR_Timer_DailyReward"));
}

TEST_F(DailyRewardHubTest, FromTheSixthDayTheDialogOpensScrolledToItsEndWhereDaySevenPaysDiamonds) {
    GameData::dailyReward = 6;
    GameData::SavePlayer();
    ComeBack();
    ASSERT_EQ(Title(), "DAILY REWARD");
    EXPECT_FLOAT_EQ(Only<game::DailyReward>()->area->Position(), 1);
    EXPECT_EQ(Faces(), "VVVVVVC");
    test_support::SaveScreenshot(*render, "daily_reward_last_day");
    const int diamond = GameData::diamond;
    const auto before = Rows();
    Play(TapAt(ClaimOf(6), 1));
    const auto after = Rows();
    EXPECT_EQ(
        test_support::ChangedKeys(before, after),
        (std::set<std::string>{"KVR_Player_Diamond", "KVR_Player_DailyReward", "KVR_Timer_DailyReward"}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Diamond"), std::to_string(diamond + Reward(6)));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_DailyReward"), "0") << "DAY 1 comes next";
}

}  // namespace
}  // namespace reward_hub_test
