// The fighter's state machine, action gates and dispatch, the manual step and the physics step.
#include <gtest/gtest.h>

#include <set>

#include "character_fixture.h"

namespace game::testing {
namespace {

using State = Character::State;

// Googletest builds a new fixture for each test, so every test starts with its own freshly added
// fighter and no state carries over. Animator() dereferences the fighter's animator pointer, so it
// is only for a fighter that was given one.
struct CharacterStateTest : FighterWorld {
    Character& fighter = AddFighter();
    engine::SpriteAnimator& Animator() { return *fighter.animator; }
};

TEST_F(CharacterStateTest, EnablingPlaysIdleWithoutWaiting) {
    EXPECT_TRUE(fighter.isAlive());
    EXPECT_EQ(fighter.state, State::IDLE);
    EXPECT_FALSE(fighter.animationWait);
    // The first decision time is set on enabling, before any step has run. It is what holds back
    // isReadyAction() while aliveTime is still small.
    EXPECT_EQ(fighter.nextActionTime, 0.1f);
}

TEST_F(CharacterStateTest, ChangingToTheCurrentStateDoesNotRestartTheClip) {
    fighter.chState(State::MOVE);
    // Advancing 0.15 s puts the clip in its second frame, index 1. A restart would put it back to
    // index 0, so a nonzero frame is needed for the checks in the loop to tell "left alone" from
    // "played again".
    Animator().Advance(0.15f);
    ASSERT_EQ(Animator().CurrentFrame(), 1);
    for (bool forced : {false, true}) {
        fighter.chState(State::MOVE, forced);
        EXPECT_EQ(Animator().CurrentClip(), "move");
        EXPECT_EQ(Animator().CurrentFrame(), 1) << "forced " << forced;
    }
}

// A waiting state is left in two ways: its clip completes, or the change is forced. This covers
// the first. The refused change must leave both the state and the clip untouched, and completion
// alone clears the flag, with no chState call in between.
TEST_F(CharacterStateTest, WaitingClipRefusesUnforcedChangesUntilItCompletes) {
    fighter.chState(State::BLOCK);
    EXPECT_TRUE(fighter.animationWait);
    fighter.chState(State::MOVE);
    EXPECT_EQ(fighter.state, State::BLOCK);
    EXPECT_EQ(Animator().CurrentClip(), "block");
    Animator().Advance(0.25f);  // two frames at 10 fps: the clip completes
    EXPECT_FALSE(fighter.animationWait);
    fighter.chState(State::MOVE);
    EXPECT_EQ(fighter.state, State::MOVE);
}

TEST_F(CharacterStateTest, ForcedChangeInterruptsAWaitingClip) {
    // SKILL1 has to be a waiting state here, or the unforced path would also let DAMAGE through
    // and the forced flag would prove nothing.
    fighter.chState(State::SKILL1);
    fighter.chState(State::DAMAGE, true);
    EXPECT_EQ(fighter.state, State::DAMAGE);
    EXPECT_EQ(Animator().CurrentClip(), "damage");
    EXPECT_TRUE(fighter.animationWait);  // the new state waits too
}

TEST_F(CharacterStateTest, ValueOutsideTheTableKeepsTheStateAndItsClip) {
    // A forced call clears the wait before the value is looked up; an unforced one is refused by it.
    for (bool forced : {false, true}) {
        // Entering FIRE sets the wait, and the assertion after it guards the premise: without a
        // wait the unforced pass would not be refused for the reason under test.
        fighter.chState(State::FIRE, true);
        ASSERT_TRUE(fighter.animationWait);
        fighter.chState(static_cast<State>(24), forced);
        EXPECT_EQ(fighter.state, State::FIRE) << "forced " << forced;
        EXPECT_EQ(Animator().CurrentClip(), "fire") << "forced " << forced;
        // Unforced, the call returns with the wait still true. Forced, the wait is already gone
        // when the lookup fails, so the fighter stays in FIRE but the next unforced change is
        // accepted.
        EXPECT_EQ(fighter.animationWait, !forced) << "forced " << forced;
        // Leaves FIRE so that the next pass enters it as a real change. Asking for the current
        // state again does not restart its clip.
        fighter.chState(State::IDLE, true);
    }
}

TEST_F(CharacterStateTest, StatesPlayTheirClipsAndWaitFlags) {
    struct Case {
        State state;
        const char* clip;
        bool waits;
    };
    // TRANSFORM_BACK is the row whose clip does not carry the state's name: it plays "idle" and
    // does not wait.
    for (const Case& c : {Case{State::FALL, "fall", false}, Case{State::GUARD, "guard", false},
                          Case{State::DASH, "dash", false}, Case{State::WARP, "warp", true},
                          Case{State::ATK_COMBO_FINAL, "atk_combo_final", true},
                          Case{State::TRANSFORM_BACK, "idle", false}, Case{State::DIE, "die", true}}) {
        // Forced because some rows wait: after WARP, an unforced change to ATK_COMBO_FINAL would
        // be refused.
        fighter.chState(c.state, true);
        EXPECT_EQ(Animator().CurrentClip(), c.clip);
        EXPECT_EQ(fighter.animationWait, c.waits) << c.clip;
    }
}

TEST_F(CharacterStateTest, MoveBackClipOnlyForAnAiWalkingBackward) {
    struct Case {
        Character::ControlSource control;
        bool backward;
        const char* clip;
    };
    // Both conditions must hold for "move_back"; each of the other rows takes away one of them.
    for (const Case& c : {Case{Character::ControlSource::AI, true, "move_back"},
                          Case{Character::ControlSource::Manual, true, "move"},
                          Case{Character::ControlSource::AI, false, "move"}}) {
        // MOVE must be entered anew for the clip to be chosen again, so each case first goes back
        // to IDLE. The control source and direction are set before the change because the clip is
        // picked during it.
        fighter.chState(State::IDLE, true);
        fighter.controlMode = c.control;
        fighter.isBackward = c.backward;
        fighter.chState(State::MOVE);
        EXPECT_EQ(Animator().CurrentClip(), c.clip);
    }
}

TEST_F(CharacterStateTest, AttackDrawsOneOfSevenClipsOnEachEntry) {
    std::set<std::string> seen;
    // With an even draw, a given clip is missed in all 200 entries with probability (6/7)^200,
    // about 4e-14, so the check on the full set is stable in practice.
    for (int i = 0; i < 200; ++i) {
        fighter.chState(State::IDLE, true);
        fighter.chState(State::ATK, true);
        seen.insert(Animator().CurrentClip());
    }
    // Comparing whole sets catches both a clip that is never drawn and one that does not belong.
    EXPECT_EQ(seen, (std::set<std::string>{"atk1", "atk2", "atk3", "atk4", "atk5", "atk6", "atk7"}));
}

// The reset drops the per-clip event callback but must keep the completion callback registered.
TEST_F(CharacterStateTest, AnimationResetClearsTheWaitAndTheEventCallback) {
    fighter.chState(State::JUMP);
    Animator().SetClipEventCallback([](engine::SpriteAnimator&, const std::string&, int) {});
    fighter.animationReset();
    EXPECT_FALSE(fighter.animationWait);
    EXPECT_FALSE(Animator().HasClipEventCallback());
    EXPECT_TRUE(Animator().HasClipCompletedCallback());
}

TEST_F(CharacterStateTest, ActionGateRefusesEveryBlockingCondition) {
    // Moves the clock past actionDelayTime, which is still 0, so the gate starts open and each
    // refusal below comes from the one condition its row applies.
    fighter.aliveTime = 0.5f;
    ASSERT_TRUE(fighter.ActionAllowed());
    struct Case {
        const char* name;
        void (*apply)(Character&);
        bool stopAllowed;
    };
    const Case cases[] = {
        {"dead", [](Character& c) { c.isAlive_ = false; }, false},
        {"locked", [](Character& c) { c.Lock(); }, false},
        {"processing", [](Character& c) { c.isProcessed = true; }, false},
        {"stunned", [](Character& c) { c.isStun = true; }, true},
        {"waiting clip", [](Character& c) { c.animationWait = true; }, true},
        {"action delay running", [](Character& c) { c.actionDelayTime = 0.5f; }, true},
    };
    // Stopping is more lenient than acting: a stun, a waiting clip or a running delay blocks new
    // actions but still lets the current one be stopped. Death, a lock and processing block both.
    // The delay row sets 0.5 against an aliveTime of 0.5, so equality still counts as running.
    for (const Case& c : cases) {
        // A new fighter per row keeps conditions from piling up.
        Character& probe = AddFighter();
        probe.aliveTime = 0.5f;
        c.apply(probe);
        EXPECT_FALSE(probe.ActionAllowed()) << c.name;
        EXPECT_EQ(probe.StopActionAllowed(), c.stopAllowed) << c.name;
    }
}

TEST_F(CharacterStateTest, ManualFighterMayActRightAfterItsFirstStep) {
    EXPECT_FALSE(fighter.ActionAllowed());  // aliveTime 0 is not after actionDelayTime 0
    fighter.controlMode = Character::ControlSource::Manual;
    // One fixed step is 0.02 s, so aliveTime passes the delay of 0 but stays below the
    // nextActionTime of 0.1.
    engine.RunFixedSteps(1);
    EXPECT_TRUE(fighter.ActionAllowed());
    EXPECT_FALSE(fighter.isReadyAction());  // the AI still waits for nextActionTime
}

TEST_F(CharacterStateTest, EachActionValueRunsTheOperationOfItsName) {
    using Op = Character::Operation;
    const std::pair<ActionType, Op> actions[] = {
        {ActionType::Idle, &Character::Idle},
        {ActionType::Charge, &Character::Charge},
        {ActionType::Guard, &Character::Guard},
        {ActionType::Forward, &Character::Forward},
        {ActionType::Backward, &Character::Backward},
        {ActionType::Dash, &Character::Dash},
        {ActionType::Escape, &Character::Escape},
        {ActionType::Blink, &Character::Blink},
        {ActionType::Teleported, &Character::Teleported},
        {ActionType::Jump, &Character::Jump},
        {ActionType::Attack, &Character::Attack},
        {ActionType::ContinuousAttack, &Character::ContinuousAttack},
        {ActionType::Fire, &Character::Fire},
        {ActionType::ContinuousFire, &Character::ContinuousFire},
        {ActionType::FireSpecial, &Character::FireSpecial},
        {ActionType::Skill1, &Character::Skill1},
        {ActionType::Skill2, &Character::Skill2},
        {ActionType::Skill3, &Character::Skill3},
        {ActionType::Ultimate, &Character::Ultimate},
        {ActionType::TransformMode, static_cast<Op>(&Character::TransformMode)},
    };
    // Ties the table to the enum: a new enumerator fails here until it gets a row.
    ASSERT_EQ(std::size(actions), engine::EnumCount<ActionType>());
    for (const auto& [value, op] : actions)
        EXPECT_TRUE(Character::ActionOperation(value) == op) << engine::EnumName(value);
    const std::pair<StopActionType, Op> stops[] = {
        {StopActionType::IdleStop, &Character::IdleStop},
        {StopActionType::ChargeStop, &Character::ChargeStop},
        {StopActionType::GuardStop, &Character::GuardStop},
        {StopActionType::ForwardStop, &Character::ForwardStop},
        {StopActionType::BackwardStop, &Character::BackwardStop},
        {StopActionType::DashStop, &Character::DashStop},
        {StopActionType::EscapeStop, &Character::EscapeStop},
        {StopActionType::ActionStop, &Character::ActionStop},
    };
    ASSERT_EQ(std::size(stops), engine::EnumCount<StopActionType>());
    for (const auto& [value, op] : stops)
        EXPECT_TRUE(Character::StopActionOperation(value) == op) << engine::EnumName(value);
    // The twenty actions end at 19, so 20 is the first value past them and must yield a null
    // operation, which callers have to check for before invoking it.
    EXPECT_TRUE(Character::ActionOperation(static_cast<ActionType>(20)) == nullptr);
}

TEST_F(CharacterStateTest, ManualStepPicksTheFirstActivityInPriorityOrder) {
    using Op = Character::Operation;
    struct Case {
        bool dash, forward, backward, charge, guard;
        Op expected;
    };
    // Each row clears the strongest flag of the row above while leaving the weaker ones set, so
    // the expected operations spell out the order: dash, forward, backward, charge, guard.
    const Case cases[] = {
        {true, true, true, true, true, &Character::Dash},
        {false, true, true, true, true, &Character::Forward},
        {false, false, true, true, true, &Character::Backward},
        {false, false, false, true, true, &Character::Charge},
        {false, false, false, false, true, &Character::Guard},
        {false, false, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        fighter.isDash = c.dash, fighter.isForward = c.forward, fighter.isBackward = c.backward;
        fighter.isCharge = c.charge, fighter.isGuard = c.guard;
        EXPECT_TRUE(fighter.SelectManualStep() == c.expected);
    }
}

// UpdateManual is called directly, without a physics step, so the isGrounded value set here is the
// one it sees.
TEST_F(CharacterStateTest, ManualStepWithNothingAskedStandsOrFalls) {
    fighter.controlMode = Character::ControlSource::Manual;
    fighter.chState(State::MOVE);
    fighter.isGrounded = false;
    fighter.speedVX = 80;
    fighter.UpdateManual();
    EXPECT_EQ(fighter.speedVX, 0);
    EXPECT_EQ(fighter.state, State::FALL);
    fighter.isGrounded = true;
    fighter.UpdateManual();
    EXPECT_EQ(fighter.state, State::IDLE);
    fighter.chState(State::MOVE);
    // Grounded with nothing asked would give IDLE, as just shown, so staying in MOVE proves the
    // step left the state alone. The flags are raised one at a time through pointers and lowered
    // again before the next.
    for (bool* busy : {&fighter.isDamage, &fighter.isProcessed, &fighter.isKnockedBack}) {
        *busy = true;
        fighter.UpdateManual();
        EXPECT_EQ(fighter.state, State::MOVE);
        *busy = false;
    }
}

TEST_F(FighterWorld, FighterMissingItsPartsStepsWithoutCrashing) {
    auto& bare = engine.scene().CreateObject("Bare");
    Character& c = bare.AddComponent<Character>();  // no forms, animator, body or probe points
    c.controlMode = Character::ControlSource::Manual;
    c.speedVX = 10;
    engine.RunFixedSteps(3);
    EXPECT_TRUE(c.isAlive());
    // Even without forms there is one settings entry.
    EXPECT_EQ(c.setting.size(), 1u);
    EXPECT_FALSE(c.isGrounded);
    c.chState(State::JUMP);
    // The wait comes with the state, not with a clip: it is set although there is no animator.
    EXPECT_TRUE(c.animationWait);
    c.flip(0);
    EXPECT_EQ(c.direction, 1);  // faced left by the side rule, turned around
}

// Starting in the air without gravity leaves the speed the fighter asks for as the thing that
// moves it.
struct CharacterStepTest : FighterWorld {
    Character& fighter = AddFighter(
        {0, 200, 0}, [](Character&) {}, 0);  // floats: no gravity
};

// speedVX is a request for a single step: it becomes the body's velocity and is then zeroed.
// Movement lasts only while something sets it again, and a step without a request stops the body.
TEST_F(CharacterStepTest, SpeedAskedForIsAppliedOnceAndClearedEveryStep) {
    fighter.speedVX = 120;
    engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(fighter.GetComponent<engine::Rigidbody>()->velocity().x, 120);
    EXPECT_EQ(fighter.speedVX, 0);
    engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(fighter.GetComponent<engine::Rigidbody>()->velocity().x, 0);
}

TEST_F(CharacterStepTest, OnlyALivingFighterStepsAndCountsItsClock) {
    engine.RunFixedSteps(5);
    // Five steps of 0.02 s make 0.1 s; the tolerance absorbs rounding from the repeated float
    // additions.
    EXPECT_NEAR(fighter.aliveTime, 0.1f, 1e-5);
    fighter.isAlive_ = false;
    fighter.speedVX = 50;
    engine.RunFixedSteps(3);
    EXPECT_NEAR(fighter.aliveTime, 0.1f, 1e-5);
    // The step that would consume and clear the speed no longer runs, so the request stays at 50,
    // and the clock stays at 0.1 instead of reaching 0.16.
    EXPECT_EQ(fighter.speedVX, 50);
}

}  // namespace
}  // namespace game::testing
