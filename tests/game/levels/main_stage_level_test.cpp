// The story and challenge battle: waves and spawns, the timer, clear, time-up, death and the one
// reborn, and the set-up's guards against missing stage data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level_challenge.h"
#include "game/pool/pool.h"
#include "level_fixture.h"

namespace game::testing {
namespace {

// GameData::stats is indexed by number, so the enum values are cast once here for the checks
// below.
constexpr size_t kKill = static_cast<size_t>(AchievementType::Kill);
constexpr size_t kDeath = static_cast<size_t>(AchievementType::Death);
constexpr size_t kUltimate = static_cast<size_t>(AchievementType::Ultimate);

// BeatWave only reports deaths through Level::EnemyDie; it needs no enemy to have spawned and
// removes none from the scene. Tests can therefore step through waves at once, and use EnemyXs or
// EnemiesOut where real spawns matter.
struct StoryTest : LevelWorld {
    // The x of each enemy out, in spawn order.
    std::vector<float> EnemyXs() const {
        std::vector<float> xs;
        for (const engine::Transform* child : enemies->transform().children())
            xs.push_back(child->position().x);
        return xs;
    }
    // Kills every enemy of the running wave as their deaths would report.
    static void BeatWave(MainStageLevel& level) {
        // The count is taken before the loop because the last reported death moves level.wave on.
        // Reading the size in the loop condition would switch to the next wave's list halfway.
        const int count =
            static_cast<int>(level.SubStage()->wave[static_cast<size_t>(level.wave)].enemy.size());
        for (int i = 0; i < count; ++i) Level::EnemyDie();
    }
};

TEST_F(StoryTest, SetUpTakesTheSubStageTitleEdgesTimeAndTheFirstWave) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.allowReborn = true;
    sub.music = "music_challenge";
    Level_Story& level = Play(sub);
    EXPECT_EQ(level.levelTitle, "Level 1-1");
    EXPECT_TRUE(Level::allowReborn);
    EXPECT_EQ(Level::direction, FlipDirection::ToRight);
    EXPECT_EQ(Level::duration, 150);
    EXPECT_EQ(level.levelMusic, "music_challenge");
    EXPECT_EQ(level.music->clip, "music_challenge");
    EXPECT_EQ(level.wave, 1) << "entry 0 is never played";
    // The room starts centred on 0, so a width of 1500 puts the walls at -750 and 750. Wave 1 then
    // adds 1000 on the right, giving 1750, while the left wall stays.
    EXPECT_EQ(level.leftBound, -750);
    EXPECT_EQ(level.rightBound, 1750) << "the first wave pushed the right edge out by its width";
    // The camera limit follows the pushed edge: 1750 - 640 = 1110.
    EXPECT_EQ(level.cameraMaxX, 1750 - 640);
    EXPECT_EQ(leftWall->transform().localPosition(), (engine::Vec3{-750, 0, 0}));
    EXPECT_EQ(rightWall->transform().localPosition(), (engine::Vec3{1750, 0, 0}));
    EXPECT_TRUE(level.isBattle);
}

TEST_F(StoryTest, TheWaveListZeroOneTwoPlaysWaveOneThenTwoThenClears) {
    Level_Story& level = Play(TwoWaves());
    EXPECT_EQ(level.wave, 1);
    BeatWave(level);
    EXPECT_EQ(level.wave, 2);
    // Both counters restart with the new wave; a kill count carried over from wave 1 would finish
    // wave 2 too early.
    EXPECT_EQ(level.enemy, 0);
    EXPECT_EQ(level.enemyKill, 0);
    // Wave 2 pushes the edge out by a further 600, from 1750 to 2350.
    EXPECT_EQ(level.rightBound, 2350);
    EXPECT_TRUE(level.isBattle);
    BeatWave(level);
    EXPECT_FALSE(level.isBattle) << "cleared";
    EXPECT_EQ(level.rightBound, 2350) << "entry 0's width is never applied";
    EXPECT_EQ(GameData::stats[kKill], 3);
    // The clear ends the battle at once, but the Complete state follows about five seconds later,
    // so the test has to run past that delay.
    RunSeconds(5.1f);
    EXPECT_EQ(Level::state, Level::State::Complete);
}

TEST_F(StoryTest, EachWavesFirstEnemyComesAfterTwoAndAHalfSecondsAndTheLastSchedulesNoMore) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.wave[1] = Brawlers(3);
    sub.wave[1].minNextSpawnTime = 0.5f;
    sub.wave[1].maxNextSpwanTime = 1.5f;
    // The level is built by hand instead of through Play so that the time before the battle begins
    // can be observed. The StateControl call below is what starts the battle.
    InstallStage(sub);
    BuildScene();
    Level_Story& level = MakeLevel<Level_Story>();
    engine.RunFrames(1);
    RunSeconds(3);
    EXPECT_EQ(EnemiesOut(), 0) << "the countdown only runs once the battle has begun";
    Level::StateControl();
    // The two steps bracket the 2.5 second countdown: nothing is out at 2.46 s and one enemy is
    // out at 2.52 s.
    RunSeconds(2.46f);
    EXPECT_EQ(EnemiesOut(), 0);
    RunSeconds(0.06f);
    ASSERT_EQ(EnemiesOut(), 1);
    for (int next = 2; next <= 3; ++next) {
        SCOPED_TRACE(next);
        // The pause before the next is drawn from the wave's range when an enemy comes.
        const float pause = level.nextSpwanTime;
        // The pause may have been counting down for a few frames before it is read here, so the
        // lower bound allows 0.04 s less than the authored minimum. The upper bound needs no
        // slack.
        EXPECT_GE(pause, 0.5f - 0.04f);
        EXPECT_LE(pause, 1.5f);
        // With 1.0 s left, for example, the enemy must still be missing after 0.97 s and be out
        // after 1.03 s.
        RunSeconds(pause - 0.03f);
        EXPECT_EQ(EnemiesOut(), next - 1);
        RunSeconds(0.06f);
        EXPECT_EQ(EnemiesOut(), next);
    }
    EXPECT_LE(level.nextSpwanTime, 0) << "the wave's last enemy schedules no further spawn";
    RunSeconds(3);
    EXPECT_EQ(EnemiesOut(), 3);
}

