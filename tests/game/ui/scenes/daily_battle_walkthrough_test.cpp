// The daily battle through the real scenes on a save file: entered from the hub's stage screen, won at
// the keyboard and stored (the next midnight, the next rival, the winner reward), then refused for the
// rest of the day, through the complete dialog's retry as well as on the stage screen, and open again at
// the next midnight against the rival drawn at the win.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "duel_walk.h"
#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level_daily_battle.h"
#include "screenshots.h"
#include "store_rows.h"

namespace {

using game::GameData;
using game::GameMode;
using game::Level;
using test_support::kDailyBattle;
using test_support::StoredLiteral;

class DailyBattleWalkthroughTest : public test_support::DuelWalkTest {
  protected:
    // The stored form of a timer's moment.
    static std::string StoredTimer(const engine::DateTime& moment) {
        return "'" + std::to_string(moment.ToBinary()) + "'";
    }
    void CloseStageScreens() {
        Press("StageInfoDialog/CloseButton");
        Press("StageSelectDialog/CloseButton");
    }
};

TEST_F(DailyBattleWalkthroughTest, AWonDayIsStoredAndRefusedUntilTheNextMidnight) {
    engine::LogCapture log;
    SetClock("2024-05-15 10:30:00");
    // Today's rival is the archer (entry 1).
    GameData::dailyBattleEnemy = 1;
    GameData::SavePlayer();
    EnterHub();
    game::StageInfo& info = OpenStageInfo(kDailyBattle);
    ASSERT_TRUE(StartOffered(info)) << "a new day is open";
    StartBattle(kDailyBattle);
    EXPECT_EQ(log.Count("no scene named"), 0u);
    EXPECT_EQ(GameData::gameMode, GameMode::DailyBattleMode);
    auto* level = dynamic_cast<game::Level_DailyBattle*>(Level::Get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelTitle, "Daily Battle");
    EXPECT_TRUE(
        log.Contains("Daily Battle - Next Battle Time : 2024-05-15 10:30:00.0000000 / Enemy Index : 1"))
        << "the day's first battle keeps the save's rival and timer";

    // The count before the rival enters, as the player sees it.
    EXPECT_EQ(HudText("Display/NoticePanel/Body/Text"), "Start in 02");
    test_support::SaveScreenshot(*render, "daily_battle_start_in");

    const test_support::StoreRows before = Rows();
    const int coins = GameData::coin, diamonds = GameData::diamond;
    const int frames = Fight(60 * 90, true);
    ASSERT_EQ(Level::state, Level::State::Complete) << "after " << frames / 60 << " s";
    RunSeconds(1);
    EXPECT_TRUE(HudShown("CompleteDialog"));
    EXPECT_EQ(HudText("CompleteDialog/Content/Mode"), "DailyBattleMode");
    EXPECT_EQ(HudText("CompleteDialog/Content/BonusClear/Title"), "Winner reward");
    const int score = Level::score;
    EXPECT_EQ(HudText("CompleteDialog/Content/HighScore"), GameData::ShortNumberText(score, true));

    // On disk: the winner reward beside what was picked up, the best score, the kill, tomorrow's midnight
    // and tomorrow's rival, and nothing else.
    const engine::DateTime tomorrow = engine::DateTime::FromDate(2024, 5, 16, engine::DateTimeKind::Local);
    const test_support::StoreRows won = Rows();
    const std::string next = StoredLiteral(won, "KVR_Player_DailyBattleEnemy");
    std::set<std::string> changed = {
        "KVR_Player_Coin",       "KVR_Player_Diamond", "KVR_Player_DailyBattleEnemy",
        "KVR_Score_DailyBattle", "KVR_Stat0_Value",    "KVR_Timer_DailyBattle"};
    // A rival drawn again for tomorrow leaves its stored index as it was.
    if (next == "1") changed.erase("KVR_Player_DailyBattleEnemy");
    EXPECT_EQ(test_support::ChangedKeys(before, won), changed);
    EXPECT_EQ(StoredLiteral(won, "KVR_Player_Coin"), std::to_string(coins + 1500 + Level::coin));
    EXPECT_EQ(StoredLiteral(won, "KVR_Player_Diamond"), std::to_string(diamonds + 5 + Level::diamond));
    // Tomorrow's rival is drawn afresh from the whole list (it may be today's again).
    const int rivalCount = static_cast<int>(game::LevelSettings::DailyBattleEnemy().size());
    EXPECT_TRUE(next.size() == 1 && next[0] >= '0' && next[0] < '0' + rivalCount)
        << "tomorrow's rival " << next;
    EXPECT_EQ(StoredLiteral(won, "KVR_Score_DailyBattle"), std::to_string(score));
    EXPECT_EQ(StoredLiteral(won, "KVR_Timer_DailyBattle"), StoredTimer(tomorrow));
    const std::string nextBattle =
        "Daily Battle - Next Battle Time : 2024-05-16 00:00:00.0000000L / Enemy Index : ";
    EXPECT_TRUE(log.Contains(nextBattle + next)) << "the win names tomorrow's timer and rival";

    // The complete dialog's retry goes back to the menus: the day is spent.
    TapHud("CompleteDialog/Buttons/Retry");
    EXPECT_EQ(GameData::gameMode, GameMode::None);
    EXPECT_TRUE(log.Contains("Retry: the daily battle is closed now; back to the menus"));
    BackToHub();
    EXPECT_EQ(Title(), "MAIN MENU");

    // Late in the evening the stage screen still refuses it and counts down to midnight.
    AdvanceClock(13 * 3600);  // 23:30
    OpenStageInfo(kDailyBattle);
    EXPECT_FALSE(StartOffered(*game::StageInfo::Get()));
    EXPECT_EQ(game::StageInfo::Get()->cooldownText->text, "00:30:00");
    EXPECT_EQ(test_support::ChangedKeys(won, Rows()), std::set<std::string>{}) << "nothing more was stored";
    CloseStageScreens();

    // Just after midnight it is open against the rival drawn at the win, and the timer stays.
    AdvanceClock(30 * 60 + 5);
    log.Clear();
    OpenStageInfo(kDailyBattle);
    ASSERT_TRUE(StartOffered(*game::StageInfo::Get()));
    StartBattle(kDailyBattle);
    EXPECT_TRUE(log.Contains(nextBattle + next));
    RunSeconds(3.5f);
    ASSERT_EQ(Level::EnemyParent()->childCount(), 1);
    const auto& rivals = game::LevelSettings::DailyBattleEnemy();
    EXPECT_EQ(Level::EnemyParent()->children().front()->gameObject().name(),
              rivals.at(static_cast<size_t>(std::stoi(next))).name);
}

}  // namespace
