// The fighter's health and spirit, buffs, knock-back, stun, summons, death and rebirth.
#include <gtest/gtest.h>

#include <memory>

#include "character_fixture.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "game/data/settings/buff_settings.h"
#include "playing_level.h"

namespace game::testing {
namespace {

using State = Character::State;
// Fighters with chosen maxima are put through health changes, buffs, knock-back, stun, summoning,
// death and rebirth, and their public fields are checked after each call. Many effects happen
// inside the call itself and are checked at once; timed ones are routines or delayed calls, so the
// tests run fixed steps of 0.02 s up to just before and just after the expected end. Deaths are
// observed through counters of a stub level. The buff tests replace the global buff table with a
// small one of their own, which is unloaded afterwards. These constants turn status kinds into
// indices of the status lists.
constexpr size_t kMaxHp = static_cast<size_t>(StatusType::MaxHp);
constexpr size_t kMaxSp = static_cast<size_t>(StatusType::MaxSp);
constexpr size_t kAttack = static_cast<size_t>(StatusType::Attack);
constexpr size_t kDefense = static_cast<size_t>(StatusType::Defense);

// The world with a level in play whose stub counts reported deaths. The reference is bound to the
// object that playing holds, so playing has to stay declared before level.
struct HealthTest : FighterWorld {
    PlayingLevel playing{engine.scene()};
    testing_support::StubLevel& level = *playing.level;

    // The maxima are written in the configure callback, before the fighter is activated, so that
    // they are in place when it wakes.
    Character& Fighter(int maxHp = 100, int maxSp = 100) {
        Character& c = AddFighter({}, [&](Character& f) {
            f.baseStatus[kMaxHp] = maxHp;
            f.baseStatus[kMaxSp] = maxSp;
        });
        c.aliveTime = 1;
        return c;
    }
};

// --- Health and spirit ---

TEST_F(HealthTest, RatesArePercentsOfTheMaximumRoundedUp) {
    struct Case {
        int maximum;
        float percent;
        int expected;
    };
    // Rounding up makes 33 % of 10 (3.3) into 4 and 0.15 % of 1000 (1.5) into 2. But 0.1 % of 1000
    // must stay 1, although 0.1f lies slightly above a tenth and an exact ceiling would give 2.
    // Percents above 100 or below 0 are held at the maximum and at zero, and a maximum of 0 gives
    // 0.
    const Case cases[] = {{100, 33, 33},   {10, 33, 4},      {100, 100, 100}, {100, 0, 0},  {7, 50, 4},
                          {1000, 0.1f, 1}, {1000, 0.15f, 2}, {100, 150, 100}, {100, -5, 0}, {0, 50, 0}};
    for (const Case& k : cases) {
        Character& c = Fighter(k.maximum, k.maximum);
        c.setHpRate(k.percent);
        c.setSpRate(k.percent);
        EXPECT_EQ(c.hp, k.expected) << k.percent << "% of " << k.maximum;
        EXPECT_EQ(c.sp, k.expected) << k.percent << "% of " << k.maximum;
    }
}

TEST_F(HealthTest, ChangesStayBetweenZeroAndTheMaximum) {
    Character& c = Fighter(100, 50);
    c.setHp(60);
    // 60 + 70 would be 130 and is cut to 100; taking 130 away then stops at 0 rather than -30.
    c.increaseHp(70);
    EXPECT_EQ(c.hp, 100);
    c.decreaseHp(130);
    EXPECT_EQ(c.hp, 0);
    // The percent is taken of the maximum, not of the current value: from 0 hp, 33 % still adds
    // 33.
    c.increaseHpRate(33);
    EXPECT_EQ(c.hp, 33);
    c.increaseSp(80);
    EXPECT_EQ(c.sp, 50);
    c.decreaseSp(51);
    EXPECT_EQ(c.sp, 0);
    c.increaseSpRate(10);
    EXPECT_EQ(c.sp, 5);
    c.setHp(-5);
    EXPECT_EQ(c.hp, 0);
    c.setSp(999);
    EXPECT_EQ(c.sp, 50);
}

TEST_F(HealthTest, ResetComboKeepsTheAttackComboOnlyDuringACombo) {
    for (State s : {State::ATK_COMBO, State::ATK_COMBO_FINAL, State::ATK}) {
        Character& c = Fighter();
        c.chState(s, true);
        c.increaseHitCombo();
        c.increaseHitCombo();
        EXPECT_EQ(c.getHitCombo(), 2);
        c.attackCombo = 3;
        c.resetCombo();
        EXPECT_EQ(c.getHitCombo(), 0);
        // The hit counter is cleared in all three states, but the position in the attack chain
        // survives in the two combo states. A plain ATK loses it.
        EXPECT_EQ(c.attackCombo, s == State::ATK ? 0 : 3);
    }
}

// --- Buffs ---

struct BuffTest : HealthTest {
    // The table is indexed by BuffId, and the type stored in the entry decides what a buff does.
    // That is why an id called Heal can act as a barrier here.
    BuffTest() {
        auto table = std::make_unique<BuffSettings>();
        table->buff.resize(3);
        // Inside this constructor the name hides the fixture's level member.
        auto level = [](float duration, ValueUnit unit, int value) {
            BuffSettings::BuffLevel l;
            l.bonusDuration = duration;
            l.bonusType = unit;
            l.bonusValue = value;
            // The status list gets its full size here because the bonus entries below are written
            // by index.
            l.bonusStatus.resize(Character::kStatusCount);
            return l;
        };
        // Regeneration: a heal of 20 (level 0) or 10 percent (level 1).
        table->buff[0].type = BuffEffect::Heal;
        table->buff[0].level = {level(0, ValueUnit::Unit, 20), level(0, ValueUnit::Percent, 10)};
        // Heal (used as a barrier here): 2 s, or 0.2 s which counts as 1 s.
        table->buff[1].type = BuffEffect::Barrier;
        table->buff[1].level = {level(2, ValueUnit::Unit, 0), level(0.2f, ValueUnit::Unit, 0)};
        // EnegryBarrier (used as a status bonus here): MaxHp + 100 and MaxSp + 20 percent for 2 s.
        table->buff[2].type = BuffEffect::BonusStatus;
        table->buff[2].level = {level(2, ValueUnit::Unit, 0)};
        table->buff[2].level[0].bonusStatus[kMaxHp] = {ValueUnit::Unit, 100};
        table->buff[2].level[0].bonusStatus[kMaxSp] = {ValueUnit::Percent, 20};
        BuffSettings::Override(std::move(table));
    }
    // The table is global, so it is dropped before another test can read these made-up levels.
    ~BuffTest() override { BuffSettings::Unload(); }

