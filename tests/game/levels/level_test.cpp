// The level base: set-up, the state buttons, the result steps and what they save, the score, the
// first-clear rewards, the camera follow and the screen shake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/ui/hud/result_texts.h"
#include "level_fixture.h"

namespace game::testing {
namespace {

// Drives the level's state buttons, results, score, rewards and camera on a small scene, with a
// stub mode whose results are decided by the tests. Every LevelBaseTest starts with an installed
// stage and a level that is awake but has not had its first frame; Begin() runs that frame and
// presses play. The battle state is static on Level, so tests put it into the state they need by
// hand. The button and camera tests build a new scene for every case. A button only requests a
// scene load and the next frame carries it out, so state is checked first and the scene name after
// a frame.
struct LevelBaseTest : LevelWorld {
    // The order matters. InstallStage sets the story mode, so the challenge mode has to be written
    // after it, and MakeBareLevel reads the walls, scroll and other objects that BuildScene
    // creates.
    LevelBaseTest() {
        InstallStage(TwoWaves());
        GameData::gameMode = GameMode::ChallengeMode;  // a mode the quit must clear
        BuildScene();
        level = &MakeBareLevel();
    }
    // Belongs to the scene built in the constructor. A test that calls NewScene must not use it
    // afterwards; those tests go through Level's statics or keep the reference that MakeBareLevel
    // returns.
    testing_support::StubLevel* level = nullptr;
};

// The level has already been set up once when it woke. The statics are filled with leftovers of an
// earlier battle and InitLevel is called again, so a field it forgets to reset keeps its odd value
// and fails here.
TEST_F(LevelBaseTest, SetUpStartsTheStaticsAfreshMeasuresTheWallsAndSpawnsTheHeroHidden) {
    Level::allowRetry = false;
    Level::allowReborn = Level::bonusClear = true;
    Level::direction = FlipDirection::ToLeft;
    Level::duration = 30;
    Level::coin = Level::diamond = Level::ruby = Level::score = 9;
    Level::levelTime = 12;
    Level::state = Level::State::Paused;
    level->InitLevel();
    EXPECT_TRUE(Level::allowRetry);
    EXPECT_FALSE(Level::allowReborn);
    EXPECT_FALSE(Level::bonusClear);
    EXPECT_EQ(Level::direction, FlipDirection::None);
    EXPECT_EQ(Level::duration, 0);
    EXPECT_EQ(Level::coin + Level::diamond + Level::ruby + Level::score, 0);
    EXPECT_EQ(Level::levelTime, 0);
    EXPECT_EQ(Level::state, Level::State::Paused) << "the state keeps its value";
    EXPECT_EQ(Level::Get(), level);

    // The camera limits come from the walls and half the screen width: -700 + 640 = -60 on the
    // left and 700 - 640 = 60 on the right. At those positions the edge of the view lies exactly
    // on the wall.
    EXPECT_EQ(level->screenWidth, 1280);
    EXPECT_EQ(level->leftBound, -700);
    EXPECT_EQ(level->rightBound, 700);
    EXPECT_EQ(level->cameraMinX, -60);
    EXPECT_EQ(level->cameraMaxX, 60);
    // BuildScene puts the walls at y 40 and -40 on purpose; set-up keeps their x and brings both
    // to y 0.
    EXPECT_EQ(leftWall->transform().localPosition(), (engine::Vec3{-700, 0, 0}));
    EXPECT_EQ(rightWall->transform().localPosition(), (engine::Vec3{700, 0, 0}));

    Character* hero = Level::Player();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->gameObject().activeSelf()) << "hidden until the battle begins";
    EXPECT_EQ(hero->transform().parent(), &level->transform());
    EXPECT_EQ(hero->transform().position(), (engine::Vec3{0, 100, 0}));
}

TEST_F(LevelBaseTest, TheFirstFrameShowsTheReadyStateAndPlaysTheBattleMusic) {
    engine.RunFrames(1);
    EXPECT_EQ(Level::state, Level::State::Ready);
    EXPECT_EQ(level->music->clip, "music_story");
    EXPECT_TRUE(level->music->IsPlaying());
}

// One button serves all states: it starts, pauses, resumes or leaves. Leaving a completed level
// clears the game mode, while leaving a failed one keeps the mode if a retry is allowed, so that
// the same battle can load again, and clears it if not.
TEST_F(LevelBaseTest, ThePausePlayButtonActsByState) {
    struct Case {
        Level::State from;
        bool allowRetry;
        Level::State to;
        float timeScale;
        bool loads;
        GameMode mode;
    };
    const Case cases[] = {
        {Level::State::Ready, true, Level::State::Playing, 1, false, GameMode::ChallengeMode},
        {Level::State::Playing, true, Level::State::Paused, 0, false, GameMode::ChallengeMode},
        {Level::State::Paused, true, Level::State::Playing, 1, false, GameMode::ChallengeMode},
        {Level::State::Complete, true, Level::State::None, 1, true, GameMode::None},
        {Level::State::Fail, true, Level::State::None, 1, true, GameMode::ChallengeMode},
        {Level::State::Fail, false, Level::State::None, 1, true, GameMode::None},
        {Level::State::None, true, Level::State::None, 1, false, GameMode::ChallengeMode},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(k.from)) + (k.allowRetry ? " retry" : " no retry"));
        // A case may have ended in the Load scene, so each one needs its own battle scene and
        // level. The state is written after that, because ending a scene sets it back to None.
        engine.NewScene("LevelTest");
        BuildScene();
        MakeBareLevel();
        GameData::gameMode = GameMode::ChallengeMode;
        // A paused battle has its time stopped. Starting that case at scale 0 makes the expected 1
        // prove that resuming sets the clock going again.
        engine::Time::SetScale(k.from == Level::State::Paused ? 0.f : 1.f);
        Level::state = k.from;
        Level::allowRetry = k.allowRetry;
        Level::StateControl();
        // Checked before any frame runs, since the level's first frame would show the ready state
        // and hide what the button did.
        EXPECT_EQ(Level::state, k.to);
        EXPECT_EQ(engine::Time::Scale(), k.timeScale);
        EXPECT_EQ(GameData::gameMode, k.mode);
        engine.RunFrames(1);
        EXPECT_EQ(engine.scene().name(), k.loads ? "Load" : "LevelTest");
    }
}

