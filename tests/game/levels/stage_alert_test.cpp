// The stage alert of the mode buttons: which watched mode lights the icon, and the 10 s polling while
// nothing is open (created, enabled, disabled, lit).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/stage_alert.h"
#include "test_world.h"

namespace game {
namespace {

using Limit = LevelSettings::LimitType;
using Days = std::array<bool, 7>;

// 2024-05-15 was a Wednesday (weekday 3).
const engine::DateTime kWednesday = engine::DateTime::FromParts(2024, 5, 15, 10, 30, 0);
// Days are indexed from Sunday at 0, so the true entry at 3 is the weekday of kWednesday.
constexpr Days kWednesdayOnly = {false, false, false, true, false, false, false};
constexpr Days kTuesdayOnly = {false, false, true, false, false, false, false};

constexpr float kStep = 0.02f;
// The half added before the cast keeps a float error from losing a step: if 9.9 / 0.02 came out
// just under 495, a bare cast would give 494.
int StepsOf(float seconds) {
    return static_cast<int>(seconds / kStep + 0.5f);
}

struct Watch {
    bool daily = false, tournament = false, special = false;
};

// Two times run side by side here: the engine's game time, which fires the polls, and the game's
// clock, which the stage timers are compared with. Wait moves both; advancing mono moves the clock
// alone.
class StageAlertTest : public testing_support::TestWorld {
  protected:
    void SetUp() override { Reset(); }

    void TearDown() override {
        // The clock, the settings and the store outlive a test, so they are put back for the ones
        // that follow.
        engine::Clock::SetInstance(nullptr);
        LevelSettings::Unload();
        engine::KeyValueStore::Instance().Reset();
    }

    // An empty scene and store, a Wednesday on the game's clock and two special stages.
    void Reset() {
        engine.NewScene("StageAlertTest");
        engine::KeyValueStore::Instance().Reset();
        mono = std::make_shared<engine::FakeMonotonicClock>();
        // The wall clock stays at the Wednesday. The game's clock moves on only through mono,
        // which the fixture shares so that it can advance it.
        engine::Clock::SetInstance(
            std::make_unique<engine::Clock>(std::make_shared<engine::FakeWallClock>(kWednesday), mono));
        auto owned = std::make_unique<LevelSettings>();
        owned->tournamentLimitType = Limit::DayOfWeek;
        owned->tournamentOpenDay = kWednesdayOnly;
        owned->sizeSpecialStage = 2;
        owned->specialStage.resize(2);
        owned->specialStage[0].timerKey = "SpecialA";
        owned->specialStage[0].limitType = Limit::Cooldown;
        owned->specialStage[1].timerKey = "SpecialB";
        owned->specialStage[1].limitType = Limit::DayOfWeek;
        owned->specialStage[1].openDay = kWednesdayOnly;
        // Points at the settings now in force. The next Override replaces them, so a case has to
        // read this after its Reset.
        level = &LevelSettings::Override(std::move(owned));
        // Every mode starts closed until a case opens it.
        for (const char* key : {"DailyBattle", "Tournament", "SpecialA", "SpecialB"}) CloseFor(key, 3600);
    }

    static engine::DateTime Now() { return engine::Clock::Instance().Now(); }
    static void CloseFor(const std::string& key, double seconds) {
        GameData::SetTimer(key, Now().AddSeconds(seconds));
    }
    // A timer set to this very moment already counts as reached, so no wait is needed.
    static void Open(const std::string& key) { GameData::SetTimer(key, Now()); }

    // A mode button with its alert; the icon starts shown, as a scene editor might leave it.
    StageAlert& MakeAlert(Watch watch, bool withIcon = true) {
        icon = &engine.scene().CreateObject("AlertIcon");
        engine::GameObject& button = engine.scene().CreateObject("ModeButton");
        // The button is inactive while the alert is added and its fields are filled, because the
        // first check comes with the activation below. The tests rely on that and read the icon
        // straight after MakeAlert.
        button.SetActive(false);
        auto& alert = button.AddComponent<StageAlert>();
        alert.dailyBattleMode = watch.daily;
        alert.tournamentMode = watch.tournament;
        alert.specialMode = watch.special;
        if (withIcon) alert.alertIcon = engine::Ref<engine::GameObject>(icon);
        button.SetActive(true);
        return alert;
    }