    static constexpr BuffId kHeal = BuffId::Regeneration;
    static constexpr BuffId kBarrier = BuffId::Heal;
    static constexpr BuffId kBonus = BuffId::EnegryBarrier;

    // Adding a half before the cast rounds to the nearest step: 1.5 s is 75 steps, even if the
    // float division lands slightly under 75.
    void Wait(float seconds) { engine.RunFixedSteps(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(BuffTest, HealAddsAValueOrAPercentAtOnceAndKeepsNoEntry) {
    Character& c = Fighter(500);
    c.setHp(100);
    c.ActivateBuff(kHeal, 0);
    EXPECT_EQ(c.hp, 120);
    // Ten percent of the maximum of 500 is 50, so 120 becomes 170. Ten percent of the current
    // health would give only 132.
    c.ActivateBuff(kHeal, 1);
    EXPECT_EQ(c.hp, 170);
    EXPECT_TRUE(c.buffs.empty());
}

TEST_F(BuffTest, DeadOrLockedFighterTakesNoBuff) {
    Character& c = Fighter(500);
    c.setHp(100);
    c.Lock();
    // One instant and one timed buff are tried, since the lock has to stop both kinds.
    c.ActivateBuff(kHeal, 0);
    c.ActivateBuff(kBarrier, 0);
    EXPECT_EQ(c.hp, 100);
    EXPECT_TRUE(c.buffs.empty());
    c.Unlock();
    c.Die(1, false);
    c.ActivateBuff(kHeal, 0);
    // The value is still 100 because Die does not empty hp, so a heal that got through would show.
    EXPECT_EQ(c.hp, 100);
}

TEST_F(BuffTest, BuffOutsideTheTableIsRefusedAndLoggedOnce) {
    engine::LogCapture log;
    Character& c = Fighter(500);
    c.setHp(100);
    c.ActivateBuff(static_cast<BuffId>(40), 0);
    c.ActivateBuff(static_cast<BuffId>(40), 0);
    // The id is valid but has only levels 0 and 1. This is a different report from the unknown id,
    // so each message is counted separately.
    c.ActivateBuff(kHeal, 7);
    EXPECT_EQ(c.hp, 100);
    EXPECT_TRUE(c.buffs.empty());
    EXPECT_EQ(log.Count("buff 40 is not in the buff table"), 1u);
    EXPECT_EQ(log.Count("has no level 7"), 1u);
}

TEST_F(BuffTest, MaxHpBonusRaisesTheMaximumAndItsEndCapsHealth) {
    Character& c = Fighter(500, 100);
    c.setHpRate(100);
    c.setSp(100);
    c.ActivateBuff(kBonus, 0);
    ASSERT_EQ(c.buffs.size(), 1u);
    EXPECT_EQ(c.maxHp, 600);
    EXPECT_EQ(c.hp, 500) << "a change of maxHp leaves hp as it was";
    EXPECT_EQ(c.maxSp, 120) << "the bonus recomputes maxSp as well";
    // Both values are filled to the raised maxima, 600 and 120, so that the end of the 2 s bonus
    // has something to cut back to 500 and 100.
    c.increaseHp(1000);
    c.increaseSp(1000);
    Wait(2.1f);
    EXPECT_TRUE(c.buffs.empty());
    EXPECT_EQ(c.maxHp, 500);
    EXPECT_EQ(c.hp, 500) << "hp never stays above maxHp";
    EXPECT_EQ(c.maxSp, 100);
    EXPECT_EQ(c.sp, 100);
    EXPECT_EQ(c.buffStatus, std::vector<int>(Character::kStatusCount, 0));
}

TEST_F(BuffTest, ActivatingARunningBuffAgainRestartsItsDurationWithOneEntry) {
    Character& c = Fighter();
    c.ActivateBuff(kBarrier, 0);
    EXPECT_TRUE(c.isBarrier);
    Wait(1.5f);
    // The restart at 1.5 s moves the end from 2 s to 3.5 s. The checks at 3 s and 3.6 s lie on
    // either side of it; a timer left from the first activation would have removed the barrier at
    // 2 s.
    c.ActivateBuff(kBarrier, 0);
    EXPECT_EQ(c.buffs.size(), 1u);
    Wait(1.5f);
    EXPECT_TRUE(c.isBarrier) << "3 s after the first, 1.5 s after the second";
    EXPECT_EQ(c.buffs.size(), 1u);
    Wait(0.6f);
    EXPECT_FALSE(c.isBarrier);
    EXPECT_TRUE(c.buffs.empty());
}

TEST_F(BuffTest, ABuffLastsAtLeastOneSecond) {
    Character& c = Fighter();
    c.ActivateBuff(kBarrier, 1);
    Wait(0.9f);
    EXPECT_TRUE(c.isBarrier);
    Wait(0.2f);
    EXPECT_FALSE(c.isBarrier);
}

TEST_F(BuffTest, StopBuffIgnoresIndicesOutsideTheListAndStopAllEndsEveryBuff) {
    Character& c = Fighter(500);
    c.ActivateBuff(kBarrier, 0);
    c.ActivateBuff(kBonus, 0);
    // With two buffs the valid indices are 0 and 1, so 2 is the first one past the end. -1 is what
    // getBuffIndex returns for a buff that is not running, so its result can go straight into
    // StopBuff.
    c.StopBuff(-1);
    c.StopBuff(2);
    EXPECT_EQ(c.buffs.size(), 2u);
    EXPECT_EQ(c.getBuffIndex(kBonus), 1);
    EXPECT_EQ(c.getBuffIndex(kHeal), -1);
    c.StopBuff(c.getBuffIndex(kBarrier));
    EXPECT_FALSE(c.isBarrier);
    EXPECT_EQ(c.maxHp, 600) << "the other buff runs on";
    c.StopAllBuff();
    EXPECT_TRUE(c.buffs.empty());
    EXPECT_EQ(c.maxHp, 500);
}

TEST_F(HealthTest, BuffValuesAddPercentsOfBaseAndEquipmentRoundedUp) {
    Character& c = Fighter();
    c.baseStatus[kAttack] = 101;
    c.equipmentStatus[kAttack] = 0;
    c.baseStatus[kDefense] = 50;
    std::vector<BonusStatus> bonus(Character::kStatusCount);
    bonus[kAttack] = {ValueUnit::Percent, 10};
    bonus[kDefense] = {ValueUnit::Unit, 7};
    c.increaseBuffStatus(bonus);
    EXPECT_EQ(c.buffStatus[kAttack], 11) << "10 % of 101, rounded up";
    EXPECT_EQ(c.buffStatus[kDefense], 7);
    // The amount added earlier is not remembered. With the base now 200, the decrease takes off 20
    // from 11 and leaves -9, so a base that changes between the two calls leaves a remainder.
    // setBuffStatus replaces the values instead of adding to them.
    c.baseStatus[kAttack] = 200;
    c.decreaseBuffStatus(bonus);
    EXPECT_EQ(c.buffStatus[kAttack], -9) << "computed anew at the moment of the call";
    c.setBuffStatus(bonus);
    EXPECT_EQ(c.buffStatus[kAttack], 20);
    EXPECT_EQ(c.buffStatus[kDefense], 7);
}

// --- Knock-back and stun ---

TEST_F(HealthTest, KnockBackPushesAwayFromTheFacingThenBlocksMovement) {
    AddFloor();
    Character& c = Fighter();
    c.flip(1);
    // A direction of 0 means away from the facing, so a fighter facing right is pushed to the
    // left.
    c.StartRoutine(c.KnockedBack(500, 0));
    EXPECT_TRUE(c.isKnockedBack);
    EXPECT_EQ(c.speedVX, -1000);
    c.StartRoutine(c.KnockedBack(500, 1));  // one at a time
    EXPECT_EQ(c.speedVX, -1000);
    float endedAt = 0;
    // The bound of 100 steps keeps the test from hanging if the knock-back does not end.
    for (int step = 0; step < 100 && c.isKnockedBack; ++step) {
        engine.RunFixedSteps(1);
        endedAt = c.aliveTime;
    }
    EXPECT_FALSE(c.isKnockedBack);
    // At 1000 units per second a step covers 20 units, so the tolerance of 25 allows for an end
    // about one step short of the full range.
    EXPECT_LE(c.transform().position().x, -500 + 25);
    EXPECT_NEAR(c.moveDelayTime, endedAt + 0.5f, 0.03f);
}

TEST_F(HealthTest, KnockBackWithoutRangeDoesNothingAndAWallEndsItInTime) {
    Character& c = Fighter();
    c.StartRoutine(c.KnockedBack(0, 1));
    EXPECT_FALSE(c.isKnockedBack);
    auto& wall = engine.scene().CreateObject("Wall");
    wall.SetLayer("Ground");
    auto& box = wall.AddComponent<engine::BoxCollider>();
    // The wall's near face is at x 50 and the fighter's box reaches x 30, so the 800 units can't
    // be covered. Only the time limit can end this push: 1.5 s is 75 steps, and one more is run.
    box.size = {20, 4000};
    wall.transform().SetPosition({60, 0, 0});
    c.StartRoutine(c.KnockedBack(800, 1));
    engine.RunFixedSteps(76);
    EXPECT_FALSE(c.isKnockedBack) << "1.5 s at most";
}

TEST_F(HealthTest, StunEndsEveryActivityAndTheSkillsRoutines) {
    Character& c = Fighter();
    c.SwitchControlMode(Character::ControlSource::Manual);
    c.Action(ActionType::Charge);
    c.isForward = c.isDash = true;
    c.isProcessed = true;
    c.attackCombo = 2;
    int moved = 0;
    // The coroutine reads its captures through the lambda object, so the lambda is kept in a named
    // local that outlives the steps run below. A temporary lambda would leave the captures
    // dangling.
    auto dash = [&]() -> engine::Routine {
        for (;;) {
            ++moved;
            co_await engine::WaitFixedStep();
        }
    };
    // The loop has no end of its own; being listed in skillRoutines is what lets Stun find and
    // stop it.
    c.skillRoutines.push_back(c.StartRoutine(dash()));
    engine.RunFixedSteps(1);
    const int before = moved;
    c.StartRoutine(c.Stun(0.5f));
    EXPECT_TRUE(c.isStun);
    EXPECT_FALSE(c.isCharge || c.isForward || c.isDash || c.isProcessed);
    EXPECT_EQ(c.attackCombo, 0);
    EXPECT_EQ(c.state, State::IDLE);
    engine.RunFixedSteps(3);
    EXPECT_EQ(moved, before) << "the skill's routine no longer moves the fighter";
    c.Action(ActionType::Charge);
    EXPECT_FALSE(c.isCharge) << "no action while stunned";
    // With the three steps above this makes 28, or 0.56 s, just past the stun of 0.5 s.
    engine.RunFixedSteps(25);
    EXPECT_FALSE(c.isStun);
}

TEST_F(HealthTest, StunIsIgnoredWhenTransformingDeadAlreadyStunnedOrWithoutDuration) {
    Character& c = Fighter();
    c.isTransform = true;
    c.StartRoutine(c.Stun(1));
    EXPECT_FALSE(c.isStun);
    // The flag is taken back so that the next refusal can only come from the zero duration.
    c.isTransform = false;
    c.StartRoutine(c.Stun(0));
    EXPECT_FALSE(c.isStun);
    c.StartRoutine(c.Stun(0.1f));
    c.StartRoutine(c.Stun(5));  // the second is ignored: the first still ends it
    // Six steps are 0.12 s: enough for the first stun of 0.1 s, far too few for one of 5 s.
    engine.RunFixedSteps(6);
    EXPECT_FALSE(c.isStun);
    c.Die(1, false);
    c.StartRoutine(c.Stun(1));
    EXPECT_FALSE(c.isStun);
}

// --- Summons ---

TEST_F(HealthTest, SummonTakesItsStatusFromTheSummonerOrItsOwnBase) {
    struct Case {
        bool refer;
        int maxhp;
        int expectedMaxHp;
    };
    Character& summoner = Fighter(1000);
    summoner.baseStatus[kAttack] = 40;
    // With refer set, the given maximum is added to the summoner's: 1000 + 200 = 1200. Without it,
    // a given 200 replaces the summon's own 300, and a given 0 keeps the 300.
    for (const Case& k : {Case{true, 200, 1200}, Case{false, 200, 200}, Case{false, 0, 300}}) {
        Character& s = Fighter(300);
        s.baseStatus[kAttack] = 5;
        s.SetSummon(&summoner, Character::Side::Enemy, 1, k.refer, 0, k.maxhp, 3, 4);
        EXPECT_EQ(s.characterMode, Character::CharacterKind::Summon);
        EXPECT_EQ(s.controlMode, Character::ControlSource::AI);
        EXPECT_TRUE(s.gameObject().CompareTag("Enemy"));
        EXPECT_EQ(s.summonStatus[kMaxHp], k.expectedMaxHp) << "refer " << k.refer << " maxhp " << k.maxhp;
        // The attack bonus of 3 is added in both modes; refer only chooses whose base it is added
        // to, giving 43 or 8.
        EXPECT_EQ(s.summonStatus[kAttack], (k.refer ? 40 : 5) + 3);
        EXPECT_EQ(s.summonStatus[kDefense], 4);
        EXPECT_EQ(s.maxHp, k.expectedMaxHp);
        EXPECT_EQ(s.hp, k.expectedMaxHp);
        EXPECT_EQ(s.sp, 0);
    }
}

TEST_F(HealthTest, TimedSummonWarpsAwayWithoutShakingOrReporting) {
    Character& summoner = Fighter();
    Character& s = Fighter();
    s.SetSummon(&summoner, Character::Side::Alliance, 1, false, 0.5f, 0, 0, 0);
    // The lifetime of 0.5 s is 25 steps, so the summon must be there after 20 and gone after 26.
    engine.RunFixedSteps(20);
    EXPECT_TRUE(s.isAlive());
    engine.RunFixedSteps(6);
    EXPECT_FALSE(s.isAlive());
    EXPECT_EQ(s.state, State::WARP);
    EXPECT_EQ(level.allyDeaths + level.enemyDeaths, 0);
}

TEST_F(HealthTest, SummonerDeathEndsItsSummons) {
    Character& summoner = Fighter();
    Character& s = Fighter();
    s.SetSummon(&summoner, Character::Side::Alliance, 1, false, 0, 0, 0, 0);
    // The list of summons that Die ends is filled by hand here, so the test does not depend on a
    // skill to create them.
    summoner.summoned.emplace_back(&s);
    summoner.Die(1, false);
    EXPECT_FALSE(s.isAlive());
    EXPECT_EQ(s.state, State::WARP);
    EXPECT_TRUE(summoner.summoned.empty());
}

// --- Death and rebirth ---

TEST_F(HealthTest, DeathFlingsByTheHitOrAwayFromTheFacingAndReportsBySide) {
    struct Case {
        Character::Side side;
        float n, facing, expectedVx;
    };
    // With n at 0 the fling goes against the facing, so facing 1 gives -1000 and facing -1 gives
    // 1000. In the last case n is 1 and wins over the facing, which alone would give -1000.
    for (const Case& k :
         {Case{Character::Side::Enemy, 0, 1, -1000}, Case{Character::Side::Enemy, 0, -1, 1000},
          Case{Character::Side::Alliance, 1, 1, 1000}}) {
        // One stub level serves all cases, so its counters start again for each.
        level.enemyDeaths = level.allyDeaths = 0;
        Character& c = Fighter();
        c.characterTag = k.side;
        c.flip(k.facing);
        c.isGuard = c.isCharge = true;
        c.Die(k.n, false);
        EXPECT_FALSE(c.isAlive());
        EXPECT_TRUE(c.isLock);
        EXPECT_FALSE(c.isGuard || c.isCharge);
        EXPECT_EQ(c.state, State::DIE);
        EXPECT_FLOAT_EQ(c.GetComponent<engine::Rigidbody>()->velocity().x, k.expectedVx);
        EXPECT_EQ(level.enemyDeaths, k.side == Character::Side::Enemy ? 1 : 0);
        EXPECT_EQ(level.allyDeaths, k.side == Character::Side::Alliance ? 1 : 0);
        c.Die(1, false);  // once dead, again does nothing
        EXPECT_EQ(level.enemyDeaths + level.allyDeaths, 1);
    }
}

TEST_F(HealthTest, DeathOfThePlayersHeroReportsOnlyItsOwnDeath) {
    Character& c = Fighter();
    c.characterMode = Character::CharacterKind::Player;
    // The hero is also on the Alliance side, so the check for the player's kind has to come before
    // the choice by side, or the death would count as an ally's.
    c.characterTag = Character::Side::Alliance;
    c.Die(0, false);
    EXPECT_EQ(level.playerDeaths, 1);
    EXPECT_EQ(level.allyDeaths, 0);
}

TEST_F(HealthTest, RebornBringsTheDeadHeroBackAfterOneSecondInItsBaseForm) {
    Character& c = Fighter(200);
    c.characterMode = Character::CharacterKind::Player;
    c.Reborn();
    EXPECT_FALSE(c.IsInvoking("EnableCharacter")) << "a living hero is not reborn";
    // A second form has to exist before mode can point at it. Dying in form 1 lets the test see
    // Reborn return to form 0 at once, ahead of the delayed revival.
    c.setting.emplace_back();
    c.mode = 1;
    c.Die(1, false);
    c.Reborn();
    EXPECT_EQ(c.mode, 0);
    // 45 steps are 0.9 s and the ten after them reach 1.1 s, so the two checks enclose the delay
    // of one second.
    engine.RunFixedSteps(45);
    EXPECT_FALSE(c.isAlive());
    engine.RunFixedSteps(10);
    EXPECT_TRUE(c.isAlive());
    EXPECT_EQ(c.hp, 200);
    EXPECT_EQ(c.sp, 0);
    EXPECT_TRUE(c.isLock) << "the level unlocks the hero";
}

}  // namespace
}  // namespace game::testing
