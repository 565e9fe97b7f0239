// A retry of a limited mode (the fail state's pause/play button, or a restart button) asks the mode's
// rationing again: a mode closed now goes back to the menus, an open one, and every other mode, is played
// again.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "level_fixture.h"

namespace game::testing {
namespace {

using engine::DateTime;
using LimitType = LevelSettings::LimitType;

struct LimitedRetryTest : LevelWorld {
    // The daily battle, a Wednesday-and-Saturday tournament and two special stages (a cooldown one and one
    // open on Thursdays), a new save on a Wednesday morning.
    void InstallModes() {
        auto settings = NewSettings();
        settings->tournamentLimitType = LimitType::DayOfWeek;
        settings->tournamentOpenDay = {false, false, false, true, false, false, true};
        LevelSettings::CustomStage cooldown, thursdays;
        cooldown.timerKey = "SpecialCooldown";
        thursdays.timerKey = "SpecialThursday";
        thursdays.limitType = LimitType::DayOfWeek;
        thursdays.openDay = {false, false, false, false, true, false, false};
        settings->specialStage = {cooldown, thursdays, cooldown};
        settings->sizeSpecialStage = 2;  // the third record is not part of the game
        LevelSettings::Override(std::move(settings));
        engine::Clock::SetFake(kStartTime);
        GameData::Load();
    }
};

TEST_F(LimitedRetryTest, ARetryPlaysAgainOnlyWhileTheModeIsOpen) {
    InstallModes();
    const DateTime later = kStartTime.AddSeconds(60), earlier = kStartTime.AddSeconds(-60);
    struct Case {
        const char* name;
        GameMode mode;
        int stage;
        const char* timerKey;  // set to `timer` (nullptr: none set)
        DateTime timer;
        bool playsAgain;
    };
    const Case cases[] = {
        {"a story stage", GameMode::StoryMode, 1, nullptr, {}, true},
        {"a daily battle lost today", GameMode::DailyBattleMode, 0, "DailyBattle", earlier, true},
        {"a daily battle won today", GameMode::DailyBattleMode, 0, "DailyBattle",
         DateTime::FromDate(2024, 5, 16), false},
        {"a tournament on an open day, due", GameMode::TournamentMode, 0, "Tournament", earlier, true},
        {"a tournament entered: its timer moved on", GameMode::TournamentMode, 0, "Tournament", later, false},
        {"a cooldown special stage, due", GameMode::SpecialMode, 0, "SpecialCooldown", earlier, true},
        {"a cooldown special stage, cooling down", GameMode::SpecialMode, 0, "SpecialCooldown", later, false},
        {"a Thursday special stage on a Wednesday, due", GameMode::SpecialMode, 1, "SpecialThursday", earlier,
         false},
        {"a special stage past the authored count", GameMode::SpecialMode, 2, "SpecialCooldown", earlier,
         false},
        {"a special stage past the list", GameMode::SpecialMode, 3, nullptr, {}, false},
        {"a negative special stage", GameMode::SpecialMode, -1, nullptr, {}, false},
    };
    for (bool restart : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (restart ? " (restart)" : " (pause/play)"));
            log.Clear();
            engine.NewScene("LimitedRetry");
            BuildScene();
            if (k.timerKey) GameData::SetTimer(k.timerKey, k.timer);
            GameData::gameMode = k.mode;
            GameData::playStage = k.stage;
            testing_support::StubLevel& level = MakeBareLevel();
            Begin();
            level.Decide(restart ? "LevelComplete" : "LevelFail", 0.5f);
            RunSeconds(0.6f);
            ASSERT_EQ(Level::state, restart ? Level::State::Complete : Level::State::Fail);
            if (restart)
                Level::StateRestart();
            else
                Level::StateControl();
            EXPECT_EQ(Level::state, Level::State::None);
            EXPECT_EQ(GameData::gameMode, k.playsAgain ? k.mode : GameMode::None);
            EXPECT_EQ(log.Contains("closed now; back to the menus"), !k.playsAgain);
            engine.RunFrames(1);  // the loading scene the level asked for opens
            EXPECT_EQ(engine.scene().name(), "Load");
        }
    }
}

}  // namespace
}  // namespace game::testing