    // Game time and the game's clock move on together, as in play.
    void Wait(float seconds) {
        // The steps run first and the clock moves after them, so a poll inside a wait reads the
        // time at which that wait began. In the ten-second test the poll at 20 s falls in the wait
        // from 19.8 s to 20.2 s and sees 19.8 s.
        engine.RunFixedSteps(StepsOf(seconds));
        mono->Advance(StepsOf(seconds) * kStep);
    }

    bool Lit() const { return icon->activeSelf(); }
    // Counts what waits in the engine's whole scheduler, not the alert's calls alone, so a second
    // poll left behind would show up too.
    size_t PendingCalls() { return engine.scheduler().Count(); }

    std::shared_ptr<engine::FakeMonotonicClock> mono;
    LevelSettings* level = nullptr;
    engine::GameObject* icon = nullptr;
};

struct CheckCase {
    const char* name;
    Watch watch;
    std::function<void(LevelSettings&)> open;
    bool lit;
};

TEST_F(StageAlertTest, EachWatchedModeLightsTheIconOnlyWhenItIsOpen) {
    const std::vector<CheckCase> cases = {
        {"daily battle ready", {.daily = true}, [](LevelSettings&) { Open("DailyBattle"); }, true},
        {"daily battle closed", {.daily = true}, [](LevelSettings&) {}, false},
        {"an open mode that is not watched",
         {.tournament = true, .special = true},
         [](LevelSettings&) { Open("DailyBattle"); },
         false},
        {"no mode watched, all open",
         {},
         [](LevelSettings&) {
             for (const char* key : {"DailyBattle", "Tournament", "SpecialA", "SpecialB"}) Open(key);
         },
         false},
        {"tournament on an open weekday, ready",
         {.tournament = true},
         [](LevelSettings&) { Open("Tournament"); },
         true},
        {"tournament on an open weekday, timer ahead", {.tournament = true}, [](LevelSettings&) {}, false},
        {"tournament on a closed weekday, ready",
         {.tournament = true},
         [](LevelSettings& l) {
             l.tournamentOpenDay = kTuesdayOnly;
             Open("Tournament");
         },
         false},
        {"tournament on cooldown ignores the weekdays",
         {.tournament = true},
         [](LevelSettings& l) {
             l.tournamentLimitType = Limit::Cooldown;
             l.tournamentOpenDay = {};
             Open("Tournament");
         },
         true},
        {"special cooldown stage ready", {.special = true}, [](LevelSettings&) { Open("SpecialA"); }, true},
        {"special weekday stage after a closed one",
         {.special = true},
         [](LevelSettings&) { Open("SpecialB"); },
         true},
        {"special weekday stage ready on a closed weekday",
         {.special = true},
         [](LevelSettings& l) {
             l.specialStage[1].openDay = kTuesdayOnly;
             Open("SpecialB");
         },
         false},
        {"special stage beyond the authored count",
         {.special = true},
         [](LevelSettings& l) {
             // SpecialB sits at index 1, outside an authored count of 1, so its open timer must
             // not light the icon.
             l.sizeSpecialStage = 1;
             Open("SpecialB");
         },
         false},
        {"authored count above the listed stages",
         {.special = true},
         [](LevelSettings& l) {
             // The search has to end with the list as well: with 5 authored and 2 listed, indexes
             // 0 and 1 are all there is, and SpecialB at 1 is open.
             l.sizeSpecialStage = 5;
             Open("SpecialB");
         },
         true},
        {"all closed, all watched", {true, true, true}, [](LevelSettings&) {}, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over, because the one before may have changed the weekdays, the counts
        // and the timers. The settings are then changed before the alert is made, so its first
        // check sees them.
        Reset();
        c.open(*level);
        StageAlert& alert = MakeAlert(c.watch);
        EXPECT_EQ(Lit(), c.lit);
        EXPECT_TRUE(alert.isInitialized);
        EXPECT_EQ(alert.isPolling, !c.lit) << "an unlit icon keeps polling, a lit one stops";
        EXPECT_EQ(alert.IsInvoking("Poll"), !c.lit);
    }
}

TEST_F(StageAlertTest, AClosedWeekdayNeverCreatesAMissingTimer) {
    engine::KeyValueStore::Instance().Reset();  // no timer stored at all
    level->tournamentOpenDay = kTuesdayOnly;
    level->specialStage[1].openDay = kTuesdayOnly;
    // Reset puts this stage on cooldown, and checking a cooldown stage without a timer creates
    // one, so it is switched to weekdays like the other.
    level->specialStage[0].limitType = Limit::DayOfWeek;
    level->specialStage[0].openDay = kTuesdayOnly;
    MakeAlert({.tournament = true, .special = true});
    EXPECT_FALSE(Lit());
    // The store is asked directly, since a check through GameData could itself create the missing
    // timer.
    for (const char* key : {"KVR_Timer_Tournament", "KVR_Timer_SpecialA", "KVR_Timer_SpecialB"})
        EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey(key)) << key;
}

TEST_F(StageAlertTest, ASpecialStageWhoseTimerWasNeverSetIsCreatedAtNowAndLights) {
    engine::KeyValueStore::Instance().DeleteKey("KVR_Timer_SpecialA");
    MakeAlert({.special = true});
    EXPECT_TRUE(Lit());
    EXPECT_EQ(GameData::GetTimer("SpecialA"), Now());
    EXPECT_NE(GameData::GetTimer("SpecialB"), Now()) << "the search stopped at the first open stage";
}

TEST_F(StageAlertTest, CheckTheDailyBattleFirstAndStopAtTheFirstLight) {
    engine::KeyValueStore::Instance().Reset();  // every timer missing: each check would create its own
    // With the store empty, the keys found afterwards tell which modes were checked.
    MakeAlert({true, true, true});
    EXPECT_TRUE(Lit());
    EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey("KVR_Timer_DailyBattle"));
    for (const char* key : {"KVR_Timer_Tournament", "KVR_Timer_SpecialA", "KVR_Timer_SpecialB"})
        EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey(key)) << "checked after the icon lit: " << key;
}