TEST_F(StoryTest, EnemiesEnterInsideTheGrowingEdgeOrAtRandomInsideTheWalls) {
    // The expected x is worked out after wave 1 has widened the room by 1000. Going right, the
    // edge is 750 + 1000 = 1750 and the enemy stands 100 inside it, at 1650; going left is the
    // mirror image. With no direction or a random spawn point, the scripted draw itself is the
    // position. The 60 wide room has its left wall at -30, and the enemy lands at -30 + 50 = 20
    // with no draw scripted.
    struct Case {
        const char* name;
        FlipDirection direction;
        bool random;
        float width;
        std::vector<engine::ScriptedDraw> draws;
        float x;
    };
    const std::vector<Case> cases = {
        {"to the right", FlipDirection::ToRight, false, 1500, {}, 1750 - 100},
        {"to the left", FlipDirection::ToLeft, false, 1500, {}, -1750 + 100},
        {"no direction", FlipDirection::None, false, 1500, {123.f}, 123},
        {"random point", FlipDirection::ToRight, true, 1500, {-650.f}, -650},
        {"room too narrow", FlipDirection::None, false, 60, {}, -30 + 50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine.NewScene("LevelTest");
        LevelSettings::SubStage sub = TwoWaves();
        sub.direction = k.direction;
        sub.width = k.width;
        sub.wave[1].randomSpawnPoint = k.random;
        Play(sub);
        // The draws are scripted after Play, so nothing drawn during the set-up can use up the
        // value meant for the spawn position.
        engine::Random::Instance().Script(k.draws);
        RunSeconds(2.52f);
        ASSERT_EQ(EnemyXs().size(), 1u);
        EXPECT_FLOAT_EQ(EnemyXs()[0], k.x);
        // A leftover draw would mean the position was found without asking the random source.
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
    }
}

TEST_F(StoryTest, AnInvertedSpawnPauseUsesItsMinimum) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.wave[1].minNextSpawnTime = 1.5f;
    sub.wave[1].maxNextSpwanTime = 0.5f;
    Level_Story& level = Play(sub);
    RunSeconds(2.52f);
    ASSERT_EQ(EnemiesOut(), 1);
    // The spawn comes at about 2.5 s and the reading at 2.52 s, so up to 0.02 s of the 1.5 s pause
    // has already run off.
    EXPECT_GE(level.nextSpwanTime, 1.5f - 0.02f - 1e-4f);
    EXPECT_LE(level.nextSpwanTime, 1.5f);
}