// Begin has pressed the button once, so the next press pauses and the one after resumes.
TEST_F(LevelBaseTest, BeginPauseAndResumeShowLockAndFreeTheHero) {
    Begin();
    Character& hero = *Level::Player();
    EXPECT_TRUE(hero.gameObject().activeSelf());
    EXPECT_EQ(hero.controlMode, Character::ControlSource::Manual);
    Level::StateControl();
    EXPECT_TRUE(hero.isLock);
    // The fixed steps are still run while paused; it is the level that must not count them. The
    // second after the resume is then the only one on the clock, hence a level time of 1.
    RunSeconds(1);
    EXPECT_EQ(Level::levelTime, 0) << "paused time is not counted";
    Level::StateControl();
    EXPECT_FALSE(hero.isLock);
    RunSeconds(1);
    EXPECT_NEAR(Level::levelTime, 1, 1e-4);
}

// Exit clears the game mode and restart keeps it. Both do nothing while playing, and a restart
// without retry leaves the state at Fail, unlike the pause/play button, which leaves the level in
// that case.
TEST_F(LevelBaseTest, ExitAndRestartActOnlyOutsideThePlayingStateAndRestartHonoursRetry) {
    struct Case {
        Level::State from;
        bool restart;
        bool allowRetry;
        bool loads;
        GameMode mode;
    };
    const Case cases[] = {
        {Level::State::Playing, false, true, false, GameMode::ChallengeMode},
        {Level::State::Playing, true, true, false, GameMode::ChallengeMode},
        {Level::State::Ready, false, true, true, GameMode::None},
        {Level::State::Ready, true, true, true, GameMode::ChallengeMode},
        {Level::State::Paused, false, true, true, GameMode::None},
        {Level::State::Fail, true, true, true, GameMode::ChallengeMode},
        {Level::State::Fail, true, false, false, GameMode::ChallengeMode},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(k.from)) + (k.restart ? " restart" : " exit"));
        engine.NewScene("LevelTest");
        BuildScene();
        MakeBareLevel();
        GameData::gameMode = GameMode::ChallengeMode;
        Level::state = k.from;
        Level::allowRetry = k.allowRetry;
        if (k.restart)
            Level::StateRestart();
        else
            Level::StateExit();
        // None is the mark of a level being left. A refused button must leave the state exactly as
        // it was.
        EXPECT_EQ(Level::state, k.loads ? Level::State::None : k.from);
        EXPECT_EQ(GameData::gameMode, k.mode);
        engine.RunFrames(1);
        EXPECT_EQ(engine.scene().name(), k.loads ? "Load" : "LevelTest");
    }
}

