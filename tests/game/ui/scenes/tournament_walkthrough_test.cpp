// The tournament through the real scenes on a save file: entered from the hub's stage screen on an open
// Wednesday, which moves its timer to Saturday's midnight; won at the keyboard through all its rounds,
// each against the next entry of the shuffled rivals; and lost, after which it stays refused (also after
// the game is started again) until Saturday comes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "duel_walk.h"
#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level_tournament.h"
#include "screenshots.h"
#include "store_rows.h"

namespace {

using game::GameData;
using game::Level;
using test_support::kTournament;
using test_support::StoredLiteral;

// Saturday's midnight, the next open day after Wednesday 2024-05-15.
const engine::DateTime kSaturday = engine::DateTime::FromDate(2024, 5, 18, engine::DateTimeKind::Local);

class TournamentWalkthroughTest : public test_support::DuelWalkTest {
  protected:
    // Wednesday morning, an open day of the shipped tournament: the hub, then the tournament's stage
    // information, open.
    void OpenOnWednesday() {
        SetClock("2024-05-15 10:30:00");
        EnterHub();
        ASSERT_TRUE(StartOffered(OpenStageInfo(kTournament)));
    }
    game::Level_Tournament* Tournament() { return dynamic_cast<game::Level_Tournament*>(Level::Get()); }
    static std::string StoredTimer(const engine::DateTime& moment) {
        return "'" + std::to_string(moment.ToBinary()) + "'";
    }
    // The stage information's answer for the tournament now, from the hub's menu and back to it.
    bool OfferedNow() {
        const bool offered = StartOffered(OpenStageInfo(kTournament));
        Press("StageInfoDialog/CloseButton");
        Press("StageSelectDialog/CloseButton");
        return offered;
    }
};

TEST_F(TournamentWalkthroughTest, AllRoundsAreWonEachAgainstTheNextEntryOfTheShuffledRivals) {
    engine::LogCapture log;
    OpenOnWednesday();
    // The shuffle keeps the listed order (each place draws itself); three rounds.
    const auto& pool = game::LevelSettings::TournamentEnemy();
    ASSERT_GE(pool.size(), 3u);
    std::vector<engine::ScriptedDraw> keepOrder;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) keepOrder.emplace_back(i);
    engine::Random::Instance().Script(keepOrder);
    StartBattle(kTournament);
    EXPECT_EQ(log.Count("no scene named"), 0u);
    game::Level_Tournament* level = Tournament();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
    ASSERT_EQ(level->enemyOrder.size(), pool.size());
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(level->enemyOrder[i].name, pool[i].name) << i;
    EXPECT_EQ(level->Rounds(), 3);
    EXPECT_TRUE(log.Contains("Tournament - Next Battle Time : " + kSaturday.ToString()));
    const test_support::StoreRows entered = Rows();
    EXPECT_EQ(StoredLiteral(entered, "KVR_Timer_Tournament"), StoredTimer(kSaturday)) << "entering spends it";
    const int coins = GameData::coin, rubies = GameData::ruby;