TEST_F(StoryTest, SpawnedEnemiesCarryTheSubStagesBonusDrops) {
    LevelSettings::SubStage sub = TwoWaves();
    LevelSettings::Bonus drop{40, RewardType::Diamond, 2};
    sub.bonusDrop = {drop};
    Play(sub);
    RunSeconds(2.52f);
    ASSERT_EQ(EnemiesOut(), 1);
    const auto* enemy = enemies->transform().GetChild(0)->gameObject().GetComponent<Character>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_FALSE(enemy->drops.empty());
    // Only the last entry is checked, so drops the enemy may already have of its own do not
    // disturb the test.
    EXPECT_EQ(enemy->drops.back().dropRate, 40);
}

TEST_F(StoryTest, TheFirstClearGrantsTheClearBonusAndARepeatGrantsNothing) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.bonusClear = {LevelSettings::Bonus{0, RewardType::Coin, 300}};
    // The stage is installed once, outside the loop, so that the second pass meets the progress
    // saved by the first. Installing it in each pass could turn the repeat into another first
    // clear.
    InstallStage(sub);
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "first clear" : "repeat");
        engine.NewScene("LevelTest");
        BuildScene();
        Level_Story& level = MakeLevel<Level_Story>();
        Begin();
        const int coins = GameData::coin;
        // Stage and sub-stage are packed into one number, 1-1 becoming 101, so a single comparison
        // notices a move of either.
        const int progress = GameData::storyStage * 100 + GameData::storySubStage;
        RunSeconds(10);
        BeatWave(level);
        BeatWave(level);
        EXPECT_EQ(Level::bonusClear, first);
        EXPECT_EQ(GameData::coin, coins + (first ? 300 : 0));
        // 140 s of 150 left: ceiling(140 / 150 * 9000) + 1000, give or take the steps' rounding.
        EXPECT_NEAR(Level::score, 9400, 1);
        // The table keeps the best score, which on the repeat may be the one from the first pass,
        // hence at least and not equal.
        EXPECT_GE(GameData::storyScore[1][1], Level::score);
        EXPECT_EQ(GameData::storyStage * 100 + GameData::storySubStage != progress, first)
            << "only a win at the furthest position moves the map on";
        RunSeconds(5.1f);
        EXPECT_EQ(Level::state, Level::State::Complete);
    }
}

TEST_F(StoryTest, TheTimerRunsOnlyWhilePlayingAndTimeUpFailsWithoutAReborn) {
    LevelSettings::SubStage sub = TwoWaves();
    // Of the 3 seconds, one is played, the paused second costs nothing, and the last 2.02 s run
    // the timer out.
    sub.duration = 3;
    sub.allowReborn = true;
    Level_Story& level = Play(sub);
    RunSeconds(1);
    EXPECT_NEAR(level.battleTime, 2, 1e-3);
    EXPECT_EQ(Level::TimerText(level.battleTime), "00:02");
    Level::StateControl();  // paused
    RunSeconds(1);
    EXPECT_NEAR(level.battleTime, 2, 1e-3);
    Level::StateControl();
    RunSeconds(2.02f);
    EXPECT_FALSE(level.isBattle);
    EXPECT_FALSE(Level::allowReborn) << "a battle lost on time is not continued";
    EXPECT_TRUE(Level::Player()->isLock);
    // Together with the 0.02 s overshoot this makes about 2.42 s since the time-up, still short of
    // the 2.5 s delay before the Fail state; the next 0.2 s cross it.
    RunSeconds(2.4f);
    EXPECT_EQ(Level::state, Level::State::Playing);
    RunSeconds(0.2f);
    EXPECT_EQ(Level::state, Level::State::Fail);
    Level::Reborn();
    EXPECT_FALSE(level.isBattle) << "no reborn after a time-up";
}

TEST_F(StoryTest, ASubStageWithoutALimitShowsNoTimerAndScoresByTheLevelClock) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.duration = 0;
    Level_Story& level = Play(sub);
    RunSeconds(60);
    // A battle time of 0 here means no limit, so it must not be taken for a time-up; the battle is
    // still running after a minute.
    EXPECT_EQ(level.battleTime, 0);
    EXPECT_TRUE(level.isBattle);
    BeatWave(level);
    BeatWave(level);
    // Without a limit the score is measured against 600 s: 540 / 600 * 9000 = 8100, plus 1000,
    // makes 9100.
    EXPECT_EQ(Level::score, 10000 - 900);  // 540 of 600 s left
}