TEST_F(StageAlertTest, WithoutAnIconNothingRunsAndNothingPolls) {
    StageAlert& alert = MakeAlert({true, true, true}, false);
    Open("DailyBattle");
    // Long enough for polls at 10 s and 20 s, had any been scheduled, with the daily battle open
    // to light an icon.
    Wait(25);
    EXPECT_FALSE(alert.isInitialized);
    EXPECT_FALSE(alert.isPolling);
    EXPECT_EQ(PendingCalls(), 0u);
}

TEST_F(StageAlertTest, AnUnlitAlertChecksAgainEveryTenSecondsAndStopsOnceLit) {
    StageAlert& alert = MakeAlert({.daily = true});
    CloseFor("DailyBattle", 15);
    Wait(9.9f);
    EXPECT_TRUE(alert.IsInvoking("Poll"));
    Wait(0.2f);
    EXPECT_FALSE(Lit()) << "the poll at 10 s finds the battle still closed";
    EXPECT_EQ(PendingCalls(), 1u)
        << "creation and enabling scheduled two polls; the first cancelled the other";
    Wait(9.7f);  // 19.8 s: the timer was reached at 15 s, but no check has run since
    EXPECT_FALSE(Lit());
    // The waits now add up to 20.2 s, past the second poll at 20 s. The timer was reached at 15 s,
    // so this check lights the icon.
    Wait(0.4f);
    EXPECT_TRUE(Lit());
    EXPECT_FALSE(alert.isPolling);
    EXPECT_EQ(PendingCalls(), 0u);

    // Nothing turns the icon off again.
    CloseFor("DailyBattle", 3600);
    Wait(30);
    EXPECT_TRUE(Lit());
    EXPECT_EQ(PendingCalls(), 0u);
}