// Decide only schedules the result; the saves happen when the step runs after its delay. Until
// then pause, exit and restart are all refused, or a won battle could be left with nothing stored.
TEST_F(LevelBaseTest, ADecidedResultHoldsTheStateButtonsUntilItsStepHasRun) {
    Begin();
    level->Decide("LevelComplete", level->completeDelay);
    Level::StateControl();  // would pause, and a paused level could be left before the saves
    Level::StateExit();
    Level::StateRestart();
    EXPECT_EQ(Level::state, Level::State::Playing);
    EXPECT_EQ(engine::Time::Scale(), 1);
    // The two waits lie on either side of the five second delay: 4.9 s is still playing, 5.1 s is
    // complete.
    RunSeconds(4.9f);
    EXPECT_EQ(Level::state, Level::State::Playing);
    RunSeconds(0.2f);
    EXPECT_EQ(Level::state, Level::State::Complete);
    Level::StateControl();
    EXPECT_EQ(engine.pendingScene(), "Load") << "the buttons work again once the result is shown";
}

// The clock runs on through the delay between the deciding blow and the result step, so the step
// takes that delay off: 130.7 - 5 = 125.7 s, logged as 2:05.
TEST_F(LevelBaseTest, CompleteTakesTheDelayOffTheClockLogsTheTimeAndPlaysTheJingle) {
    Begin();
    Level::levelTime = 130.7f;
    level->LevelComplete();
    EXPECT_EQ(Level::state, Level::State::Complete);
    EXPECT_NEAR(Level::levelTime, 125.7f, 1e-4);
    EXPECT_TRUE(log.Contains("Level Complete - Time : 2:05"));
    EXPECT_EQ(level->music->clip, "level_complete");
    EXPECT_TRUE(Level::Player()->isLock);
    EXPECT_TRUE(Level::Player()->isStop);

    // A fail takes off its own, shorter delay. From 64.4 s, a logged 1:01 means that between 2.4
    // and 3.4 s were removed.
    Level::levelTime = 64.4f;
    level->LevelFail();
    EXPECT_EQ(Level::state, Level::State::Fail);
    EXPECT_TRUE(log.Contains("Level Fail - Time : 1:01"));
    EXPECT_EQ(level->music->clip, "level_fail");

    // Reborn has to undo both flags that a result sets on the hero; with either one left, he would
    // come back unable to fight on as before.
    level->ResumeAfterReborn();
    EXPECT_EQ(Level::state, Level::State::Playing);
    EXPECT_FALSE(Level::Player()->isLock);
    EXPECT_FALSE(Level::Player()->isStop);
}

TEST(LevelTimeTexts, ClockAndTimerTextsTruncateToWholeSeconds) {
    struct Case {
        float seconds;
        const char* clock;
        const char* timer;
    };
    // 125.7 s is two minutes and 5.7 s, and the fraction is dropped, not rounded. The clock text
    // leaves the minutes unpadded and the timer text pads them to two digits. Minutes do not roll
    // over into hours, and a time just below zero reads as zero.
    const Case cases[] = {{125.7f, "2:05", "02:05"}, {0, "0:00", "00:00"},     {59.99f, "0:59", "00:59"},
                          {150, "2:30", "02:30"},    {3600, "60:00", "60:00"}, {-0.5f, "0:00", "00:00"}};
    for (const Case& k : cases) {
        EXPECT_EQ(BattleTimeText(k.seconds), k.clock) << k.seconds;
        EXPECT_EQ(Level::TimerText(k.seconds), k.timer) << k.seconds;
    }
}

// Each area changed in memory, then a result step, then the store read back.
TEST_F(LevelBaseTest, CompleteSavesEveryAreaWithTheScoresAndFailEveryAreaButTheScores) {
    // The complete pass must come first: it stores the score 5000 that the fail pass then expects
    // to find again, although memory holds 6000 by that time.
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "fail");
        GameData::coin = 777;
        GameData::consumables[0].amount = 4;
        GameData::PutEquipmentInSlot(0, 3);
        GameData::storyScore[1][1] = complete ? 5000 : 6000;
        GameData::stats[static_cast<size_t>(AchievementType::Kill)] = 3;
        // The flush count keeps growing across passes, so only the difference counts: five areas
        // for a complete, and four for a fail, which leaves out the scores.
        const int64_t flushes = engine::KeyValueStore::Instance().FlushCount();
        complete ? level->LevelComplete() : level->LevelFail();
        EXPECT_EQ(engine::KeyValueStore::Instance().FlushCount() - flushes, complete ? 5 : 4);
        engine.RunFrames(1);  // the frame's commit

        // Memory is wiped before loading, so that a value found below can only have come from the
        // store.
        GameData::coin = 0;
        GameData::consumables[0].amount = 0;
        GameData::ClearInventorySlot(0);
        GameData::storyScore[1][1] = 0;
        GameData::stats[static_cast<size_t>(AchievementType::Kill)] = 0;
        GameData::LoadPlayer();
        GameData::LoadConsumables();
        GameData::LoadEquipment();
        GameData::LoadScores();
        GameData::LoadStats();
        EXPECT_EQ(GameData::coin, 777);
        EXPECT_EQ(GameData::consumables[0].amount, 4);
        EXPECT_EQ(GameData::equipments[0].equipmentId, 3);
        EXPECT_EQ(GameData::storyScore[1][1], 5000) << "a fail keeps the stored best score";
        EXPECT_EQ(GameData::stats[static_cast<size_t>(AchievementType::Kill)], 3);
    }
}

