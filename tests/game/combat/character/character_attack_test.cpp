// Melee blows, combos and bursts, and the ranged shots: which blow plays, which hit object spawns with
// which values, the SP charge of shots, and how bursts end (by their last clip, by a stop, or by a clip
// without an event frame).
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "strike_fixture.h"

namespace game::testing {
namespace {

using State = Character::State;

// Three hit templates differ only in name, so the name of a spawned copy tells which of the form's
// template fields was used. The long duration keeps the copies out for a whole test; one that
// ended midway would upset the counts the tests compare.
struct AttackTest : StrikeWorld {
    AttackTest() {
        AddHitTemplate("TestPlain", [](Fire& f) { f.duration = 100; });
        AddHitTemplate("TestCombo", [](Fire& f) { f.duration = 100; });
        AddHitTemplate("TestFinal", [](Fire& f) { f.duration = 100; });
    }

    // The three melee fields get one template each, but the ranged ones reuse two of them: a plain
    // shot spawns TestPlain like a plain blow, and a special shot spawns TestCombo. The ranged
    // tests count copies under those names.
    Character& AddAttacker(bool comboMode, int maxCombo) {
        return AddStriker({0, 0, 0}, Character::Side::Alliance, [&](Character& c) {
            Character::Setting& form = c.setting[0];
            form.attackComboMode = comboMode;
            form.attackMaxCombo = maxCombo;
            form.attackTemplate = {"TestPlain"};
            form.attackComboTemplate = {"TestCombo"};
            form.attackComboFinalTemplate = {"TestFinal"};
            form.fireTemplate = {"TestPlain"};
            form.fireSpecialTemplate = {"TestCombo"};
        });
    }