TEST_F(StageAlertTest, AnAlertWatchingNothingKeepsPollingWhileEnabled) {
    StageAlert& alert = MakeAlert({});
    Open("DailyBattle");
    Wait(0.1f);  // each check below falls just after a poll
    for (int poll = 1; poll <= 3; ++poll) {
        Wait(10);
        EXPECT_FALSE(Lit());
        EXPECT_TRUE(alert.isPolling);
        EXPECT_EQ(PendingCalls(), 1u) << "poll " << poll;
    }
}

TEST_F(StageAlertTest, DisablingPausesThePollAndEnablingWaitsAFullTenSeconds) {
    StageAlert& alert = MakeAlert({.daily = true});
    CloseFor("DailyBattle", 5);
    // 4 of the 10 seconds are used up when the alert is disabled. A poll that merely resumed would
    // come 6 s after enabling; the checks at 9.9 s and 10.1 s show that the wait starts over.
    Wait(4);
    alert.SetEnabled(false);
    EXPECT_TRUE(alert.isPolling) << "kept, so enabling re-arms the poll";
    EXPECT_EQ(PendingCalls(), 0u);
    // The battle's timer is reached at 5 s, within this wait, so the icon stays dark only because
    // no check runs.
    Wait(30);
    EXPECT_FALSE(Lit()) << "no check while disabled";

    alert.SetEnabled(true);
    EXPECT_EQ(PendingCalls(), 1u);
    Wait(9.9f);
    EXPECT_FALSE(Lit());
    Wait(0.2f);
    EXPECT_TRUE(Lit());

    // Disabling and enabling a lit alert schedules nothing.
    alert.SetEnabled(false);
    alert.SetEnabled(true);
    EXPECT_EQ(PendingCalls(), 0u);
}

TEST_F(StageAlertTest, DeactivatingTheButtonPausesThePollLikeDisabling) {
    StageAlert& alert = MakeAlert({.daily = true});
    // The alert's own enabled flag is not touched; switching off its object has to cancel the poll
    // just the same.
    alert.gameObject().SetActive(false);
    EXPECT_EQ(PendingCalls(), 0u);
    alert.gameObject().SetActive(true);
    EXPECT_EQ(PendingCalls(), 1u);
}

TEST_F(StageAlertTest, AWeekdayListShorterThanSevenReadsTheMissingDaysAsClosed) {
    const std::filesystem::path file = testing_support::TempPath("stage_alert_short_days.asset");
    {
        // The inner scope closes the stream, so the text is written out before the file is loaded.
        std::ofstream out(file);
        out << R"({"tournamentLimitType": "DayOfWeek", "tournamentOpenDay": [true, false, false]})";
    }
    auto loaded = std::make_unique<LevelSettings>();
    engine::LoadReport report;
    ASSERT_TRUE(engine::LoadSettingsFile(file, *loaded, &report));
    std::filesystem::remove(file);
    EXPECT_EQ(report.Count(), 0u);
    LevelSettings::Override(std::move(loaded));
    Open("Tournament");

    MakeAlert({.tournament = true});
    EXPECT_FALSE(Lit()) << "Wednesday is past the listed days";
    // The clock jumps alone, 4 days from Wednesday to Sunday, index 0. Game time stands still
    // meanwhile, so the poll that notices it still needs the 10.1 s below.
    mono->Advance(4 * 24 * 3600.0);  // Sunday, the first listed day
    Wait(10.1f);
    EXPECT_TRUE(Lit());
}

}  // namespace
}  // namespace game
