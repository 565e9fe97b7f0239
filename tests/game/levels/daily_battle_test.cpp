// The daily battle in its shipped scene: the set-up's choice of the day's rival, the count before the
// rival enters, the stage widened toward its direction, the win that decides tomorrow but stores it with
// the result, the losses, the reborn and the counters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "duel_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/date_time.h"
#include "game/levels/level_daily_battle.h"

namespace game::testing {
namespace {

using engine::DateTime;

// The midnight after the fake clock's day, 15 May. A won battle moves the daily timer here, so the
// rest of today counts as played.
const DateTime kTomorrow = DateTime::FromDate(2024, 5, 16);

// Opens the daily battle on a prepared save. OpenWith stops at the start dialog, Fighting goes on
// until the rival is in, and the small readers compare what GameData holds with what the store
// holds.
struct DailyBattleTest : DuelWorld {
    // A new save whose daily timer and rival are these, the daily battle's scene opened on it; the set-up
    // may draw the scripted values.
    Level_DailyBattle& OpenWith(DateTime timer, int rival, std::vector<engine::ScriptedDraw> draws = {}) {
        // NewSave loads GameData, so it has to come before the timer and the rival are set, or the
        // load could replace them. Both are then saved before the scene's set-up reads them.
        NewSave(GameMode::DailyBattleMode);
        GameData::SetTimer(LevelSettings::DailyBattleTimerKey(), timer);
        GameData::dailyBattleEnemy = rival;
        GameData::SavePlayer();
        // Scripted before the scene opens, because the set-up makes its draw while the scene
        // loads.
        engine::Random::Instance().Script(std::move(draws));
        return Open<Level_DailyBattle>();
    }
    // Opened on a day already begun, the battle started and the rival on the field.
    Level_DailyBattle& Fighting(int rival = 1) {
        // A timer at the clock's own moment means the day has begun, so the set-up keeps the rival
        // asked for instead of drawing one.
        Level_DailyBattle& level = OpenWith(kStartTime, rival);
        Begin();
        // The extra step carries the count past its end, where the rival enters.
        RunSeconds(DuelLevel::kCountdown + kStep);
        // An EXPECT, since gtest's ASSERT macros return without a value and can't be used in a
        // function that returns a reference.
        EXPECT_NE(Rival(), nullptr);
        return level;
    }
    static DateTime Timer() { return GameData::GetTimer(LevelSettings::DailyBattleTimerKey()); }
    // Reads the store itself, not GameData. The fallback -99 is no rival any test saves, so a key
    // that was never written can't pass for one, not even for the -1 case.
    static int StoredRival() {
        return engine::KeyValueStore::Instance().GetInt("KVR_Player_DailyBattleEnemy", -99);
    }
    // Must match the level's log line to the letter, spaces included, because the tests search the
    // log for it.
    static std::string NextBattleLine(DateTime timer, int rival) {
        return "Daily Battle - Next Battle Time : " + timer.ToString() +
               " / Enemy Index : " + std::to_string(rival);
    }
};

// Two separate reasons lead to a draw: the clock's date is later than the timer's, which also
// moves the timer to now, or the stored index is outside the list, which leaves the timer alone.
TEST_F(DailyBattleTest, TheDaysRivalIsDrawnOnlyOnALaterDateThanTheTimersOrWhenItIsNotListed) {
    struct Case {
        const char* name;
        DateTime timer;
        int stored;
        bool draws;       // the set-up takes the scripted draw (2)
        bool timerToNow;  // and marks the day as begun
    };
    // Dates are compared, not hours passed: yesterday at 23:59:59 is less than a day ago and still
    // draws, while 23:00 today lies ahead of the clock and does not.
    const Case cases[] = {
        {"the day begun this morning", DateTime::FromParts(2024, 5, 15, 8, 0, 0), 1, false, false},
        {"the day begun at this moment", kStartTime, 0, false, false},
        {"a timer later today", DateTime::FromParts(2024, 5, 15, 23, 0, 0), 1, false, false},
        {"the day won: tomorrow's midnight", kTomorrow, 1, false, false},
        {"last played yesterday evening", DateTime::FromParts(2024, 5, 14, 23, 59, 59), 1, true, true},
        {"last played a week ago", DateTime::FromParts(2024, 5, 8, 12, 0, 0), 0, true, true},
        {"a rival past the list", kStartTime, 99, true, false},
        {"a negative rival", kStartTime, -1, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Several cases expect the same timer, so a line left from an earlier one could satisfy
        // the search below.
        log.Clear();
        OpenWith(k.timer, k.stored, {2});
        const int rival = k.draws ? 2 : k.stored;
        // Each case offers one scripted draw. None left means the set-up took it, one left means
        // it kept the stored rival.
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), k.draws ? 0u : 1u);
        EXPECT_EQ(GameData::dailyBattleEnemy, rival);
        EXPECT_EQ(StoredRival(), rival) << "a drawn rival is saved";
        const DateTime timer = k.timerToNow ? kStartTime : k.timer;
        EXPECT_EQ(Timer(), timer);
        EXPECT_TRUE(log.Contains(NextBattleLine(Timer(), rival))) << NextBattleLine(Timer(), rival);
        // A draw that was not taken must not reach the next case.
        engine::Random::Instance().ClearScript();
    }
}

TEST_F(DailyBattleTest, SetUpTakesTheStageAndAnnouncesTheRival) {
    // Set before the scene opens, and unlike the shipped 90 s, so the checks on 75 show that the
    // duration comes from the settings.
    settings->dailyBattleStage.duration = 75;
    Level_DailyBattle& level = OpenWith(kStartTime, 0);
    EXPECT_EQ(level.levelTitle, "Daily Battle");
    EXPECT_EQ(level.timerKey, "DailyBattle");
    EXPECT_EQ(level.levelMusic, "music_daily");
    EXPECT_EQ(level.music->clip, "music_daily");
    EXPECT_TRUE(Level::allowRetry);
    EXPECT_FALSE(Level::allowReborn);
    EXPECT_EQ(Level::duration, 75);
    EXPECT_EQ(level.battleTime, 75);
    EXPECT_TRUE(level.isBattle);
    EXPECT_FALSE(level.isEnemySpawned);
    // The count is still whole: it starts to run only after the start dialog.
    EXPECT_EQ(level.nextSpwanTime, DuelLevel::kCountdown);
    EXPECT_EQ(NoticeTitle(), "Get Ready");
    EXPECT_TRUE(Notice().isShown);
    EXPECT_EQ(TimeText(), "01:15");
    EXPECT_TRUE(Panel::GetTimePanel()->isShown);
}

TEST_F(DailyBattleTest, TheCountTextReadsTheWholeSecondsLeft) {
    // Fractions are cut, never rounded up: 2.98 reads 02 and 0.98 reads 00. A count just past its
    // end, at -0.01, stays at 00 and shows no minus sign.
    const std::pair<float, const char*> cases[] = {
        {2.98f, "Start in 02"}, {2.0f, "Start in 02"}, {1.99f, "Start in 01"},  {1.0f, "Start in 01"},
        {0.98f, "Start in 00"}, {0.0f, "Start in 00"}, {-0.01f, "Start in 00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Level::CountdownText(seconds), text) << seconds;
}

TEST_F(DailyBattleTest, TheCountRunsThreeSecondsWhileTheBattleTimerStandsThenTheRivalEnters) {
    Level_DailyBattle& level = OpenWith(kStartTime, 0);
    Begin();
    // Times since the start, against what is left of three seconds: after 0.5 s there are 2.5 s
    // left, shown as 02.
    const std::pair<float, const char*> counts[] = {
        {0.5f, "Start in 02"}, {1.5f, "Start in 01"}, {2.5f, "Start in 00"}};
    float at = 0;
    for (const auto& [seconds, text] : counts) {
        // The table's times are absolute, so only the gap since the last check is played: 0.5 s,
        // then 1 s, then 1 s.
        RunSeconds(seconds - at);
        at = seconds;
        EXPECT_EQ(NoticeText(), text) << seconds;
        EXPECT_EQ(level.battleTime, 90) << "the timer stands during the count";
        EXPECT_EQ(TimeText(), "01:30");
        EXPECT_EQ(Rival(), nullptr);
    }
    RunSeconds(DuelLevel::kCountdown - at + kStep);
    ASSERT_NE(Rival(), nullptr);
    EXPECT_EQ(Rival()->gameObject().name(), "enemy_brawler");
    EXPECT_TRUE(level.isEnemySpawned);
    EXPECT_FALSE(Notice().isShown) << "the notice goes as the rival enters";
    RunSeconds(1);
    EXPECT_NEAR(level.battleTime, 89, 0.05);
    // The timer is slightly under 89 by now, and cutting the fraction gives 88 s, or 01:28.
    EXPECT_EQ(TimeText(), "01:28");
    EXPECT_EQ(Rivals().size(), 1u) << "one rival";
}

TEST_F(DailyBattleTest, TheStageWidensTowardItsDirectionAndTheRivalEntersInsideItsEdge) {
    struct Case {
        FlipDirection direction;
        float left, right;  // the edges once prepared
        float rivalX;       // where the rival enters (None: the scripted draw)
    };
    // The plain stage runs from -800 to 800. A direction moves that side's edge out by 1000, and
    // the rival enters 100 inside it: 1800 - 100 = 1700. With None both edges stay and the place
    // is drawn.
    const Case cases[] = {
        {FlipDirection::ToRight, -800, 1800, 1700},
        {FlipDirection::ToLeft, -1800, 800, -1700},
        {FlipDirection::None, -800, 800, 321.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(engine::EnumName(k.direction));
        settings->dailyBattleStage.direction = k.direction;
        Level_DailyBattle& level = OpenWith(kStartTime, 0);
        EXPECT_EQ(Level::direction, k.direction);
        EXPECT_EQ(level.leftBound, k.left);
        EXPECT_EQ(level.rightBound, k.right);
        EXPECT_EQ(level.leftWall->localPosition(), (engine::Vec3{k.left, 0, 0}));
        EXPECT_EQ(level.rightWall->localPosition(), (engine::Vec3{k.right, 0, 0}));
        // The camera's centre stops half a screen short of each edge, so the view never reaches
        // past the walls.
        EXPECT_EQ(level.cameraMinX, k.left + level.screenWidth / 2);
        EXPECT_EQ(level.cameraMaxX, k.right - level.screenWidth / 2);
        Begin();
        RunSeconds(DuelLevel::kCountdown - 0.1f);
        // Scripted only 0.1 s before the count ends, so that draws made by the set-up or earlier
        // in the count can't use up the rival's place.
        engine::Random::Instance().Script({321.5f});
        RunSeconds(0.1f + kStep);
        ASSERT_NE(Rival(), nullptr);
        EXPECT_NEAR(Rival()->transform().position().x, k.rivalX, 1);
        // With a direction set the place is not drawn, so the value may be left over.
        engine::Random::Instance().ClearScript();
    }
}

TEST_F(DailyBattleTest, AWinDecidesTomorrowAtTheKillAndStoresItWithTheResult) {
    Level_DailyBattle& level = Fighting(1);
    RunSeconds(10);
    // Wallet and flush count are taken before the kill: the reward must show in memory at once,
    // while an unchanged flush count proves that nothing has reached the store.
    const int coins = GameData::coin, diamonds = GameData::diamond;
    const int64_t flushes = engine::KeyValueStore::Instance().FlushCount();
    // Read before the kill, because the score is worked out from the time left at that moment.
    const float left = level.battleTime;
    // The death's shake draws a point first, then the kill draws tomorrow's rival.
    engine::Random::Instance().Script({engine::Vec2{0, 0}, 2});
    KillRival();
    EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u) << "tomorrow's rival is drawn at the kill";
    EXPECT_FALSE(level.isBattle);
    EXPECT_TRUE(Level::bonusClear);
    EXPECT_EQ(GameData::coin, coins + 1500) << "the winner reward";
    EXPECT_EQ(GameData::diamond, diamonds + 5);
    // The share of the 90 s still left is worth up to 9000, rounded up, plus a fixed 1000. With
    // exactly 80 s left that is 8000 + 1000 = 9000.
    EXPECT_EQ(Level::score, static_cast<int>(std::ceil(left / 90 * 9000)) + 1000);
    EXPECT_EQ(GameData::dailyBattleScore, Level::score);
    EXPECT_EQ(Stat(AchievementType::Kill), 1);
    EXPECT_TRUE(log.Contains(NextBattleLine(kTomorrow, 2))) << "the kill names tomorrow's timer and rival";

    // Until the result, the day and its rival stand and nothing is written.
    RunSeconds(level.completeDelay - 0.1f);
    EXPECT_EQ(Level::state, Level::State::Playing);
    EXPECT_EQ(GameData::dailyBattleEnemy, 1);
    EXPECT_EQ(Timer(), kStartTime);
    EXPECT_EQ(engine::KeyValueStore::Instance().FlushCount(), flushes);
    // Crosses the end of the delay. The new rival, the timer and the coins must now all be in
    // place together.
    RunSeconds(0.1f + kStep);
    ASSERT_EQ(Level::state, Level::State::Complete);
    EXPECT_EQ(GameData::dailyBattleEnemy, 2);
    EXPECT_EQ(StoredRival(), 2);
    EXPECT_EQ(Timer(), kTomorrow);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Player_Coin"), GameData::coin);
}

TEST_F(DailyBattleTest, TheEndOfTheTimeOrTheHerosDeathLosesAndLeavesTheDayAsItWas) {
    struct Case {
        const char* title;
        bool byDeath;
        int deaths;
    };
    // The two losses share everything but the notice's title and the death counter: running out of
    // time is not counted as a death.
    for (const Case& k : {Case{"Time Up !!", false, 0}, Case{"Your lose !!", true, 1}}) {
        SCOPED_TRACE(k.title);
        settings->dailyBattleStage.duration = 5;
        Level_DailyBattle& level = Fighting(0);
        if (k.byDeath)
            Level::Player()->Die(0, false);
        else
            RunSeconds(5);
        EXPECT_FALSE(level.isBattle);
        EXPECT_EQ(NoticeTitle(), k.title);
        EXPECT_EQ(NoticeText(), "Please try again");
        EXPECT_TRUE(Notice().isShown);
        EXPECT_TRUE(Level::Player()->isLock);
        EXPECT_TRUE(Level::Player()->isStop);
        EXPECT_FALSE(level.music->IsPlayingClip()) << "the music stops";
        EXPECT_EQ(Stat(AchievementType::Death), k.deaths);
        KillRival();  // a kill once the battle is lost wins nothing
        EXPECT_EQ(Stat(AchievementType::Kill), 0);
        RunSeconds(level.failDelay + kStep);
        ASSERT_EQ(Level::state, Level::State::Fail);
        EXPECT_EQ(Level::score, 0);
        EXPECT_EQ(GameData::dailyBattleScore, 0);
        // Neither the rival nor the timer has moved, so a retry on the same day meets the same
        // rival.
        EXPECT_EQ(GameData::dailyBattleEnemy, 0);
        EXPECT_EQ(Timer(), kStartTime);
        // The fail state's pause/play button retries the same fight.
        Level::StateControl();
        EXPECT_EQ(GameData::gameMode, GameMode::DailyBattleMode);
        // Lets the retry go through before the next case opens the scene again.
        engine.RunFrames(2);
    }
}

TEST_F(DailyBattleTest, AStageWithoutATimeLimitShowsNoTimerAndScoresByTheLevelClock) {
    settings->dailyBattleStage.duration = 0;
    Level_DailyBattle& level = OpenWith(kStartTime, 0);
    EXPECT_FALSE(Panel::GetTimePanel()->isShown);
    Begin();
    RunSeconds(DuelLevel::kCountdown + 60);
    // Zero stands for no limit here, not for time run out, so a battleTime of 0 must not end the
    // fight.
    EXPECT_EQ(level.battleTime, 0);
    EXPECT_TRUE(level.isBattle) << "only a kill or a death ends it";
    KillRival();
    // Without a limit the score is measured against 600 s of level time instead. At a levelTime of
    // 60 that would be 540 / 600 * 9000 = 8100, plus 1000.
    EXPECT_EQ(Level::score, static_cast<int>(std::ceil((600 - Level::levelTime) / 600 * 9000)) + 1000);
}

TEST_F(DailyBattleTest, ARebornContinuesOnlyALostBattle) {
    Level_DailyBattle& level = Fighting();
    Level::Player()->Die(0, false);
    RunSeconds(level.failDelay + kStep);
    ASSERT_EQ(Level::state, Level::State::Fail);
    Level::Reborn();
    // The fight is open again at once, but the hero is only checked for being alive and free to
    // move after the reborn delay.
    EXPECT_TRUE(level.isBattle);
    EXPECT_FALSE(Level::allowReborn);
    RunSeconds(level.rebornDelay + kStep);
    EXPECT_EQ(Level::state, Level::State::Playing);
    EXPECT_TRUE(Level::Player()->isAlive());
    EXPECT_FALSE(Level::Player()->isStop);

    // The same call after a win must change nothing: the battle stays decided and still runs on to
    // its result.
    KillRival();
    Level::Reborn();
    EXPECT_FALSE(level.isBattle) << "a won battle is not fought on";
    RunSeconds(level.completeDelay + kStep);
    EXPECT_EQ(Level::state, Level::State::Complete);
}

TEST_F(DailyBattleTest, EveryUltimateCountsAlsoOnceTheFightIsDecided) {
    Fighting();
    Level::PlayerAction(ActionType::Ultimate);
    Level::PlayerAction(ActionType::Attack);
    Level::PlayerAction(ActionType::Ultimate);
    // The kill decides the fight but the level goes on playing until the result, so the last
    // ultimate still counts. The attack does not, which makes three of four actions.
    KillRival();
    Level::PlayerAction(ActionType::Ultimate);
    EXPECT_EQ(Stat(AchievementType::Ultimate), 3);
}

TEST_F(DailyBattleTest, AnEmptyRivalListSpawnsNothingAndNeverWins) {
    settings->dailyBattleEnemy.clear();
    settings->dailyBattleStage.duration = 5;
    // Yesterday's timer would normally bring a draw. With no rivals to draw from, the index stays
    // 0 while the timer still moves to now.
    Level_DailyBattle& level = OpenWith(DateTime::FromParts(2024, 5, 14, 9, 0, 0), 0);
    EXPECT_EQ(Timer(), kStartTime) << "a later date still begins the day";
    EXPECT_EQ(GameData::dailyBattleEnemy, 0);
    Begin();
    RunSeconds(DuelLevel::kCountdown + kStep);
    // The empty list is reported when the count ends and a rival should enter.
    EXPECT_TRUE(log.Contains("No enemy data !!"));
    EXPECT_EQ(Rival(), nullptr);
    // The battle timer runs even with no rival on the field, so the fight ends as a time-up and
    // does not hang.
    RunSeconds(5);
    EXPECT_EQ(NoticeTitle(), "Time Up !!");
    RunSeconds(level.failDelay + kStep);
    EXPECT_EQ(Level::state, Level::State::Fail);
    EXPECT_EQ(Timer(), kStartTime);
}

}  // namespace
}  // namespace game::testing