    // The template a spawn used: the one whose count of copies out went up.
    std::string LastSpawned(int before[3]) {
        // The order of the names must match the order of the counts in `before`, which is brought
        // up to date in place, so each call reports what changed since the previous call.
        const char* names[] = {"TestPlain", "TestCombo", "TestFinal"};
        std::string found;
        for (int i = 0; i < 3; ++i) {
            const int now = Pool::CountSpawned(engine::TemplateLibrary::Instance().Get(names[i]));
            if (now != before[i]) found = names[i];
            before[i] = now;
        }
        // Stays empty when no count moved, so a blow that spawned nothing fails the comparison
        // with a template name.
        return found;
    }
};

// Attack raises the count and picks the blow from it: the final blow when the count equals the
// maximum, the combo blow one step earlier, the plain blow otherwise. With a maximum of 3, counts
// 1, 2 and 3 give plain, combo and final, and the event of the final blow sets the count back to
// 0.
TEST_F(AttackTest, ComboSequenceFollowsTheComboModeAndItsLength) {
    struct Case {
        bool comboMode;
        int maxCombo;
        std::vector<State> states;  // five attacks, each inside the combo window
        std::vector<int> combos;    // attackCombo after each blow landed
    };
    // The edge rows follow the same rule. A maximum of 1 makes the first blow the final one each
    // time, so the count is back at 0 after each event. A maximum of 0 is never reached, so the
    // blows stay plain and the count goes on rising, just as with the combo mode off.
    const Case cases[] = {
        {true,
         3,
         {State::ATK, State::ATK_COMBO, State::ATK_COMBO_FINAL, State::ATK, State::ATK_COMBO},
         {1, 2, 0, 1, 2}},
        {true,
         4,
         {State::ATK, State::ATK, State::ATK_COMBO, State::ATK_COMBO_FINAL, State::ATK},
         {1, 2, 3, 0, 1}},
        {false, 3, {State::ATK, State::ATK, State::ATK, State::ATK, State::ATK}, {1, 2, 3, 4, 5}},
        {true, 1, std::vector<State>(5, State::ATK_COMBO_FINAL), {0, 0, 0, 0, 0}},
        {true, 0, std::vector<State>(5, State::ATK), {1, 2, 3, 4, 5}},
    };
    auto templateOf = [](State s) {
        return s == State::ATK_COMBO_FINAL ? "TestFinal" : s == State::ATK_COMBO ? "TestCombo" : "TestPlain";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.comboMode << " " << c.maxCombo);
        Character& fighter = AddAttacker(c.comboMode, c.maxCombo);
        int counts[3] = {0, 0, 0};
        // The result is dropped on purpose: copies spawned by earlier cases are still out, and
        // this call takes them into the baseline.
        LastSpawned(counts);
        fighter.aliveTime = 1;
        for (size_t i = 0; i < c.states.size(); ++i) {
            fighter.Attack();
            EXPECT_EQ(fighter.state, c.states[i]) << i;
            // The event is called by hand in place of the clip's event frame. The template and the
            // count are read only after it, because the event spawns the hit object and, for a
            // final blow, resets the count.
            fighter.AttackTriggered();
            EXPECT_EQ(LastSpawned(counts), templateOf(c.states[i])) << i;
            EXPECT_EQ(fighter.attackCombo, c.combos[i]) << i;
            fighter.AttackCompleted();
            fighter.aliveTime += 0.5f;  // past the attack delay, inside the one-second window
        }
    }
}

// Both limits are tested at their edges. The blow completed at time 1 sets the window to end at 2
// and the delay at 1.1; an attack exactly at the delay is still refused, and one just after 2
// starts again from step 1.
TEST_F(AttackTest, AttackWaitsForItsDelayAndRestartsTheComboAfterTheWindow) {
    Character& fighter = AddAttacker(true, 3);
    fighter.aliveTime = 1;
    fighter.Attack();
    fighter.AttackTriggered();
    fighter.AttackCompleted();  // combo window until 2, attack delay until 1.1
    EXPECT_FLOAT_EQ(fighter.attackComboTime, 2);
    // Starting from IDLE makes a refusal visible, since an accepted attack would change the state.
    fighter.chState(State::IDLE, true);
    fighter.aliveTime = fighter.attackDelayTime;
    fighter.Attack();
    EXPECT_EQ(fighter.state, State::IDLE);  // at the delay moment itself: nothing
    fighter.aliveTime = 2.0001f;            // an instant after the window
    fighter.Attack();
    // A combo that had carried on would show 2 here, and the state would be ATK_COMBO.
    EXPECT_EQ(fighter.attackCombo, 1);
    EXPECT_EQ(fighter.state, State::ATK);
}

// AttackTriggered is never called here, which shows that Attack alone raises the count and that
// only the event of the final blow clears it. With a maximum of 2 the count goes 1, 2, 3; since 3
// matches neither the combo step nor the final step, the third blow is plain.
TEST_F(AttackTest, AFinalBlowCutBeforeItsEventLeavesTheCountRisingToAPlainBlow) {
    Character& fighter = AddAttacker(true, 2);
    fighter.aliveTime = 1;
    fighter.Attack();  // step 1 is the combo blow: the final blow is step 2
    EXPECT_EQ(fighter.state, State::ATK_COMBO);
    fighter.AttackCompleted();
    fighter.aliveTime += 0.5f;
    fighter.Attack();
    EXPECT_EQ(fighter.state, State::ATK_COMBO_FINAL);
    fighter.AttackCompleted();  // cut off: no event, the count stays at the maximum
    fighter.aliveTime += 0.5f;
    fighter.Attack();
    EXPECT_EQ(fighter.attackCombo, 3);
    EXPECT_EQ(fighter.state, State::ATK);
}

// The turn needs both conditions: somebody behind and nobody in front. With people on both sides,
// or with nobody around, the fighter keeps its facing.
TEST_F(AttackTest, AFighterWithNobodyInFrontButSomebodyBehindTurnsBeforeTheBlow) {
    struct Case {
        bool front, back;
        float facing;
    };
    for (const Case& c : {Case{false, true, -1}, Case{true, true, 1}, Case{false, false, 1}}) {
        Character& fighter = AddAttacker(false, 0);
        // The known facing of 1 is set first, so -1 afterwards can only come from the turn made by
        // Attack. The two flags are written just before the call, with no engine step between that
        // could refresh them.
        fighter.flip(1);
        fighter.aliveTime = 1;
        fighter.isCharFront = c.front;
        fighter.isCharBack = c.back;
        fighter.Attack();
        EXPECT_EQ(fighter.direction, c.facing) << c.front << c.back;
    }
}

// Half of 15 is 7.5 and gives 8, half of 9 is 4.5 and gives 5, while 100 gives exactly 50, so
// rounding up adds nothing to a whole half. The fighter's super critical rate of 40 must not reach
// the burst's hit objects, which carry 0.
TEST_F(AttackTest, BurstBlowsAndShotsDealHalfTheAttackRoundedUp) {
    struct Case {
        int attack;
        int expected;
    };
    for (const Case& c : {Case{15, 8}, Case{9, 5}, Case{100, 50}}) {
        for (bool fire : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.attack << (fire ? " fire" : " attack"));
            Character& fighter = AddAttacker(false, 0);
            fighter.baseStatus[static_cast<size_t>(StatusType::Attack)] = c.attack;
            fighter.baseStatus[static_cast<size_t>(StatusType::SuperCriticalRate)] = 40;
            fighter.setting[0].continuousAttackHit = 1;
            fighter.setting[0].continuousFireHit = 1;
            fighter.aliveTime = 20;
            // Shots of earlier cases may still be live, so the wait is for the number to grow; the
            // last entry is then the one this burst spawned.
            const size_t before = LiveShots().size();
            fire ? fighter.ContinuousFire() : fighter.ContinuousAttack();
            ASSERT_TRUE(StepUntil([&] { return LiveShots().size() > before; }));
            const Fire* shot = LiveShots().back();
            EXPECT_EQ(shot->damage, c.expected);
            EXPECT_EQ(shot->hitValues.superCriticalRate, 0);
            EXPECT_EQ(shot->gameObject().tag(), "FireAlliance");
            EXPECT_EQ(shot->user.Get(), &fighter);
        }
    }
}