TEST_F(StoryTest, ADeathFailsAndOneRebornContinuesTheBattleWhereItStopped) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.allowReborn = true;
    sub.music = "music_story";
    Level_Story& level = Play(sub);
    RunSeconds(2.52f);
    ASSERT_EQ(EnemiesOut(), 1);
    Level::PlayerDie();
    EXPECT_FALSE(level.isBattle);
    EXPECT_EQ(GameData::stats[kDeath], 1);
    EXPECT_FALSE(level.music->IsPlaying());
    // The time left is kept to show that the timer stands still both during the fail and during
    // the wait after the reborn.
    const float timeLeft = level.battleTime;
    RunSeconds(2.52f);
    EXPECT_EQ(Level::state, Level::State::Fail);
    EXPECT_EQ(EnemiesOut(), 1) << "nothing spawns while the battle stands";
    EXPECT_NEAR(level.battleTime, timeLeft, 1e-4);

    Level::Reborn();
    EXPECT_TRUE(level.isBattle);
    EXPECT_FALSE(Level::allowReborn);
    EXPECT_EQ(level.music->clip, "music_story");
    EXPECT_TRUE(level.music->IsPlaying());
    // Reborn sets isBattle and the music at once, but the state stays Fail for about 2.5 s, and
    // the timer moves again only when it returns to Playing.
    RunSeconds(2.46f);
    EXPECT_EQ(Level::state, Level::State::Fail);
    EXPECT_NEAR(level.battleTime, timeLeft, 1e-4) << "the timer waits for the battle to resume";
    RunSeconds(0.5f);
    EXPECT_EQ(Level::state, Level::State::Playing);
    EXPECT_LT(level.battleTime, timeLeft);
    Level::PlayerDie();
    EXPECT_EQ(GameData::stats[kDeath], 2);
    RunSeconds(2.52f);
    // The first reborn cleared allowReborn, so this call is refused and the battle stays stopped.
    Level::Reborn();
    EXPECT_FALSE(level.isBattle) << "one reborn per battle";
}

TEST_F(StoryTest, KillsAndWavesAreCountedWhileTheBattleStandsButOnlyARunningBattleClears) {
    Level_Story& level = Play(TwoWaves());
    // The death clears isBattle but leaves the wave counters working, so deaths reported
    // afterwards still finish wave 1. Finishing the last wave then gives neither bonus nor score,
    // and the Fail state arrives as usual.
    Level::PlayerDie();
    BeatWave(level);
    EXPECT_EQ(level.wave, 2) << "a finished wave still starts the next";
    BeatWave(level);
    EXPECT_EQ(Level::bonusClear, false);
    EXPECT_EQ(GameData::storyScore[1][1], 0) << "no clear after a death";
    RunSeconds(2.6f);
    EXPECT_EQ(Level::state, Level::State::Fail);
}

TEST_F(StoryTest, TheHeroDyingBetweenTheClearAndTheDialogChangesNothing) {
    Level_Story& level = Play(TwoWaves());
    BeatWave(level);
    BeatWave(level);
    RunSeconds(1);
    // The clear has already ended the battle, so this death is neither counted nor allowed to
    // replace the Complete state, which still comes 5.1 s after the clear (1 + 4.1).
    Level::PlayerDie();
    EXPECT_EQ(GameData::stats[kDeath], 0);
    RunSeconds(4.1f);
    EXPECT_EQ(Level::state, Level::State::Complete);
}

TEST_F(StoryTest, OnlyTheUltimateCountsAmongTheHerosActions) {
    Play(TwoWaves());
    Level::PlayerAction(ActionType::Attack);
    Level::PlayerAction(ActionType::Ultimate);
    Level::PlayerAction(ActionType::Skill1);
    EXPECT_EQ(GameData::stats[kUltimate], 1);
}

