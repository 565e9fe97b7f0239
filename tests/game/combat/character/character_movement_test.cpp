// The fighter's movement, targeting and AI: spirit per step of charge and guard, jumps, blink and
// teleport landings, the weighted choice, the auto-transformation test and the AI's decisions.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "character_fixture.h"
#include "engine/platform/random.h"
#include "playing_level.h"

namespace game::testing {
namespace {

using State = Character::State;
// Fighters are put into a playing level and driven either by direct calls, where one call is one
// step of an activity, or by running physics steps. The results are then read from their fields.
// Delays are points on a fighter's own clock, so the helpers start that clock at 1 and a delay of
// 0 is already over. Random draws are scripted in the order in which the code asks for them, and
// the number left shows whether a draw was made. Landing tests add stage bounds, and AI tests add
// a duel whose next decision is due.
constexpr size_t kAttackRange = static_cast<size_t>(StatusType::AttackRange);
constexpr size_t kMoveSpeed = static_cast<size_t>(StatusType::MoveSpeed);

struct MovementTest : FighterWorld {
    // Declared before the reference below, which is bound to the level inside it. Members are
    // initialised in the order of their declaration, so swapping the two would read an object that
    // does not exist yet.
    PlayingLevel playing{engine.scene()};
    testing_support::StubLevel& level = *playing.level;

    // The random source is a single shared instance, and some tests leave draws in it on purpose.
    // Without the clearing those would answer the draws of the next test.
    ~MovementTest() override { engine::Random::Instance().ClearScript(); }