// The events are called without a preceding Attack or Fire, so each must read the status values by
// itself when it spawns. The melee blow passes on the super critical rate of 20; both kinds of
// shot replace it with 0 but keep the other critical values.
TEST_F(AttackTest, SingleBlowsCarryTheFullStatusValues) {
    Character& fighter = AddAttacker(false, 0);
    fighter.baseStatus[static_cast<size_t>(StatusType::CriticalDamage)] = 180;
    fighter.baseStatus[static_cast<size_t>(StatusType::CriticalRate)] = 30;
    fighter.baseStatus[static_cast<size_t>(StatusType::SuperCriticalRate)] = 20;
    struct Case {
        void (Character::*trigger)();
        int superCritical;
    };
    for (const Case& c : {Case{&Character::AttackTriggered, 20}, Case{&Character::FireTriggered, 0},
                          Case{&Character::FireSpecialTriggered, 0}}) {
        (fighter.*c.trigger)();
        // No stepping is needed before this read, because the event spawns its hit object within
        // the call.
        const Fire* shot = LiveShots().back();
        EXPECT_EQ(shot->damage, 100);
        EXPECT_EQ(shot->hitValues.criticalDamage, 180);
        EXPECT_EQ(shot->hitValues.criticalRate, 30);
        EXPECT_EQ(shot->hitValues.superCriticalRate, c.superCritical);
        EXPECT_EQ(shot->direction, fighter.direction);
    }
}

// The price is taken only if the form requires it and the fighter does not ignore SP. Exactly the
// price is enough: 10 leaves 0 and 25 leaves 15, while 9 is refused and stays 9.
TEST_F(AttackTest, FireChargesSpOnlyWhenTheFormAsksAndRefusesWithTooLittle) {
    struct Case {
        bool requireSp;
        int sp;
        bool ignoreSp;
        bool accepted;
        int spAfter;
    };
    const Case cases[] = {
        {true, 9, false, false, 9},  {true, 9, true, true, 9},   {true, 10, false, true, 0},
        {true, 25, false, true, 15}, {false, 0, false, true, 0}, {false, 9, false, true, 9},
    };
    for (bool burst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << burst << " " << c.requireSp << " " << c.sp << " " << c.ignoreSp);
            Character& fighter = AddAttacker(false, 0);
            fighter.setting[0].fireRequireSp = c.requireSp;
            // The price that does not apply is set to 99, more than any case holds. If a single
            // shot read the burst's price, or the reverse, the rows with 10 and 25 SP would be
            // refused.
            fighter.setting[0].fireRequireSpValue = burst ? 99 : 10;
            fighter.setting[0].continuousFireRequireSpValue = burst ? 10 : 99;
            fighter.sp = c.sp;
            fighter.ignoreSp = c.ignoreSp;
            fighter.aliveTime = 20;
            burst ? fighter.ContinuousFire() : fighter.Fire();
            EXPECT_EQ(fighter.state == State::FIRE, c.accepted);
            // Only an accepted burst marks the fighter as processed; a single shot enters the same
            // FIRE state without the mark.
            EXPECT_EQ(fighter.isProcessed, burst && c.accepted);
            EXPECT_EQ(fighter.sp, c.spAfter);
        }
    }
}