    // Each round brings the next entry of the order: its template, one entry further on.
    std::vector<std::string> met;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(level->round, round);
        if (round == 2) {
            RunSeconds(0.5f);
            test_support::SaveScreenshot(*render, "tournament_round_notice");
        }
        RunSeconds(game::DuelLevel::kCountdown + 0.1f);
        ASSERT_EQ(level->enemy, round) << "entry " << round - 1 << " came";
        const auto rivals = Level::EnemyParent()->children();
        std::string name;
        for (const engine::Transform* child : rivals)
            if (const auto* rival = child->gameObject().GetComponent<game::Character>();
                rival && rival->isAlive())
                name = child->gameObject().name();
        EXPECT_EQ(name, level->enemyOrder[static_cast<size_t>(round - 1)].name);
        met.push_back(name);
        const int roundBefore = level->round;
        for (int frame = 0;
             frame < 60 * 60 && level->round == roundBefore && Level::IsPlaying() && level->isBattle;
             ++frame) {
            player.PlayFrame(frame);
            engine.RunFrames(1);
        }
        player.Hold(0);
        ASSERT_TRUE(level->isBattle || round == 3) << "the hero fell in round " << round;
    }
    EXPECT_EQ(met, (std::vector<std::string>{pool[0].name, pool[1].name, pool[2].name}));
    RunSeconds(6);
    ASSERT_EQ(Level::state, Level::State::Complete);
    EXPECT_EQ(HudText("CompleteDialog/Content/Mode"), "TournamentMode");
    EXPECT_EQ(HudText("CompleteDialog/Content/BonusClear/Title"), "Winner reward");
    EXPECT_FALSE(HudShown("CompleteDialog/Buttons/Retry")) << "a tournament is not retried";

    // On disk: the winner reward beside what was picked up, the best score and three kills.
    const test_support::StoreRows won = Rows();
    const std::set<std::string> changed = {"KVR_Player_Coin", "KVR_Player_Ruby", "KVR_Score_Tournament",
                                           "KVR_Stat0_Value"};
    std::set<std::string> got = test_support::ChangedKeys(entered, won);
    got.erase("KVR_Player_Diamond");  // only when a rival dropped one
    EXPECT_EQ(got, changed);
    EXPECT_EQ(StoredLiteral(won, "KVR_Player_Coin"), std::to_string(coins + 3000 + Level::coin));
    EXPECT_EQ(StoredLiteral(won, "KVR_Player_Ruby"), std::to_string(rubies + 3 + Level::ruby));
    EXPECT_EQ(StoredLiteral(won, "KVR_Score_Tournament"), std::to_string(Level::score));
    EXPECT_EQ(StoredLiteral(won, "KVR_Stat0_Value"), "3");
    EXPECT_EQ(StoredLiteral(won, "KVR_Timer_Tournament"), StoredTimer(kSaturday));

    // Back in the hub, the won tournament waits for Saturday.
    TapHud("CompleteDialog/Buttons/Continue");
    BackToHub();
    EXPECT_FALSE(OfferedNow());
}

TEST_F(TournamentWalkthroughTest, ALostTournamentIsRefusedUntilSaturdayAlsoAfterTheGameStartsAgain) {
    OpenOnWednesday();
    StartBattle(kTournament);
    ASSERT_NE(Tournament(), nullptr);
    // The hero comes in worn down to a tenth of its health and walks up to the rival without striking.
    game::Character* hero = Level::Player();
    hero->hp = hero->maxHp / 10;
    const int frames = Fight(60 * 90, false);
    ASSERT_EQ(Level::state, Level::State::Fail) << "after " << frames / 60 << " s";
    RunSeconds(1);
    EXPECT_TRUE(HudShown("FailDialog"));
    EXPECT_FALSE(HudShown("FailDialog/Buttons/Retry"));
    EXPECT_FALSE(HudShown("FailDialog/Buttons/WatchVideo"));
    EXPECT_EQ(StoredLiteral(Rows(), "KVR_Timer_Tournament"), StoredTimer(kSaturday));

    // The fail dialog offers no retry; its exit goes back to the menus.
    TapHud("FailDialog/Buttons/Exit");
    EXPECT_EQ(GameData::gameMode, game::GameMode::None);
    BackToHub();
    EXPECT_FALSE(OfferedNow()) << "the rest of Wednesday";

    // The game is started again on the same save: still refused.
    engine::KeyValueStore::Instance().Reset();
    ASSERT_TRUE(engine::KeyValueStore::Instance().OpenFile(save));
    GameData::isLoaded = false;
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    RunUntilScene("Home", 10);
    ASSERT_EQ(engine.scene().name(), "Home");
    EnterHub();
    EXPECT_FALSE(OfferedNow()) << "after a new start";

    // Friday's last minute is still refused; Saturday's midnight opens it.
    SetClock("2024-05-17 23:59:00");
    EXPECT_FALSE(OfferedNow());
    AdvanceClock(60);
    EXPECT_TRUE(OfferedNow());
}

}  // namespace
