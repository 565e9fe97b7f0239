// The shipped reward settings: the daily run, which passes its load check, and the repeatable action
// rewards' cooldowns, shown as minutes and seconds, so under an hour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/settings/broken_settings.h"
#include "test_world.h"

namespace {

using game::CurrencyType;

using settings_check_test::DataLines;

TEST(ShippedRewardSettings, TheDailyRunIsSevenRisingDaysEndingInAGemPrize) {
    // The capture is opened before the settings are first asked for, so the messages of a load
    // that this access sets off are caught for the check below.
    engine::LogCapture log;
    const auto& settings = game::DailyRewardSettings::Instance();
    EXPECT_EQ(DataLines(log), std::vector<std::string>{});
    EXPECT_EQ(settings.timerKey, "DailyReward");
    EXPECT_EQ(game::DailyRewardSettings::MaxDay(), 7);
    const auto& days = game::DailyRewardSettings::Day();
    ASSERT_EQ(days.size(), 7u);
    // d runs from 0 to 4, so the last comparison sets index 4 against index 5. The seventh day
    // stays out of the rising check because its value counts gems, not coins.
    for (size_t d = 0; d + 1 < 6; ++d) {
        EXPECT_EQ(days[d].rewardType, CurrencyType::Coin) << d;
        EXPECT_LT(days[d].rewardValue, days[d + 1].rewardValue)
            << "day " << d + 1 << " pays less than the next";
    }
    EXPECT_GT(days[0].rewardValue, 0);
    EXPECT_TRUE(days[6].rewardType == CurrencyType::Diamond || days[6].rewardType == CurrencyType::Ruby);
    EXPECT_GT(days[6].rewardValue, 0);
}

TEST(ShippedRewardSettings, RepeatableActionRewardsComeBackWithinTheHourTheirCountdownShows) {
    const auto& actions = game::ActionRewardSettings::Id();
    int repeatable = 0;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i].unlimit) continue;
        ++repeatable;
        EXPECT_GT(actions[i].cooldownDuration, 0) << actions[i].name;
        // 3599 seconds still reads 59:59, while 3600 would need an hours field that the format
        // lacks.
        EXPECT_LT(actions[i].cooldownDuration, 3600)
            << actions[i].name << ": \"{0:D2}:{1:D2}\" shows no hours";
    }
    // Without this count the loop would pass just as well on a table with no repeatable reward.
    EXPECT_GT(repeatable, 0) << "the shipped file has a repeatable reward";
}

TEST(ShippedRewardSettings, WithoutItsFileTheDailyRewardHasNoDaysAndKeepsTheOneTimer) {
    const std::filesystem::path shipped = engine::AssetPaths::Root();
    const std::filesystem::path empty = testing_support::TempPath("daily_reward_missing");
    std::filesystem::create_directories(empty);
    engine::AssetPaths::SetRoot(empty);
    // The root is switched first and the settings dropped second, so the next access has to load
    // again and finds the empty folder.
    game::DailyRewardSettings::Unload();
    EXPECT_EQ(game::DailyRewardSettings::TimerKey(), "DailyReward");
    EXPECT_EQ(game::DailyRewardSettings::MaxDay(), 7);
    EXPECT_TRUE(game::DailyRewardSettings::Day().empty());
    EXPECT_EQ(game::DailyRewardSettings::RunLength(), 0) << "no day to lay out or claim";
    engine::AssetPaths::SetRoot(shipped);
    // Dropping the fileless settings after the root is back makes later tests load the shipped
    // file again.
    game::DailyRewardSettings::Unload();
    std::filesystem::remove_all(empty);
}

}  // namespace