TEST_F(StoryTest, MissingStageDataIsLoggedAndTheSetUpEndsEarly) {
    struct Case {
        const char* name;
        int stage, substage;
        int sizeStage, sizeSubStage;
        const char* line;
    };
    // Two limits are tested separately: the authored size and the real length of the list. Stage 2
    // with a size of 2 fails the first; with a size of 3 it passes that but lies beyond a list
    // holding only entries 0 and 1. The sub-stage cases work the same way.
    const Case cases[] = {
        {"stage beyond the authored size", 2, 1, 2, 2, "No Stage data !!"},
        {"stage beyond the list", 2, 1, 3, 2, "No Stage data !!"},
        {"sub-stage beyond the authored size", 1, 2, 2, 2, "No SubStage data !!"},
        {"sub-stage beyond the list", 1, 2, 2, 3, "No SubStage data !!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine.NewScene("LevelTest");
        // Installing the stage again for each case undoes the sizes changed by the case before.
        // The changes below must be made before MakeLevel, whose set-up reads them.
        InstallStage(TwoWaves());
        auto& settings = const_cast<LevelSettings&>(LevelSettings::Instance());
        settings.sizeStoryStage = k.sizeStage;
        settings.storyStage[1].sizeSubStage = k.sizeSubStage;
        GameData::playStage = k.stage;
        GameData::playSubStage = k.substage;
        log.Clear();
        BuildScene();
        Level_Story& level = MakeLevel<Level_Story>();
        EXPECT_TRUE(log.Contains(k.line));
        EXPECT_EQ(level.levelTitle, "Level " + std::to_string(k.stage) + "-" + std::to_string(k.substage));
        EXPECT_NE(Level::Player(), nullptr);
        EXPECT_EQ(level.rightBound, 700) << "the edges stay those of the walls";
        EXPECT_EQ(Level::duration, 0);
        EXPECT_EQ(level.wave, 0);
        Begin();
        // Three seconds is longer than the 2.5 s before a first enemy, so an empty scene shows
        // that no spawn was scheduled without stage data.
        RunSeconds(3);
        EXPECT_EQ(EnemiesOut(), 0);
    }
}

TEST_F(StoryTest, MissingWaveAndEnemyDataIsLogged) {
    LevelSettings::SubStage sub = TwoWaves();
    // Only entry 0 remains, and since play starts at wave 1 there is nothing to start.
    sub.wave.resize(1);
    Level_Story& level = Play(sub);
    EXPECT_TRUE(log.Contains("No wave data !!"));
    EXPECT_EQ(level.wave, 0);

    engine.NewScene("LevelTest");
    sub = TwoWaves();
    // Here the wave exists but lists no enemies, so the battle begins and the spawn time passes
    // with nobody coming out.
    sub.wave[1].enemy.clear();
    log.Clear();
    Play(sub);
    RunSeconds(2.52f);
    EXPECT_TRUE(log.Contains("No enemy data !!"));
    EXPECT_EQ(EnemiesOut(), 0);
}

TEST_F(StoryTest, AnEnemyWhoseTemplateIsMissingCountsAsBeatenSoTheStageStaysWinnable) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.wave[1].enemy = {engine::TemplateRef{"no_such_enemy"}, engine::TemplateRef{"enemy_brawler"}};
    Level_Story& level = Play(sub);
    RunSeconds(2.52f);
    EXPECT_TRUE(log.Contains("no_such_enemy"));
    // The missing enemy can never report its own death, so the wave counts it as beaten. One real
    // death then completes the wave of two; otherwise the wave would wait forever.
    EXPECT_EQ(level.enemyKill, 1);
    EXPECT_EQ(GameData::stats[kKill], 0) << "not a kill of the player's";
    RunSeconds(1.6f);
    Level::EnemyDie();
    EXPECT_EQ(level.wave, 2);
}

TEST_F(StoryTest, TheChallengeModePlaysTheChallengeTableWithItsBestScores) {
    auto settings = NewSettings();
    settings->sizeChallengeStage = 2;
    // Both lists get two entries because play uses index 1 for the stage and the sub-stage,
    // leaving entry 0 unused as in the story table.
    settings->challengeStage.resize(2);
    settings->challengeStage[1].subStage.resize(2);
    settings->challengeStage[1].subStage[1] = TwoWaves();
    settings->challengeStage[1].subStage[1].bonusClear = {LevelSettings::Bonus{0, RewardType::Ruby, 2}};
    LevelSettings::Override(std::move(settings));
    GameData::Load();
    GameData::gameMode = GameMode::ChallengeMode;
    GameData::playStage = GameData::playSubStage = 1;
    BuildScene();
    Level_Challenge& level = MakeLevel<Level_Challenge>();
    Begin();
    const int rubies = GameData::ruby;
    BeatWave(level);
    BeatWave(level);
    EXPECT_TRUE(Level::bonusClear);
    EXPECT_EQ(GameData::ruby, rubies + 2);
    // This is the first score on a newly loaded save, so the best score must equal it exactly.
    EXPECT_EQ(GameData::challengeScore[1][1], Level::score);
}

}  // namespace
}  // namespace game::testing