// The score runs from 1000 to 10000 and is rounded up. With a limit, the 9000 above the floor are
// shared out by time left: 20 of 70 s gives 2571.43, so 3572 in all. Without one, they shrink over
// 600 s of the level clock: at 100.25 s 7496.25 remain, so 8497.
TEST(LevelScore, ScoreFromTimeByTheTimeLeftOrWithoutALimitByTheLevelClock) {
    struct Case {
        float duration, remaining, levelTime;
        int score;
    };
    const Case cases[] = {
        {150, 150, 0, 10000},     // cleared with all its time left
        {180, 0.01f, 170, 1001},  // a fraction of a second left
        {70, 20, 0, 3572},        // 2571.43 rounds up
        {0, 0, 0, 10000},         // no limit, cleared at once
        {0, 0, 100.25f, 8497},    // 7496.25 rounds up
        {0, 0, 600, 1000},        // the floor
        {0, 0, 900, 1000},        // never below it
        {-5, 3, 100.25f, 8497},   // a negative limit is no limit
    };
    for (const Case& k : cases) {
        Level::duration = k.duration;
        Level::levelTime = k.levelTime;
        Level::ScoreFromTime(k.remaining);
        EXPECT_EQ(Level::score, k.score) << k.duration << " " << k.remaining << " " << k.levelTime;
    }
    // This test has no fixture to clean up after it, so it puts the statics back itself; they
    // would otherwise reach the tests that follow.
    Level::duration = 0;
    Level::levelTime = 0;
    Level::score = 0;
}

// The list mixes good and bad entries. An unknown id is logged and passed over, and the entries
// after it are still granted, which is why a good armor and a second coin bonus follow the bad
// ones.
TEST_F(LevelBaseTest, GrantBonusAddsCurrenciesAndItemsCapsConsumablesAndChecksIds) {
    using Bonus = LevelSettings::Bonus;
    GameData::coin = 100;
    const int cap = ConsumableSettings::Id()[1].maxAmount;
    // One below the cap, so the bonus of five must stop at the cap and lose the other four.
    GameData::consumables[1].amount = cap - 1;
    Bonus coin{0, RewardType::Coin, 50};
    Bonus diamond{0, RewardType::Diamond, 3};
    Bonus kit{0, RewardType::Consumable, 5};
    kit.consumable = static_cast<ConsumableId>(1);
    Bonus badKit{0, RewardType::Consumable, 5};
    badKit.consumable = static_cast<ConsumableId>(999);
    Bonus armor{0, RewardType::Equipment, 1};
    armor.equipment = static_cast<EquipmentId>(2);
    Bonus badArmor{0, RewardType::Equipment, 1};
    badArmor.equipment = static_cast<EquipmentId>(-1);
    const int diamonds = GameData::diamond;
    const int freeSlots = GameData::CountFreeInventorySlots();
    // Read before the grant, because the granted armor takes this slot and the first free one
    // moves on.
    const int slot = GameData::FirstFreeInventorySlot();
    Level::GrantBonus({coin, diamond, kit, badKit, badArmor, armor, coin});
    // 100 held plus the coin bonus of 50 granted twice.
    EXPECT_EQ(GameData::coin, 200);
    EXPECT_EQ(GameData::diamond, diamonds + 3);
    EXPECT_EQ(GameData::consumables[1].amount, cap);
    EXPECT_EQ(GameData::CountFreeInventorySlots(), freeSlots - 1);
    EXPECT_EQ(GameData::equipments[static_cast<size_t>(slot)].equipmentId, 2);
    EXPECT_TRUE(log.Contains("consumable 999 does not exist"));
    EXPECT_TRUE(log.Contains("equipment -1 does not exist"));

    // A full inventory loses an equipment bonus without a word.
    while (!GameData::IsInventoryFull()) GameData::PutEquipmentInSlot(GameData::FirstFreeInventorySlot(), 1);
    // The two unknown ids above have left lines in the log, and the check below wants it empty.
    log.Clear();
    Level::GrantBonus({armor});
    EXPECT_TRUE(log.Lines().empty());
}