    // A fighter ready to act: its clock past every delay, with an attack range of 200.
    template <class F>
    Character& Fighter(engine::Vec3 at, F&& configure) {
        // The defaults are written first and the caller's configuration after them, so a test can
        // override any of the three. Both come before enabling, which works out the maxima from
        // the base values.
        Character& c = AddFighter(at, [&](Character& f) {
            f.baseStatus[kAttackRange] = 200;
            f.baseStatus[kMoveSpeed] = 300;
            f.baseStatus[static_cast<size_t>(StatusType::MaxHp)] = 100;
            configure(f);
        });
        // Set after creation, as a new life starts its clock at 0. Jumps, actions and AI decisions
        // compare their delay with this clock and would be refused if it were not past them.
        c.aliveTime = 1;
        return c;
    }
    Character& Fighter(engine::Vec3 at = {}) {
        return Fighter(at, [](Character&) {});
    }
    Character& Enemy(engine::Vec3 at) {
        return Fighter(at, [](Character& f) { f.characterTag = Character::Side::Enemy; });
    }
};

// --- Spirit per step ---

TEST_F(MovementTest, ChargeGainsFiveSpiritEveryPhysicsStep) {
    Character& c =
        Fighter({}, [](Character& f) { f.baseStatus[static_cast<size_t>(StatusType::MaxSp)] = 100; });
    c.SwitchControlMode(Character::ControlSource::Manual);
    c.Action(ActionType::Charge);
    // The first gain comes with the call itself, not with the next physics step. Four more steps
    // of 5 then make 25.
    EXPECT_EQ(c.sp, 5);
    EXPECT_EQ(c.state, State::CHARGE);
    engine.RunFixedSteps(4);
    EXPECT_EQ(c.sp, 25);
    EXPECT_TRUE(c.isCharge) << "a manual charge lasts until it is stopped";
    c.Action(StopActionType::ChargeStop);
    engine.RunFixedSteps(2);
    EXPECT_EQ(c.sp, 25);
    EXPECT_FALSE(c.isCharge);
}

// The charge is called directly, so the loop counts its steps exactly. With a maximum of 100,
// three steps give 15. With 12 the spirit goes 5, 10, 12: the last gain is cut to what still fits.
TEST_F(MovementTest, AiChargeEndsWithItsTimeAndNeverPassesMaxSp) {
    struct Case {
        int maxSp;
        int expected;
    };
    for (const Case& k : {Case{100, 15}, Case{12, 12}}) {
        Character& c = Fighter({}, [&](Character& f) {
            f.baseStatus[static_cast<size_t>(StatusType::MaxSp)] = k.maxSp;
            f.setting[0].chargeDuration = 0.05f;  // 0.05, 0.03, 0.01, then below 0: three steps
        });
        for (int step = 0; step < 3; ++step) {
            EXPECT_TRUE(step == 0 || c.isCharge) << "step " << step;
            c.Charge();
        }
        EXPECT_FALSE(c.isCharge);
        EXPECT_EQ(c.sp, k.expected) << "maxSp " << k.maxSp;
    }
}

// The cost is taken in the same call that starts or continues the guard: 3 SP fall to 2, 1 and 0,
// and the call that reaches 0 also ends it. The third call therefore already leaves the fighter
// without a guard.
TEST_F(MovementTest, ManualGuardSpendsOneSpiritPerStepAndStopsWhenItRunsOut) {
    Character& c =
        Fighter({}, [](Character& f) { f.baseStatus[static_cast<size_t>(StatusType::MaxSp)] = 100; });
    c.SwitchControlMode(Character::ControlSource::Manual);
    c.setSp(3);
    c.Guard();
    EXPECT_TRUE(c.isGuard);
    EXPECT_EQ(c.state, State::GUARD);
    c.Guard();
    EXPECT_TRUE(c.isGuard);
    c.Guard();
    EXPECT_FALSE(c.isGuard) << "three steps with 3 SP";
    EXPECT_EQ(c.sp, 0);
    c.Guard();
    EXPECT_FALSE(c.isGuard) << "no guard without spirit";

    c.ignoreSp = true;
    for (int step = 0; step < 100; ++step) c.Guard();
    EXPECT_TRUE(c.isGuard) << "with ignoreSp a manual guard never stops by itself";
}

TEST_F(MovementTest, OnlyThePlayersHeroTellsTheLevelOfItsMoves) {
    for (auto kind : {Character::CharacterKind::Player, Character::CharacterKind::Normal}) {
        level.actions.clear();
        // Without ignoreSp the guard could be refused for lack of spirit, and its action would be
        // missing from the list.
        Character& c = Fighter({}, [](Character& f) { f.ignoreSp = true; });
        c.characterMode = kind;
        c.SwitchControlMode(Character::ControlSource::Manual);
        // ActionOperation turns an action into a pointer to the member function behind it, which
        // is called on the fighter here. Control is manual in both rounds, so the difference in
        // what the level hears comes from characterMode alone.
        for (ActionType a : {ActionType::Charge, ActionType::Guard, ActionType::Forward, ActionType::Backward,
                             ActionType::Dash})
            (c.*Character::ActionOperation(a))();
        const std::vector<ActionType> all = {ActionType::Charge, ActionType::Guard, ActionType::Forward,
                                             ActionType::Backward, ActionType::Dash};
        EXPECT_EQ(level.actions, kind == Character::CharacterKind::Player ? all : std::vector<ActionType>{});
    }
}

TEST_F(MovementTest, ManualDashThatTurnsRestartsWithAFreshRangeAndTellsTheLevelAgain) {
    Character& c = Fighter();
    c.characterMode = Character::CharacterKind::Player;
    c.SwitchControlMode(Character::ControlSource::Manual);
    c.flip(1);
    c.Dash();
    c.Dash();
    EXPECT_EQ(level.actions.size(), 1u) << "going on in the same direction is no restart";
    // Range and time are set to values of a dash already under way, and the fighter is moved to
    // 300. A dash that merely went on would keep the 450 and the old starting point.
    c.moveRange = 450;
    c.moveTime = 0.5f;
    c.transform().SetPosition({300, 0, 0});
    c.flip(-1);
    c.Dash();
    EXPECT_EQ(level.actions, (std::vector<ActionType>{ActionType::Dash, ActionType::Dash}));
    EXPECT_EQ(c.moveRange, 750);
    // The call that restarts the dash also does its first step, so one step of 0.02 s is already
    // gone from the fresh 2.5 s.
    EXPECT_NEAR(c.moveTime, 2.5f - 0.02f, 1e-5f);
    EXPECT_EQ(c.oldPosition.x, 300);
    EXPECT_EQ(c.speedVX, -600) << "MoveSpeed 300 times the default multiple 2, to the left";
    EXPECT_EQ(c.state, State::DASH);
}

// The two flags act differently. While the fighter is knocked back, move leaves the speed alone,
// so the push of 1000 goes on. With isStop set, move brings the speed to 0.
TEST_F(MovementTest, KnockedBackFighterIgnoresMoves) {
    Character& c = Fighter();
    c.isKnockedBack = true;
    c.speedVX = 1000;
    c.move(300, -1);
    EXPECT_EQ(c.speedVX, 1000);
    c.isKnockedBack = false;
    c.isStop = true;
    c.move(300, -1);
    EXPECT_EQ(c.speedVX, 0);
}

// --- Jumps ---

TEST_F(MovementTest, JumpsInTheAirUpToJumpMax) {
    struct Case {
        bool grounded;
        int jumpMax;
        int jumpCount;
        bool jumps;
        int countAfter;
    };
    // From the ground the count starts anew, so even an old count of 5 ends at 1. In the air a
    // jump needs a count below jumpMax: with a maximum of 2, count 1 allows one more jump and
    // count 2 none.
    const Case cases[] = {
        {true, 1, 0, true, 1},  {true, 1, 5, true, 1},   {false, 1, 1, false, 1},
        {false, 2, 1, true, 2}, {false, 2, 2, false, 2}, {false, 3, 2, true, 3},
    };
    Character& c = Fighter();
    for (const Case& k : cases) {
        // One fighter serves all the cases. The jump of the case before left it in the jump state
        // with both delays 0.1 s ahead of its clock, which would refuse the next jump.
        c.chState(State::IDLE, true);
        c.jumpDelayTime = 0;
        c.actionDelayTime = 0;
        c.isGrounded = k.grounded;
        c.setting[0].jumpMax = k.jumpMax;
        c.jumpCount = k.jumpCount;
        c.Jump();
        const std::string where = "grounded " + std::to_string(k.grounded) + " max " +
                                  std::to_string(k.jumpMax) + " count " + std::to_string(k.jumpCount);
        EXPECT_EQ(c.state == State::JUMP, k.jumps) << where;
        EXPECT_EQ(c.jumpCount, k.countAfter) << where;
        EXPECT_EQ(c.jumpDelayTime, k.jumps ? c.aliveTime + 0.1f : 0.f) << where;
        EXPECT_EQ(c.actionDelayTime, k.jumps ? c.aliveTime + 0.1f : 0.f) << where;
    }
}

TEST_F(MovementTest, NoJumpBeforeTheJumpDelayEnds) {
    Character& c = Fighter();
    c.isGrounded = true;
    // A delay equal to the clock still refuses the jump: the clock has to be past it. The fighter
    // is grounded, so nothing but the delay stands in the way.
    c.jumpDelayTime = c.aliveTime;
    c.Jump();
    EXPECT_NE(c.state, State::JUMP);
}

// --- Blink and teleport ---

struct LandingTest : MovementTest {
    LandingTest() {
        // Landings are held 50 inside these bounds, which is why the cases at the edges expect
        // -950 and 950.
        level.leftBound = -1000;
        level.rightBound = 1000;
    }
};

TEST_F(LandingTest, BlinkLandsBesideTheTargetInsideTheStage) {
    struct Case {
        const char* name;
        float fighterX, targetX, direction;
        bool wallBack;
        float expectedX;
    };
    // R is drawn as 300; the attack range is 200.
    const Case cases[] = {
        {"near, no wall: R on the near side", 100, 0, -1, false, 300},
        {"far, no wall: attack range on the near side", 500, 0, -1, false, 200},
        {"near, wall behind: R on the far side", 100, 0, -1, true, -300},
        {"far, wall behind: attack range on the near side", 500, 0, -1, true, 200},
        {"left of the left bound", -850, -900, 1, false, -950},
        {"right of the right bound", 850, 900, -1, false, 950},
    };
    // The near side is the one at the fighter's back, so it follows from the facing: target x
    // minus direction times distance. Facing left at 100, that is 0 + 300. A wall behind turns the
    // sign when the target is near, giving -300. At the left edge, -900 - 300 = -1200 is cut to
    // -950.
    for (const Case& k : cases) {
        Character& target = Enemy({k.targetX, 0, 0});
        Character& c = Fighter({k.fighterX, 0, 0});
        c.target = engine::Ref<Character>(&target);
        c.flip(k.direction);
        c.isWallBack = k.wallBack;
        engine::Random::Instance().Script({300.f});
        // The clip's event handler is called directly, so the landing happens at once, without
        // playing the clip.
        c.BlinkTriggered(*c.animator, "blink", 1);
        EXPECT_FLOAT_EQ(c.transform().position().x, k.expectedX) << k.name;
        EXPECT_EQ(c.getDirection(), k.expectedX < k.targetX ? 1.f : -1.f) << k.name << ": faces the target";
        target.gameObject().SetActive(false);
    }
}

// The landing height is the greater of the two: a target at 120 lifts the fighter from 40 to 120,
// while one at -80 leaves it at 40. Taking over the lower height could put it under the ground it
// stands on.
TEST_F(LandingTest, LandingNeverGoesBelowTheFightersOwnHeight) {
    for (float targetY : {120.f, -80.f}) {
        Character& target = Enemy({0, targetY, 0});
        Character& c = Fighter({100, 40, 0});
        c.target = engine::Ref<Character>(&target);
        c.flip(-1);
        engine::Random::Instance().Script({300.f});
        c.BlinkTriggered(*c.animator, "blink", 1);
        EXPECT_FLOAT_EQ(c.transform().position().y, targetY > 40 ? targetY : 40) << "target y " << targetY;
        target.gameObject().SetActive(false);
    }
}

// A draw below 50 lands the fighter beyond the target, at -400, and one from 50 up on the side at
// its back, at 400. With a wall behind, both 10 and 90 lead to -400.
TEST_F(LandingTest, TeleportLandsOnASideChosenByADrawUnlessAWallIsBehind) {
    struct Case {
        int side;
        bool wallBack;
        float expectedX;
    };
    // The fighter at 100 faces left; R is drawn as 400.
    for (const Case& k :
         {Case{49, false, -400}, Case{50, false, 400}, Case{10, true, -400}, Case{90, true, -400}}) {
        Character& target = Enemy({0, 0, 0});
        Character& c = Fighter({100, 0, 0});
        c.target = engine::Ref<Character>(&target);
        c.flip(-1);
        c.isWallBack = k.wallBack;
        engine::Random::Instance().Script({k.side, 400.f});
        c.TeleportedTriggered(*c.animator, "blink", 1);
        EXPECT_FLOAT_EQ(c.transform().position().x, k.expectedX)
            << "draw " << k.side << " wall " << k.wallBack;
        // The side is drawn even when the wall has already decided it. Skipping that draw would
        // hand its number to the distance and shift every later draw.
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
        target.gameObject().SetActive(false);
    }
}

TEST_F(LandingTest, BlinkOrTeleportWithoutALivingTargetStaysInPlace) {
    Character& target = Enemy({0, 0, 0});
    Character& c = Fighter({100, 0, 0});
    c.target = engine::Ref<Character>(&target);
    target.Die(1, false);
    c.BlinkTriggered(*c.animator, "blink", 1);
    EXPECT_EQ(c.transform().position().x, 100);
    EXPECT_FALSE(c.target) << "the dead target is dropped";
    // The blink has already cleared the reference, so this call covers a fighter with no target at
    // all, while the blink covered one whose target is dead.
    c.TeleportedTriggered(*c.animator, "blink", 1);
    EXPECT_EQ(c.transform().position().x, 100);
}

TEST_F(LandingTest, BlinkPlaysItsClipAndItsEndSetsTheDelays) {
    Character& c = Fighter();
    c.Blink();
    EXPECT_EQ(c.state, State::BLINK);
    EXPECT_EQ(c.animator->CurrentClip(), "blink");
    EXPECT_TRUE(c.animator->HasClipEventCallback());
    // Completing the clip runs the callback that Blink registered. With the clock at 1, moves are
    // held until 2 and actions until 1.1.
    c.animator->Advance(0.25f);  // the clip completes
    EXPECT_FLOAT_EQ(c.moveDelayTime, c.aliveTime + 1);
    EXPECT_FLOAT_EQ(c.actionDelayTime, c.aliveTime + 0.1f);
    EXPECT_FALSE(c.animator->HasClipEventCallback()) << "the animator callbacks are reset";
}

// --- Weighted choice and auto-transformation ---

TEST_F(MovementTest, WeightedChoiceReturnsTheFirstIndexWhoseRunningSumExceedsTheDraw) {
    struct Case {
        std::vector<int> weights;
        std::vector<engine::ScriptedDraw> draws;
        int expected;
    };
    // Weights 3 and 2 give running sums of 3 and 5, so draws 0 to 2 choose index 0 and draws 3 and
    // 4 choose index 1. With 0, 0, 5 a draw of 0 passes over the first two, since their sum of 0
    // does not exceed it: an action of weight 0 cannot be chosen.
    const Case cases[] = {
        {{3, 2}, {0}, 0},    {{3, 2}, {2}, 0},    {{3, 2}, {3}, 1},   {{3, 2}, {4}, 1},
        {{0, 0, 5}, {0}, 2}, {{0, 0, 5}, {4}, 2}, {{0, 0, 0}, {}, 0}, {{}, {}, 0},
    };
    Character& c = Fighter();
    for (const Case& k : cases) {
        c.setting[0].meleeActionChance = k.weights;
        c.setting[0].rangedActionChance = k.weights;
        // The totals are stored with the form and are not worked out during the choice, so they
        // must be renewed after the weights change.
        c.setActionChance();
        for (bool melee : {true, false}) {
            engine::Random::Instance().Script(k.draws);
            EXPECT_EQ(melee ? c.randomMeleeAction() : c.randomRangedAction(), k.expected)
                << "melee " << melee << " draw " << (k.draws.empty() ? -1 : k.draws[0].number);
            EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
        }
    }
    // All weights 0: nothing is drawn.
    c.setting[0].meleeActionChance = {0, 0};
    c.setActionChance();
    // The number put here must still be there after the choice. A draw from an empty range would
    // have used it up.
    engine::Random::Instance().Script({1});
    EXPECT_EQ(c.randomMeleeAction(), 0);
    EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 1u);
}

TEST_F(MovementTest, AutoTransformComparesTheTrueHealthRatioWithTheThreshold) {
    struct Case {
        bool autoTransform;
        int hp, maxHp;
        float rate;
        bool expected;
    };
    // The threshold itself counts: 15 of 200 is 7.5 percent and passes at 7.5. One of three is
    // 33.33 percent, so it fails at 33 and passes at 33.4, where a ratio cut to whole percents
    // would pass both. A maximum of 0 gives false.
    const Case cases[] = {
        {true, 10, 100, 10, true}, {true, 11, 100, 10, false},  {true, 1, 3, 33, false},
        {true, 1, 3, 33.4f, true}, {true, 15, 200, 7.5f, true}, {false, 1, 100, 10, false},
        {true, 0, 0, 10, false},
    };
    Character& c = Fighter();
    for (const Case& k : cases) {
        c.setting[0].autoTransform = k.autoTransform;
        c.setting[0].autoTransformHpRate = k.rate;
        c.maxHp = k.maxHp;
        c.hp = k.hp;
        EXPECT_EQ(c.isAutoTransform(), k.expected) << k.hp << " of " << k.maxHp << " at " << k.rate;
    }
}

// --- The AI's decisions ---

struct AiTest : MovementTest {
    // An AI fighter at 0 facing right, whose decision time has come, and its enemy at x.
    Character& Duel(float enemyX) {
        Character& enemy = Enemy({enemyX, 0, 0});
        Character& ai = Fighter({0, 0, 0}, [](Character& f) {
            // Charging is the one melee action and has the whole weight, so isCharge tells the
            // tests that the AI chose melee.
            f.meleeAiAction = {ActionType::Charge};
            f.setting[0].meleeActionChance = {1};
            f.baseStatus[static_cast<size_t>(StatusType::MaxSp)] = 100;
        });
        // The target is given by hand, so UpdateAI has no need to search for one and takes no draw
        // for it.
        ai.target = engine::Ref<Character>(&enemy);
        ai.nextActionTime = 0;
        return ai;
    }
};

TEST_F(AiTest, CloseTargetMakesTheAiTeleportWithAWallBehindElseBackOff) {
    for (bool wall : {true, false}) {
        // At 40 the enemy is closer than the 50 the AI wants to keep. It backs off on foot when
        // there is room, and blinks when a wall blocks the way back.
        Character& ai = Duel(40);
        ai.isWallBack = wall;
        ai.UpdateAI();
        EXPECT_EQ(ai.state == State::BLINK, wall) << "wall " << wall;
        EXPECT_EQ(ai.isBackward, !wall) << "wall " << wall;
        if (!wall) {
            EXPECT_EQ(ai.moveRange, 50) << "it backs off until the target is more than 50 away";
        }
        EXPECT_GT(ai.nextActionTime, ai.aliveTime);
    }
}

TEST_F(AiTest, StunnedOrLockedAiDoesNotMove) {
    for (bool stunned : {true, false}) {
        for (float enemyX : {40.f, 2000.f}) {
            Character& ai = Duel(enemyX);
            (stunned ? ai.isStun : ai.isLock) = true;
            // With the wall behind it, a free AI would blink at a distance of 40. At 2000 it would
            // walk towards the enemy. Both reasons to move are thus present, and the stun or the
            // lock must hold back each of them.
            ai.isWallBack = true;
            ai.UpdateAI();
            EXPECT_NE(ai.state, State::BLINK) << "stunned " << stunned << " at " << enemyX;
            EXPECT_FALSE(ai.isBackward || ai.isForward) << "stunned " << stunned << " at " << enemyX;
            EXPECT_GT(ai.nextActionTime, ai.aliveTime) << "the decision time is spent all the same";
        }
    }
}

TEST_F(AiTest, AiChoosesByDistance) {
    struct Case {
        float enemyX;
        bool charges, walks;
    };
    // 150 lies within the attack range of 200, so the AI takes its melee action. At 1500 it walks
    // closer. At 600 it does neither.
    for (const Case& k : {Case{150, true, false}, Case{600, false, false}, Case{1500, false, true}}) {
        Character& ai = Duel(k.enemyX);
        ai.UpdateAI();
        EXPECT_EQ(ai.isCharge, k.charges) << k.enemyX;
        EXPECT_EQ(ai.isForward, k.walks) << k.enemyX;
    }
}

TEST_F(AiTest, AiBelowTheThresholdSpendsItsDecisionOnTheTransformationEvenInItsLastForm) {
    for (int forms : {1, 2}) {
        Character& ai = Duel(150);
        ai.setting.resize(static_cast<size_t>(forms));
        for (Character::Setting& form : ai.setting) {
            form.autoTransform = true;
            form.autoTransformHpRate = 50;
        }
        ai.setHp(10);
        ASSERT_TRUE(ai.isAutoTransform());
        // The second round shows that a refusal does not wear off: a fighter in its last form,
        // still below the threshold, spends the next decision in the same way.
        for (int decision = 0; decision < 2; ++decision) {
            ai.nextActionTime = 0;
            ai.UpdateAI();
            // With a form left the transformation starts; in the last form it is refused, and the
            // decision is spent all the same: no melee action, the next decision put off.
            EXPECT_EQ(ai.isTransform, forms == 2) << forms << " forms";
            EXPECT_FALSE(ai.isCharge) << forms << " forms";
            EXPECT_GT(ai.nextActionTime, ai.aliveTime) << forms << " forms";
            if (forms == 2) break;  // the transformation runs; the AI waits for it
        }
    }
}

// One UpdateAI call does one step of the running guard, which costs 1 of the 10 SP, and returns.
// The decision time stays where it was, so the AI can decide as soon as the guard has ended.
TEST_F(AiTest, AiGoesOnWithItsRunningActivityBeforeDeciding) {
    Character& ai = Duel(150);
    ai.isGuard = true;
    ai.setSp(10);
    const float decision = ai.nextActionTime;
    ai.UpdateAI();
    EXPECT_EQ(ai.sp, 9) << "the guard went on";
    EXPECT_EQ(ai.nextActionTime, decision);
    EXPECT_FALSE(ai.isCharge);
}

TEST_F(AiTest, AiDropsADeadTargetAndFindsALivingOne) {
    Character& ai = Duel(150);
    Character* dead = ai.target.Get();
    dead->Die(1, false);
    // This call only lets go of the dead target and does not look for another, so the fighter is
    // without one until a later update.
    ai.UpdateAI();
    EXPECT_FALSE(ai.target);
    Character& other = Enemy({300, 0, 0});
    // The search belongs to a decision, so the next one is made due. The draw counts the dead
    // fighter as well: it has index 0 and the living one index 1.
    ai.nextActionTime = 0;
    engine::Random::Instance().Script({1});  // the second of the two fighters tagged Enemy
    ai.UpdateAI();
    EXPECT_EQ(ai.target.Get(), &other) << "the only living fighter of the target side";
}

TEST_F(AiTest, TargetingDrawsAmongTheTaggedFightersAndMakesNoHeapAllocation) {
    Character& ai = Duel(150);
    Character* first = ai.target.Get();
    Character& second = Enemy({300, 0, 0});
    Character& third = Enemy({450, 0, 0});
    const Character* expected[] = {first, &second, &third};
    for (int pick = 0; pick < 3; ++pick) {
        engine::Random::Instance().Script({pick});
        ai.setTarget();
        EXPECT_EQ(ai.target.Get(), expected[pick]) << "draw " << pick;
    }
    // The counter starts after the fighters exist, so it sees the allocations of the look-up
    // alone. This draw is not scripted, which does not matter, as all three candidates are alive.
    testing_support::AllocationCounter allocations;
    ai.setTarget();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(ai.target);
}

TEST_F(AiTest, TargetingDrawsInSceneOrderAmongMoreTaggedObjectsThanItKeeps) {
    Character& ai = Duel(150);
    Character* first = ai.target.Get();
    // More objects of the target side than a look-up keeps from its walk, then one more fighter.
    constexpr int kDecoys = 300;
    // The decoys carry the target tag but have no fighter on them. They take the indices 1 to 300
    // between the first enemy at 0 and the last at 301.
    for (int i = 0; i < kDecoys; ++i) engine.scene().CreateObject("decoy").SetTag(ai.targetTag);
    Character& last = Enemy({300, 0, 0});
    struct Draw {
        int pick;
        const Character* expected;
    };
    // The order matters: the draw of 1 follows one that found a fighter, so the null shows that a
    // decoy also clears the earlier target instead of leaving it in place.
    const Draw draws[] = {{0, first}, {kDecoys + 1, &last}, {1, nullptr}, {kDecoys, nullptr}};
    for (const Draw& d : draws) {
        engine::Random::Instance().Script({d.pick});
        ai.setTarget();
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u) << "draw " << d.pick;
        EXPECT_EQ(ai.target.Get(), d.expected) << "draw " << d.pick << ": a decoy is no target";
    }
    // The look-up must also stay free of allocations when the tagged objects outnumber what it
    // keeps, where growing a list would be the easy way out.
    testing_support::AllocationCounter allocations;
    ai.setTarget();
    EXPECT_EQ(allocations.Count(), 0u);
}

// Walk and dash run side by side, and each of them checks the target on its own step. Ending one
// does not excuse the other, so both flags are tested after the death.
TEST_F(AiTest, AiWalkOrDashStopsWhenTheTargetDiesMeanwhile) {
    Character& ai = Duel(1500);
    ai.Forward();
    ai.Dash();
    ASSERT_TRUE(ai.isForward);
    ASSERT_TRUE(ai.isDash);
    ai.target->Die(1, false);
    ai.Forward();
    ai.Dash();
    EXPECT_FALSE(ai.isForward);
    EXPECT_FALSE(ai.isDash);
}

TEST_F(AiTest, NoDecisionWhileTheLevelIsNotPlaying) {
    Character& ai = Duel(150);
    Level::state = Level::State::Paused;
    ai.UpdateAI();
    EXPECT_FALSE(ai.isCharge);
    // The decision is not spent, unlike that of a stunned AI: it is still due and can be made as
    // soon as the level plays again.
    EXPECT_EQ(ai.nextActionTime, 0);
}

}  // namespace
}  // namespace game::testing