// The SP tells one charge from a charge per shot: 30 less one price of 10 leaves 20 both at the
// start and after the fourth shot, whereas four charges would need 40.
TEST_F(AttackTest, ContinuousFireShootsEachShotAfterTheHitDelayAndEndsWithTheLastClip) {
    Character& fighter = AddAttacker(false, 0);
    Character::Setting& form = fighter.setting[0];
    form.continuousFireHit = 4;
    form.continuousFireHitDelay = 0.1f;
    form.fireRequireSp = true;
    form.continuousFireRequireSpValue = 10;
    fighter.sp = 30;
    fighter.aliveTime = 20;
    fighter.ContinuousFire();
    EXPECT_EQ(fighter.sp, 20);  // charged once, at the start
    ASSERT_TRUE(StepUntil([&] { return !fighter.isProcessed; }));
    EXPECT_EQ(Pool::CountSpawned(engine::TemplateLibrary::Instance().Get("TestPlain")), 4);
    EXPECT_EQ(fighter.sp, 20);
    // The cool-down is counted from the end of the burst: aliveTime has moved on from 20 by the
    // time this is compared.
    EXPECT_FLOAT_EQ(fighter.continuousFireDelayTime, fighter.aliveTime + form.continuousFireDelay);
    EXPECT_FALSE(fighter.animationWait);
}