// The camera's local position is relative to its rig, which stands 300 above the ground. A hero at
// y 450 therefore gives a local y of 450 - 300 = 150, and a hero below 300 leaves it at 0.
TEST_F(LevelBaseTest, TheCameraFollowsTheHeroWithinItsLimitsAndNeverBelowTheGround) {
    struct Case {
        float leftWall, rightWall;
        engine::Vec2 hero;
        float x, y;
    };
    // When the walls are closer together than the 1280 wide screen, the left limit would pass the
    // right one, and the camera takes the middle of the stage: walls at -200 and 600 give x 200.
    const Case cases[] = {
        {-700, 700, {-5000, 0}, -60, 0},  // held at the left limit
        {-700, 700, {5000, 0}, 60, 0},    // held at the right limit
        {-2000, 2000, {300, 0}, 300, 0},  // followed inside
        {-2000, 2000, {0, -400}, 0, 0},   // never below y 0
        {-2000, 2000, {0, 450}, 0, 150},  // rises with a jump higher than the rig's lift
        {-300, 300, {800, 0}, 0, 0},      // a stage narrower than the screen keeps the camera centred
        {-200, 600, {-800, 0}, 200, 0},   // ... on its middle
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.leftWall) + ".." + std::to_string(k.rightWall));
        engine.NewScene("LevelTest");
        BuildScene(k.leftWall, k.rightWall);
        testing_support::StubLevel& lv = MakeBareLevel();
        Begin();
        Character& hero = *Level::Player();
        hero.gameObject().SetActive(false);  // holds the hero where the case puts it
        hero.transform().SetPosition({k.hero.x, k.hero.y, 0});
        // A camera that starts inside its limits never leaves them.
        const bool startsInside = lv.cameraMinX <= 0 && 0 <= lv.cameraMaxX;
        // Three seconds' worth of updates let the camera settle on its target. The limits are
        // checked on every step, so an overshoot on the way fails as well.
        for (int i = 0; i < StepsOf(3); ++i) {
            lv.UpdateLevel();
            const engine::Vec3 at = camera->transform().localPosition();
            if (startsInside) {
                ASSERT_GE(at.x, lv.cameraMinX - 1e-3f);
                ASSERT_LE(at.x, lv.cameraMaxX + 1e-3f);
            }
            ASSERT_GE(at.y, 0);
        }
        const engine::Vec3 at = camera->transform().localPosition();
        EXPECT_NEAR(at.x, k.x, 0.5f);
        EXPECT_NEAR(at.y, k.y, 0.5f);
        // The scroll takes the camera's x and y, which keeps the background in place behind the
        // view.
        EXPECT_EQ(scroll->transform().localPosition(), (engine::Vec3{at.x, at.y, 0}));
        EXPECT_EQ(camera->transform().position().y, at.y + 300) << "the rig keeps its lift";
    }
}

// Level::Shake has a length of its own, and Level::duration is the battle's time limit. The limit
// is set to 150 first so that mixing up the two would show.
TEST_F(LevelBaseTest, AShakeJoltsTheBackgroundAndPutsItBackAndLeavesTheBattleLimitAlone) {
    Begin();
    Level::duration = 150;
    Level::Shake(0.5f, 5);
    RunSeconds(0.2f);
    const engine::Vec3 jolted = parallax->transform().localPosition();
    EXPECT_GT(jolted.Length(), 0);
    EXPECT_LE(jolted.Length(), 5 + 1e-4f);
    // Started at 0.2 s, this one lasts until 0.7 s, while the first would end at 0.5 s. At 0.6 s
    // the background must still be off its place, and at 0.8 s it must be back at exactly zero,
    // without an offset left over from the overlap.
    Level::Shake(0.5f, 5);  // a second shake before the first has ended
    RunSeconds(0.4f);
    EXPECT_NE(parallax->transform().localPosition(), (engine::Vec3{0, 0, 0})) << "the second still runs";
    RunSeconds(0.2f);
    EXPECT_EQ(parallax->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Level::duration, 150);
}

// Level's statics and the time scale are not part of a scene. If its end did not clear them, the
// next scene would start frozen and with pointers to destroyed objects.
TEST_F(LevelBaseTest, EndingTheSceneClearsTheLevelItsHeroAndAPause) {
    Begin();
    Level::StateControl();
    ASSERT_EQ(engine::Time::Scale(), 0);
    engine.NewScene("Next");
    EXPECT_EQ(Level::Get(), nullptr);
    EXPECT_EQ(Level::Player(), nullptr);
    EXPECT_EQ(Level::state, Level::State::None);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace game::testing
