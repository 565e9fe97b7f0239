// Named timers: creation on first use, readiness by the game's clock, and the timers of a new save.
#include <gtest/gtest.h>

#include <string>

#include "game_data_fixture.h"

namespace game::testing {
namespace {

using GameDataTimerTest = GameDataTest;

// The first IsTimerReady call both creates the timer and answers from it, so asking whether a
// timer is ready can write to the store.
TEST_F(GameDataTimerTest, ATimerNeverUsedIsCreatedAtNowAndReady) {
    mono->Advance(0.25);  // a clock that moves between two readings must not matter
    const int64_t before = Store().FlushCount();
    EXPECT_TRUE(GameData::IsTimerReady("Fresh"));
    // Creation costs exactly one flush. The count is taken as a difference, so flushes made by the
    // fixture's setup do not matter.
    EXPECT_EQ(Store().FlushCount() - before, 1);
    // The quarter second survives in the stored text, so the timer holds the full reading of the
    // clock and not a whole second.
    EXPECT_EQ(Store().GetString("KVR_Timer_Fresh"), Serial(kStartTime.AddSeconds(0.25)));
    // No time has passed since creation, so this also fixes the boundary: a timer equal to now is
    // ready.
    EXPECT_TRUE(GameData::IsTimerReady("Fresh"));
}

TEST_F(GameDataTimerTest, GetTimerCreatesAMissingOrZeroTimerAtNow) {
    EXPECT_EQ(GameData::GetTimer("A"), kStartTime);
    EXPECT_EQ(Store().GetString("KVR_Timer_A"), Serial(kStartTime));
    // Every text of the number 0 means no timer yet.
    for (const char* zero : {"0", "00", "-0"}) {
        // Each pass moves the clock five seconds first, so the new timer differs from the one the
        // pass before left behind. The three texts therefore give timers at 5, 10 and 15 seconds
        // after the start.
        SCOPED_TRACE(zero);
        Store().SetString("KVR_Timer_B", zero);
        mono->Advance(5);
        EXPECT_EQ(GameData::GetTimer("B"), Now());
        EXPECT_EQ(Store().GetString("KVR_Timer_B"), Serial(Now()));
    }
    // A set timer is returned as stored, kind included.
    const engine::DateTime later = kStartTime.AddDays(3);
    GameData::SetTimer("C", later);
    EXPECT_EQ(Store().GetString("KVR_Timer_C"), Serial(later));
    EXPECT_EQ(GameData::GetTimer("C"), later);
    // An empty name is accepted, and its key is the bare prefix.
    GameData::SetTimer("", later);
    EXPECT_TRUE(Store().HasKey("KVR_Timer_"));
}

// The stored value decides at each read: a result remembered from an earlier read must give way
// once the key is rewritten or the store is reset.
TEST_F(GameDataTimerTest, ATimerReadAgainFollowsEveryChangeOfItsStoredValue) {
    const engine::DateTime later = kStartTime.AddDays(1);
    GameData::SetTimer("Alert", later);
    EXPECT_FALSE(GameData::IsTimerReady("Alert"));
    EXPECT_FALSE(GameData::IsTimerReady("Alert"));  // the second read finds what the first did
    // Changed behind the timer's back, by a store write of its key.
    Store().SetString("KVR_Timer_Alert", Serial(kStartTime.AddSeconds(-1)));
    EXPECT_TRUE(GameData::IsTimerReady("Alert"));
    // Forgotten with the whole store (a new save): made again at now.
    Store().Reset();
    // Seven seconds separate the remade timer from the start time, so a value left from before the
    // reset could not pass for it.
    mono->Advance(7);
    EXPECT_EQ(GameData::GetTimer("Alert"), Now());
    EXPECT_EQ(Store().GetString("KVR_Timer_Alert"), Serial(Now()));
    // Written again through the store: the new value is read.
    Store().SetString("KVR_Timer_Alert", Serial(later));
    EXPECT_EQ(GameData::GetTimer("Alert"), later);
}

TEST_F(GameDataTimerTest, StoredTextThatIsNotADateTimeCountsAsMissing) {
    // The last text is about 1e20, beyond what 64 bits can hold, so a failed conversion has to end
    // like plain words do. "-1" is refused although "-0" above reads as zero.
    for (const char* text : {"soon", "", "12 ", "-1", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        Store().SetString("KVR_Timer_Broken", text);
        EXPECT_TRUE(GameData::IsTimerReady("Broken"));
        // The bad text is replaced in the store as well, so the next read finds a proper date.
        EXPECT_EQ(Store().GetString("KVR_Timer_Broken"), Serial(Now()));
    }
}

TEST_F(GameDataTimerTest, TimerOpensByTheGameClockNotTheDeviceClock) {
    GameData::SetTimer("Cooldown", Now().AddSeconds(10));
    mono->Advance(5);
    // A timer judged by the device's clock would open here, with five of its ten seconds still to
    // run.
    wall->Set(kStartTime.AddDays(2));  // the player moves the device's clock forward
    EXPECT_FALSE(GameData::IsTimerReady("Cooldown"));
    mono->Advance(4);
    // Nine seconds have passed in all; the tenth, added next, makes now equal to the timer and
    // opens it.
    EXPECT_FALSE(GameData::IsTimerReady("Cooldown"));
    mono->Advance(1);
    EXPECT_TRUE(GameData::IsTimerReady("Cooldown"));
}

// Timers of a new save, on a Wednesday at 10:30.
struct OpeningCase {
    const char* name;
    LevelSettings::LimitType limit;
    float cooldown;
    // Index 0 is Sunday, so Wednesday is index 3 and Saturday index 6.
    std::array<bool, 7> openDay;
    bool written;
    // Read only when written is true; the rows without a timer leave it at its default.
    engine::DateTime expected;
};

TEST_F(GameDataTimerTest, NewSaveTimersOfTheTournamentAndSpecialStages) {
    using LT = LevelSettings::LimitType;
    // Open days are counted from this midnight, while cooldowns run from the start time of 10:30.
    // For Tuesday, index 2 seen from Wednesday's 3 gives (2 - 3 + 7) % 7 = 6 days. With several
    // open days the nearest one wins.
    const engine::DateTime today = engine::DateTime::FromDate(2024, 5, 15);
    const OpeningCase cases[] = {
        {"open Wednesday only: today's midnight", LT::DayOfWeek, 0, {0, 0, 0, 1, 0, 0, 0}, true, today},
        {"open Tuesday only: six days ahead",
         LT::DayOfWeek,
         0,
         {0, 0, 1, 0, 0, 0, 0},
         true,
         today.AddDays(6)},
        {"open Thursday and Sunday: tomorrow",
         LT::DayOfWeek,
         0,
         {1, 0, 0, 0, 1, 0, 0},
         true,
         today.AddDays(1)},
        {"open Saturday: three days ahead", LT::DayOfWeek, 0, {0, 0, 0, 0, 0, 0, 1}, true, today.AddDays(3)},
        {"no open day: no timer", LT::DayOfWeek, 0, {}, false, {}},
        {"cooldown of a day", LT::Cooldown, 86400, {}, true, kStartTime.AddDays(1)},
        {"cooldown of 0: ready", LT::Cooldown, 0, {}, true, kStartTime},
        {"unknown limit: no timer", static_cast<LT>(7), 60, {1, 1, 1, 1, 1, 1, 1}, false, {}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a key written by an earlier case would still be there in the cases
        // that expect none.
        Store().Reset();
        // The copy starts from the override of the case before, so every field a case depends on
        // is assigned again below.
        auto level = std::make_unique<LevelSettings>(LevelSettings::Instance());
        level->tournamentLimitType = c.limit;
        level->tournamentCooldownDuration = c.cooldown;
        level->tournamentOpenDay = c.openDay;
        level->sizeSpecialStage = 1;
        // The list is cut to one stage to agree with the size above, and element 0 exists before
        // it is written.
        level->specialStage.resize(1);
        level->specialStage[0].timerKey = "Special";
        level->specialStage[0].limitType = c.limit;
        level->specialStage[0].cooldownDuration = c.cooldown;
        level->specialStage[0].openDay = c.openDay;
        LevelSettings::Override(std::move(level));

        GameData::WriteTimerDefaults();
        // Tournament and special stage get the same limit, so one expected value serves both keys.
        for (const char* key : {"KVR_Timer_Tournament", "KVR_Timer_Special"}) {
            EXPECT_EQ(Store().HasKey(key), c.written) << key;
            if (c.written) {
                EXPECT_EQ(Store().GetString(key), Serial(c.expected)) << key;
            }
        }
        // The daily timers start at now whatever limit the case sets.
        EXPECT_EQ(Store().GetString("KVR_Timer_DailyReward"), Serial(kStartTime));
        EXPECT_EQ(Store().GetString("KVR_Timer_DailyBattle"), Serial(kStartTime));
    }
}

TEST_F(GameDataTimerTest, ATournamentOnCooldownOpensOneCooldownAfterTheFirstStart) {
    auto level = std::make_unique<LevelSettings>(LevelSettings::Instance());
    level->tournamentLimitType = LevelSettings::LimitType::Cooldown;
    level->tournamentCooldownDuration = 86400;
    LevelSettings::Override(std::move(level));
    GameData::Load();
    EXPECT_FALSE(GameData::IsTimerReady("Tournament"));
    // One second short of the day, the tournament must still be closed.
    mono->Advance(86399);
    EXPECT_FALSE(GameData::IsTimerReady("Tournament"));
    mono->Advance(1);
    EXPECT_TRUE(GameData::IsTimerReady("Tournament"));
    EXPECT_TRUE(GameData::IsTimerReady("DailyReward"));
}

TEST_F(GameDataTimerTest, ASpecialStageWithNoOpenDayGetsItsTimerOnFirstUse) {
    GameData::Load();
    // The fixture's second special stage opens on Tuesdays: six days from this Wednesday.
    EXPECT_FALSE(GameData::IsTimerReady("SpecialB"));
    // Wednesday the 15th plus six days is Tuesday the 21st, at midnight.
    EXPECT_EQ(GameData::GetTimer("SpecialB"), engine::DateTime::FromDate(2024, 5, 21));
    EXPECT_EQ(GameData::GetTimer("SpecialA"), kStartTime.AddSeconds(3600));
    EXPECT_TRUE(GameData::IsTimerReady("Tournament"));  // open on Wednesdays, from midnight today

    auto level = std::make_unique<LevelSettings>(LevelSettings::Instance());
    level->specialStage[1].openDay = {};
    level->sizeSpecialStage = 3;  // the third is not listed
    LevelSettings::Override(std::move(level));
    Store().Reset();
    engine::LogCapture log;
    GameData::WriteTimerDefaults();
    // With no open day there is no date to write, so the key stays absent until something asks for
    // the timer.
    EXPECT_FALSE(Store().HasKey("KVR_Timer_SpecialB"));
    mono->Advance(30);
    // The timer dates from this first read, 30 seconds after the defaults were written, and is
    // therefore ready at once.
    EXPECT_EQ(GameData::GetTimer("SpecialB"), kStartTime.AddSeconds(30));
    EXPECT_TRUE(GameData::IsTimerReady("SpecialB"));
}

}  // namespace
}  // namespace game::testing