// The maximum is one of the possible counts, so all of 3, 4 and 5 must turn up. If the three are
// equally likely, 40 rounds miss one of them less than once in three million runs.
TEST_F(AttackTest, ContinuousAttackWithARandomCountPlaysThreeToFiveBlows) {
    std::set<int> seen;
    for (int round = 0; round < 40; ++round) {
        Character& fighter = AddAttacker(false, 0);
        fighter.setting[0].continuousAttackRandomHit = true;
        fighter.aliveTime = 20;
        // Copies from earlier rounds stay out, so a round's blows are the difference between two
        // counts.
        const int before = Pool::CountSpawned(engine::TemplateLibrary::Instance().Get("TestPlain"));
        fighter.ContinuousAttack();
        ASSERT_TRUE(StepUntil([&] { return !fighter.isProcessed; }));
        seen.insert(Pool::CountSpawned(engine::TemplateLibrary::Instance().Get("TestPlain")) - before);
        fighter.gameObject().SetActive(false);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

// The minimum wins even when it is the larger number: bounds of 6 and 3 play 6 blows, the same
// result AuthoredRangeInclusive gives for that pair.
TEST_F(AttackTest, ARandomBurstCountWithItsBoundsTheWrongWayRoundPlaysTheMinimum) {
    for (bool fire : {false, true}) {
        SCOPED_TRACE(fire ? "fire" : "attack");
        Character& fighter = AddAttacker(false, 0);
        Character::Setting& form = fighter.setting[0];
        form.continuousAttackRandomHit = form.continuousFireRandomHit = true;
        form.continuousAttackMinHit = form.continuousFireMinHit = 6;
        form.continuousAttackMaxHit = form.continuousFireMaxHit = 3;
        fighter.aliveTime = 20;
        const int before = Pool::CountSpawned(engine::TemplateLibrary::Instance().Get("TestPlain"));
        fire ? fighter.ContinuousFire() : fighter.ContinuousAttack();
        ASSERT_TRUE(StepUntil([&] { return !fighter.isProcessed; }));
        EXPECT_EQ(Pool::CountSpawned(engine::TemplateLibrary::Instance().Get("TestPlain")) - before, 6);
        fighter.gameObject().SetActive(false);
    }
}

// Each name is the delayed call that a burst has waiting between two blows. The stop must both
// clear the processed mark and cancel that call, or the burst would strike again from IDLE.
TEST_F(AttackTest, ActionStopEndsABurstWhileItIsProcessedAndCancelsItsNextBlow) {
    for (const char* pending : {"ContinuousAttackProcessed", "ContinuousFireProcessed"}) {
        SCOPED_TRACE(pending);
        Character& fighter = AddAttacker(false, 0);
        fighter.setting[0].continuousAttackHit = 5;
        fighter.setting[0].continuousFireHit = 5;
        // The gap between blows leaves a stretch of time in which the next call is waiting, which
        // is the moment the test has to catch.
        fighter.setting[0].continuousAttackHitDelay = 0.3f;
        fighter.setting[0].continuousFireHitDelay = 0.3f;
        fighter.aliveTime = 20;
        std::string_view(pending).starts_with("ContinuousAttack") ? fighter.ContinuousAttack()
                                                                  : fighter.ContinuousFire();
        ASSERT_TRUE(StepUntil([&] { return fighter.IsInvoking(pending); }));
        const size_t shots = LiveShots().size();
        fighter.Action(StopActionType::ActionStop);
        EXPECT_FALSE(fighter.isProcessed);
        EXPECT_FALSE(fighter.IsInvoking(pending));
        EXPECT_EQ(fighter.state, State::IDLE);
        engine.RunFixedSteps(50);
        EXPECT_EQ(LiveShots().size(), shots);  // no blow after the stop
    }
}

// Blows are spawned by event frames, so clips without them give no shots, and the end of the clip
// is what must release the fighter. Without that it would stay processed for good.
TEST_F(AttackTest, ABurstWhoseClipsHaveNoEventFrameEndsWhenTheClipEnds) {
    for (bool fire : {false, true}) {
        Character& fighter = AddAttacker(false, 0);
        fighter.animator->library = kTestLibrary;  // clips without event frames
        fighter.setting[0].animLib = kTestLibrary;
        fighter.aliveTime = 20;
        fire ? fighter.ContinuousFire() : fighter.ContinuousAttack();
        // Checked before the wait, because a burst that never began would meet the condition below
        // at once.
        ASSERT_TRUE(fighter.isProcessed);
        EXPECT_TRUE(StepUntil([&] { return !fighter.isProcessed; }, 30)) << fire;
        EXPECT_TRUE(LiveShots().empty());
    }
}

// Only a fighter that is both the Player kind and manually controlled fires the bullet and skips
// the cool-down. The same kind under AI behaves like a normal fighter: it uses the form's special
// template and has to wait.
TEST_F(AttackTest, SpecialFireOfTheManualHeroUsesTheBulletAndSkipsTheCoolDown) {
    AddHitTemplate("TestBullet", [](Fire& f) { f.duration = 100; });
    struct Case {
        Character::CharacterKind kind;
        Character::ControlSource control;
        const char* spawned;
        bool heldByCoolDown;
    };
    const Case cases[] = {
        {Character::CharacterKind::Player, Character::ControlSource::Manual, "TestBullet", false},
        {Character::CharacterKind::Player, Character::ControlSource::AI, "TestCombo", true},
        {Character::CharacterKind::Normal, Character::ControlSource::AI, "TestCombo", true},
    };
    for (const Case& c : cases) {
        Character& fighter = AddAttacker(false, 0);
        fighter.characterMode = c.kind;
        fighter.controlMode = c.control;
        fighter.setting[0].fireSpecialDelay = 5;
        fighter.aliveTime = 1;
        fighter.bulletTemplate = {"TestBullet"};
        const int before = Pool::CountSpawned(engine::TemplateLibrary::Instance().Get(c.spawned));
        fighter.FireSpecial();
        fighter.FireSpecialTriggered();
        fighter.FireSpecialCompleted();
        EXPECT_EQ(Pool::CountSpawned(engine::TemplateLibrary::Instance().Get(c.spawned)), before + 1)
            << c.spawned;
        // The bullet is cleared in all three cases, including those that spawned the form's
        // template instead.
        EXPECT_FALSE(fighter.bulletTemplate.IsSet());
        // Back to IDLE, so that FIRE below can come only from the second call. That call is 1
        // second into a delay of 5, so it is refused unless the cool-down is skipped.
        fighter.chState(State::IDLE, true);
        fighter.aliveTime += 1;  // well inside the 5-second cool-down
        fighter.FireSpecial();
        EXPECT_EQ(fighter.state == State::FIRE, !c.heldByCoolDown) << c.spawned;
    }
}

}  // namespace
}  // namespace game::testing
