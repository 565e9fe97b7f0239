// The tournament in its shipped scene: the set-up's move of the timer to the next open moment, the
// shuffled order of the rivals, the rounds under one battle time, the win of the last round, the losses
// that quit instead of retrying, and a rival list shorter than the rounds or empty.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "duel_fixture.h"
#include "engine/platform/date_time.h"
#include "game/levels/level_tournament.h"
#include "game/levels/stage_rationing.h"

namespace game::testing {
namespace {

using engine::DateTime;
using LimitType = LevelSettings::LimitType;

constexpr std::array<bool, 7> kNoDay{};
// The index is the day of the week counted from Sunday: 0 is Sunday, 3 is Wednesday and 6 is
// Saturday.
constexpr std::array<bool, 7> kWednesdays{false, false, false, true, false, false, false};

struct TournamentTest : DuelWorld {
    // A new save of the tournament with this rationing and rival list; the set-up may draw the scripted
    // values.
    Level_Tournament& OpenWith(std::vector<engine::ScriptedDraw> draws = {}) {
        NewSave(GameMode::TournamentMode);
        // The script must be in place before the level opens, as the shuffle draws from it during
        // the set-up.
        engine::Random::Instance().Script(std::move(draws));
        return Open<Level_Tournament>();
    }
    // Three rivals, A, B and C, in this order.
    void ThreeRivals(int rounds) {
        settings->tournamentEnemy = {{"enemy_brawler"}, {"enemy_archer"}, {"boss_ogre"}};
        settings->tournamentRound = rounds;
    }
    // Begun, with round 1's rival on the field.
    Level_Tournament& Fighting(std::vector<engine::ScriptedDraw> draws = {}) {
        Level_Tournament& level = OpenWith(std::move(draws));
        Begin();
        RunSeconds(DuelLevel::kCountdown + kStep);
        // An ASSERT macro needs a void function and cannot be used here, so a missing rival is
        // only reported and the calling test goes on.
        EXPECT_NE(Rival(), nullptr);
        return level;
    }
    // Read back from the stored game data and not from the level, so the checks see the value that
    // was saved.
    static DateTime Timer() { return GameData::GetTimer(LevelSettings::TournamentTimerKey()); }
    static std::vector<std::string> Names(const std::vector<engine::TemplateRef>& order) {
        std::vector<std::string> names;
        for (const engine::TemplateRef& rival : order) names.push_back(rival.name);
        return names;
    }
};

TEST_F(TournamentTest, EnteringMovesTheTimerToTheNextOpenMoment) {
    // No case expects this date as a newly computed moment, so the case with no open day can show
    // that the set-up left the timer alone.
    const DateTime untouched = DateTime::FromParts(2024, 5, 1, 12, 0, 0);
    struct Case {
        const char* name;
        LimitType limit;
        std::array<bool, 7> openDay;
        float cooldown;
        DateTime now;
        DateTime timer;  // after the set-up
    };
    // The day of entry itself does not count: with Wednesdays only, a Wednesday entry gives the
    // Wednesday seven days on, while with Saturday open too it gives the 18th, three days on. A
    // day limit opens at midnight. The cooldown is in seconds and is added to the exact time:
    // 172800 s is 48 hours, so 10:00 on the 15th becomes 10:00 on the 17th.
    const Case cases[] = {
        {"Wednesdays only, entered on a Wednesday", LimitType::DayOfWeek, kWednesdays, 0, kStartTime,
         DateTime::FromDate(2024, 5, 22)},
        {"Sunday, Wednesday and Saturday, entered on a Wednesday",
         LimitType::DayOfWeek,
         {true, false, false, true, false, false, true},
         0,
         kStartTime,
         DateTime::FromDate(2024, 5, 18)},
        {"Wednesdays only, entered on a Saturday night", LimitType::DayOfWeek, kWednesdays, 0,
         DateTime::FromParts(2024, 5, 18, 23, 59, 0), DateTime::FromDate(2024, 5, 22)},
        {"no open day", LimitType::DayOfWeek, kNoDay, 0, kStartTime, untouched},
        {"the default cooldown from 10:00", LimitType::Cooldown, kNoDay, 172800,
         DateTime::FromParts(2024, 5, 15, 10, 0, 0), DateTime::FromParts(2024, 5, 17, 10, 0, 0)},
        {"an hour's cooldown before midnight", LimitType::Cooldown, kNoDay, 3600,
         DateTime::FromParts(2024, 5, 15, 23, 30, 0), DateTime::FromParts(2024, 5, 16, 0, 30, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The first and third cases expect the same date, so a line left over from the first could
        // satisfy the log check of the third.
        log.Clear();
        engine::Clock::SetFake(k.now);
        settings->tournamentLimitType = k.limit;
        settings->tournamentOpenDay = k.openDay;
        settings->tournamentCooldownDuration = k.cooldown;
        NewSave(GameMode::TournamentMode);
        // Stored after the new save and before the level opens, so the set-up starts from this
        // value.
        GameData::SetTimer(LevelSettings::TournamentTimerKey(), untouched);
        Level_Tournament& level = Open<Level_Tournament>();
        EXPECT_EQ(Timer(), k.timer);
        EXPECT_FALSE(IsRationedStageOpen(k.limit, k.openDay, "Tournament"))
            << "once entered it stays closed; with no open day it never opens";
        EXPECT_TRUE(log.Contains("Tournament - Next Battle Time : " + Timer().ToString()));
        EXPECT_EQ(level.timerKey, "Tournament");
        EXPECT_FALSE(Level::allowRetry) << "a tournament is not retried";
        EXPECT_FALSE(Level::allowReborn);
    }
}

TEST_F(TournamentTest, EachOfTheSixOrdersOfThreeRivalsComesFromItsDraws) {
    ThreeRivals(2);
    struct Case {
        int j0, j1;  // the draws for entries 0 and 1 (entry 2 can only swap with itself)
        std::vector<std::string> order;
    };
    const std::string A = "enemy_brawler", B = "enemy_archer", C = "boss_ogre";
    // Entry 0 can go to three places and entry 1 to two, which makes 3 * 2 = 6 orders. With the
    // draws 1 and 2, A B C becomes B A C by swapping entries 0 and 1, then B C A by swapping
    // entries 1 and 2.
    const Case cases[] = {
        {0, 1, {A, B, C}}, {0, 2, {A, C, B}}, {1, 1, {B, A, C}},
        {1, 2, {B, C, A}}, {2, 1, {C, B, A}}, {2, 2, {C, A, B}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.order[0] + " " + k.order[1] + " " + k.order[2]);
        Level_Tournament& level = OpenWith({k.j0, k.j1, 2});
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u) << "one draw per entry";
        EXPECT_EQ(Names(level.enemyOrder), k.order);
        // The first two of the order are the two rounds' rivals.
        Begin();
        RunSeconds(DuelLevel::kCountdown + kStep);
        ASSERT_NE(Rival(), nullptr);
        EXPECT_EQ(Rival()->gameObject().name(), k.order[0]);
        // The kill starts the count of the next round, so a second full countdown must pass before
        // the next rival is on the field.
        KillRival();
        RunSeconds(DuelLevel::kCountdown + kStep);
        ASSERT_NE(Rival(), nullptr);
        EXPECT_EQ(Rival()->gameObject().name(), k.order[1]);
        // Counts the rivals taken from the order so far. It moves when a rival enters, not when
        // the round is announced.
        EXPECT_EQ(level.enemy, 2);
    }
}

TEST_F(TournamentTest, TheRoundsAreAnnouncedOneByOneAndTheLastKillWins) {
    ThreeRivals(2);
    // With this direction the rounds open the stage on the right: the bound goes from 1800 in
    // round 1 to 2800 in round 2.
    settings->tournamentStage.direction = FlipDirection::ToRight;
    Level_Tournament& level = OpenWith({0, 1, 2});
    EXPECT_EQ(level.levelTitle, "Tournament");
    EXPECT_EQ(level.levelMusic, "music_tournament");
    EXPECT_EQ(level.round, 1);
    EXPECT_EQ(NoticeTitle(), "Round 1 / 2");
    EXPECT_EQ(level.rightBound, 1800) << "round 1 widens the stage too";
    Begin();
    RunSeconds(DuelLevel::kCountdown + kStep);
    // A rival enters 100 inside the right bound: 1800 - 100 here, and 2800 - 100 in round 2.
    EXPECT_NEAR(Rival()->transform().position().x, 1700, 1);
    // Read before the first kill, so the rewards checked after the win are the sum over both
    // kills.
    const int coins = GameData::coin, rubies = GameData::ruby;
    KillRival();
    EXPECT_EQ(level.round, 2);
    EXPECT_EQ(NoticeTitle(), "Round 2 / 2");
    EXPECT_TRUE(Notice().isShown);
    EXPECT_EQ(level.rightBound, 2800);
    EXPECT_EQ(level.rightWall->localPosition(), (engine::Vec3{2800, 0, 0}));
    // A kill before the last round keeps the battle going and gives no bonus clear yet.
    EXPECT_TRUE(level.isBattle);
    EXPECT_FALSE(Level::bonusClear);
    RunSeconds(DuelLevel::kCountdown + kStep);
    EXPECT_NEAR(Rival()->transform().position().x, 2700, 1);
    // Must be read before the kill, because the score depends on the time left at the win.
    const float left = level.battleTime;
    KillRival();
    EXPECT_FALSE(level.isBattle);
    EXPECT_TRUE(Level::bonusClear);
    EXPECT_EQ(GameData::coin, coins + 3000) << "the winner reward";
    EXPECT_EQ(GameData::ruby, rubies + 3);
    // The share of time left is scaled to 9000 and rounded up, then 1000 is added: 60 of 120 s
    // left would give 4500 + 1000 = 5500.
    EXPECT_EQ(Level::score, static_cast<int>(std::ceil(left / 120 * 9000)) + 1000);
    EXPECT_EQ(GameData::tournamentScore, Level::score);
    EXPECT_EQ(Stat(AchievementType::Kill), 2);
    // The win is not the end of the level: the state turns to complete only once this delay has
    // passed.
    RunSeconds(level.completeDelay + kStep);
    EXPECT_EQ(Level::state, Level::State::Complete);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Score_Tournament"), Level::score);
}

TEST_F(TournamentTest, OneBattleTimeRunsThroughTheRoundsAndStandsDuringTheirCounts) {
    ThreeRivals(2);
    settings->tournamentStage.duration = 120;
    Level_Tournament& level = Fighting({0, 1, 2});
    RunSeconds(50);
    EXPECT_NEAR(level.battleTime, 70, 0.05);
    KillRival();
    // Stops 0.1 s short of the rival's entry, so the whole wait falls inside the count.
    RunSeconds(DuelLevel::kCountdown - 0.1f);
    EXPECT_NEAR(level.battleTime, 70, 0.05) << "the count does not count";
    RunSeconds(0.1f + kStep);
    ASSERT_NE(Rival(), nullptr);
    EXPECT_TRUE(Rival()->isAlive()) << "round 2's rival entered";
    // 120 s less the 50 of round 1 leaves 70, so this run uses up the clock. Had round 2 begun
    // with a new 120 s, the battle would still be on.
    RunSeconds(70);
    EXPECT_FALSE(level.isBattle) << "round 2 had the 70 s left";
    EXPECT_EQ(NoticeTitle(), "Time Up !!");
    EXPECT_EQ(NoticeText(), "Please try again");
}

TEST_F(TournamentTest, AKillAfterTheBattleEndedAnnouncesTheNextRoundButBringsNoRival) {
    ThreeRivals(3);
    Level_Tournament& level = Fighting({0, 1, 2});
    Level::Player()->Die(0, false);
    EXPECT_EQ(NoticeTitle(), "Your lose !!");
    EXPECT_EQ(Stat(AchievementType::Death), 1);
    // The rival stays on the field after the hero's death, so it can still be killed once the
    // battle is lost.
    KillRival();
    EXPECT_EQ(Stat(AchievementType::Kill), 1) << "the kill counts";
    EXPECT_EQ(level.round, 2);
    EXPECT_EQ(NoticeTitle(), "Round 2 / 3");
    // Waits a full second beyond the count, so a rival brought by the new round would be on the
    // field by now.
    RunSeconds(DuelLevel::kCountdown + 1);
    EXPECT_TRUE(Rivals().empty()) << "no rival any more";
    // Only round 1's rival was taken from the order, although the round has moved on to 2.
    EXPECT_EQ(level.enemy, 1);
    EXPECT_EQ(Level::state, Level::State::Fail);
    // The fail state's pause/play button quits instead of retrying.
    Level::StateControl();
    EXPECT_EQ(GameData::gameMode, GameMode::None);
    engine.RunFrames(2);
}

TEST_F(TournamentTest, NoMoreRoundsArePlayedThanThereAreRivals) {
    ThreeRivals(5);
    Level_Tournament& level = Fighting({0, 1, 2});
    // The shorter of the two counts decides: 5 rounds asked for and 3 rivals give 3.
    EXPECT_EQ(level.Rounds(), 3);
    EXPECT_EQ(log.Count("DATA : TournamentRound 5 is more than the 3 tournament rivals; 3 rounds are played"),
              1u);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(NoticeTitle(), "Round " + std::to_string(round) + " / 3");
        KillRival();
        // After the third kill this wait gives a fourth entry time to happen; with the order used
        // up, it would show in the log check below.
        RunSeconds(DuelLevel::kCountdown + kStep);
    }
    EXPECT_FALSE(level.isBattle) << "the third kill won";
    EXPECT_TRUE(Level::bonusClear);
    EXPECT_FALSE(log.Contains("No enemy data !!"));
    EXPECT_EQ(log.Count("DATA : TournamentRound 5"), 1u) << "logged once";
}

TEST_F(TournamentTest, AnEmptyRivalListPlaysOneRoundWithNobodyAndNeverWins) {
    settings->tournamentEnemy.clear();
    // With nobody to kill, only the clock can end this battle, so it is set short.
    settings->tournamentStage.duration = 5;
    Level_Tournament& level = OpenWith();
    // The number of rounds does not fall to zero with the list: one round is still announced.
    EXPECT_EQ(NoticeTitle(), "Round 1 / 1");
    Begin();
    RunSeconds(DuelLevel::kCountdown + kStep);
    EXPECT_TRUE(log.Contains("No enemy data !!"));
    EXPECT_EQ(Rival(), nullptr);
    RunSeconds(5);
    RunSeconds(level.failDelay + kStep);
    EXPECT_EQ(Level::state, Level::State::Fail);
    EXPECT_FALSE(Level::bonusClear);
}

TEST_F(TournamentTest, ARebornAfterALossContinuesTheRoundAndEveryUltimateCounts) {
    ThreeRivals(2);
    Level_Tournament& level = Fighting({0, 1, 2});
    Level::PlayerAction(ActionType::Ultimate);
    Level::Player()->Die(0, false);
    // Used when the hero is already dead and the battle lost, yet it counts like the first, which
    // makes 2 at the end.
    Level::PlayerAction(ActionType::Ultimate);
    // The fail state comes only after this delay, and the reborn is asked for from that state.
    RunSeconds(level.failDelay + kStep);
    ASSERT_EQ(Level::state, Level::State::Fail);
    Level::Reborn();
    RunSeconds(level.rebornDelay + kStep);
    EXPECT_EQ(Level::state, Level::State::Playing);
    EXPECT_TRUE(level.isBattle);
    EXPECT_TRUE(Level::Player()->isAlive());
    EXPECT_EQ(Stat(AchievementType::Ultimate), 2);
}

}  // namespace
}  // namespace game::testing
