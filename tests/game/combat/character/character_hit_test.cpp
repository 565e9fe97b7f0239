// Hit handling: which hit objects reach a fighter, the order of the random draws of one hit object, the
// reactions, the attacker's credit, the end of the death clip, and that a hit routine keeps the values it
// took at the hit.
#include <gtest/gtest.h>

#include "game/combat/exp.h"
#include "game/data/game_data.h"
#include "game/ui/widgets/popup.h"
#include "strike_fixture.h"

namespace game::testing {
namespace {

using State = Character::State;
using Side = Character::Side;

struct HitTest : StrikeWorld {
    HitTest() {
        AddHitTemplate("TestShot", [](Fire& f) {
            f.duration = 3;
            f.speed = 300;
        });
    }

    Character& attacker = AddStriker({0, 0, 0}, Side::Alliance);

    // A target of the enemy side in the shot's path, with defence 0 (ratio 1) unless configured.
    template <class F>
    Character& AddTarget(float x, F&& configure) {
        return AddStriker({x, 0, 0}, Side::Enemy, configure);
    }
    Character& AddTarget(float x = 200) {
        return AddTarget(x, [](Character&) {});
    }

    // A shot of the attacker from the template, with the attacker's values, flying right.
    template <class F>
    Fire& Shoot(F&& configure) {
        attacker.flip(1);
        Fire* shot = attacker.SpawnFire({"TestShot"}, 100, {150, 0, 0});
        EXPECT_NE(shot, nullptr);
        configure(*shot);
        return *shot;
    }
    Fire& Shoot() {
        return Shoot([](Fire&) {});
    }
};

TEST_F(HitTest, RandomDrawsOfOneHitObjectComeInTheirOrder) {
    Character& target = AddTarget();
    Fire& shot = Shoot([](Fire& f) {
        f.hitValues.damageHit = 2;
        f.hitValues.criticalRate = 50;
        f.hitValues.superCriticalRate = 50;
        f.hitValues.knockbackRate = 100;
        f.hitValues.stunRate = 100;
    });
    (void)shot;
    engine::Random::Instance().Script({
        50,     // dodge roll (dodge rate 0: no dodge)
        50,     // hit 1: block roll (block rate 0: not blocked)
        95.5f,  // hit 1: damage spread from 90 to 100 -> 96
        10.f,   // hit 1: critical roll, below 50 -> x 1.5 = 144
        90.f,   // hit 1: super critical roll, not below 50
        0,      // hit 1: knock-back roll
        99,     // hit 2: block roll
        100.f,  // hit 2: damage spread -> 100
        60.f,   // hit 2: critical roll fails: no super critical roll
        0,      // hit 2: knock-back roll
        0,      // stun roll after the last hit
    });
    ASSERT_TRUE(StepUntil([&] { return !target.isDamage && target.hp < target.maxHp; }));
    EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
    EXPECT_EQ(target.hp, 1000 - 144 - 100);
}

TEST_F(HitTest, OnlyTheOtherSidesHitObjectsReachAFighterAndEachOnlyOnce) {
    Character& ally = AddStriker({200, 0, 0}, Side::Alliance);
    Character& enemy = AddTarget(200);
    Fire& shot = Shoot([](Fire& f) { f.isPierceAttack = true; });
    ASSERT_TRUE(StepUntil([&] { return enemy.hp < enemy.maxHp; }));
    EXPECT_EQ(ally.hp, ally.maxHp);  // its own side's shot passes through
    EXPECT_EQ(shot.hitTargets, std::vector<int>{enemy.HitTargetId()});
    engine.RunFixedSteps(20);  // the shot flies past the enemy
    const int after = enemy.hp;
    enemy.transform().SetPosition({shot.transform().position().x + 50, 0, 0});  // in its path once more
    engine.RunFixedSteps(20);
    EXPECT_EQ(enemy.hp, after);
    EXPECT_EQ(shot.hitTargets.size(), 1u);
}

TEST_F(HitTest, ADeadFighterIgnoresHitObjects) {
    Character& target = AddTarget();
    target.isAlive_ = false;
    Fire& shot = Shoot();
    engine.RunFixedSteps(30);
    EXPECT_TRUE(shot.hitTargets.empty());
    EXPECT_EQ(target.hp, target.maxHp);
}

TEST_F(HitTest, DodgeRateAndIgnoreDodgeDecideWhetherAShotFliesOn) {
    struct Case {
        int dodgeRate;
        bool ignoreDodge;
        bool dodged;
    };
    for (const Case& c : {Case{100, false, true}, Case{100, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.dodgeRate << " " << c.ignoreDodge);
        Character& target = AddTarget(200, [&](Character& t) {
            t.baseStatus[static_cast<size_t>(StatusType::DodgeRate)] = c.dodgeRate;
        });
        Fire& shot = Shoot([&](Fire& f) { f.isIgnoreDodge = c.ignoreDodge; });
        ASSERT_TRUE(StepUntil([&] { return !shot.hitTargets.empty(); }));
        EXPECT_EQ(target.state == State::DODGE, c.dodged);
        EXPECT_EQ(target.hp == target.maxHp, c.dodged);
        EXPECT_EQ(shot.IsInvoking("ReturnToPool"), !c.dodged);  // a dodged shot flies on
        target.gameObject().SetActive(false);
    }
}

TEST_F(HitTest, BarrierGuardAndProcessingChangeTheReactionButNotTheHit) {
    struct Case {
        const char* name;
        void (*apply)(Character&);
        bool damaged;
        State state;
    };
    const Case cases[] = {
        {"plain", [](Character&) {}, true, State::DAMAGE},
        {"barrier", [](Character& c) { c.isBarrier = true; }, false, State::IDLE},
        {"block rate", [](Character& c) { c.baseStatus[static_cast<size_t>(StatusType::BlockRate)] = 100; },
         false, State::BLOCK},
        {"guard",
         [](Character& c) {
             c.isGuard = true;
             c.ignoreSp = true;  // a guard lasts while there is spirit
         },
         true, State::GUARD},
        {"processing", [](Character& c) { c.isProcessed = true; }, true, State::IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& target = AddTarget(200);
        c.apply(target);
        Shoot();
        ASSERT_TRUE(StepUntil([&] { return target.isDamage; }));
        EXPECT_EQ(target.hp < target.maxHp, c.damaged);
        EXPECT_EQ(target.state, c.state);
        target.gameObject().SetActive(false);
    }
}

TEST_F(HitTest, AGuardTakesATenthUnlessTheShotIgnoresGuard) {
    for (bool ignoreGuard : {false, true}) {
        Character& target = AddTarget(200, [](Character& t) {
            t.isGuard = true;
            t.ignoreSp = true;  // a guard lasts while there is spirit
        });
        Shoot([&](Fire& f) { f.isIgnoreGuard = ignoreGuard; });
        engine::Random::Instance().Script(
            {50, 50, 100.f, 100.f});  // dodge, block, top of the spread, no critical
        ASSERT_TRUE(StepUntil([&] { return target.hp < target.maxHp; }));
        EXPECT_EQ(target.maxHp - target.hp, ignoreGuard ? 100 : 10);
        EXPECT_EQ(target.state, ignoreGuard ? State::DAMAGE : State::GUARD);  // an ignored guard is forced
        target.gameObject().SetActive(false);
    }
}

TEST_F(HitTest, EveryHitComesAfterItsDelayAndTheUserGainsSpOnceAtTheEnd) {
    struct Case {
        int hits;
        int stepsToEnd;  // 0.2 s between hits: 10 steps each
    };
    for (const Case& c : {Case{3, 30}, Case{0, 0}}) {
        SCOPED_TRACE(c.hits);
        attacker.sp = 0;
        attacker.hitCombo = 0;
        Character& target = AddTarget(100);
        Fire& shot = Shoot([&](Fire& f) {
            f.hitValues.damageHit = c.hits;
            f.hitValues.damageHitDelay = 0.2f;
        });
        ASSERT_TRUE(StepUntil([&] { return !shot.hitTargets.empty(); }));
        engine.RunFixedSteps(c.stepsToEnd / 2);
        EXPECT_EQ(attacker.sp, c.hits > 0 ? 0 : 25);
        engine.RunFixedSteps(c.stepsToEnd);
        EXPECT_FALSE(target.isDamage);
        EXPECT_EQ(attacker.sp, 25);
        EXPECT_EQ(attacker.hitCombo, c.hits);
        target.gameObject().SetActive(false);
    }
}

TEST_F(HitTest, AHitRoutineKeepsTheValuesItTookWhenTheShotIsRecycledMeanwhile) {
    Character& target = AddTarget(100);
    Fire& shot = Shoot([](Fire& f) {
        f.hitValues.damageHit = 3;
        f.hitValues.damageHitDelay = 0.1f;
    });
    ASSERT_TRUE(StepUntil([&] { return !shot.hitTargets.empty(); }));
    Pool::Recycle(
        &shot.gameObject());  // as a clash in the same step does: its values go back to the template
    EXPECT_EQ(shot.damage, 0);
    engine.RunFixedSteps(20);
    EXPECT_FALSE(target.isDamage);
    EXPECT_LE(target.hp, 1000 - 3 * 90);  // three hits of 90 to 100, not of the reset damage 0
}

TEST_F(HitTest, SpAndComboCreditSkipAUserThatIsGone) {
    Character& target = AddTarget(100);
    Fire& shot = Shoot([](Fire& f) {
        f.hitValues.damageHit = 2;
        f.hitValues.damageHitDelay = 0.1f;
    });
    ASSERT_TRUE(StepUntil([&] { return !shot.hitTargets.empty(); }));
    EXPECT_EQ(attacker.hitCombo, 1);
    attacker.gameObject().SetActive(false);  // put away while its shot still deals hits
    attacker.sp = 0;
    engine.RunFixedSteps(20);
    EXPECT_FALSE(target.isDamage);
    EXPECT_EQ(target.maxHp - target.hp >= 180, true);  // both hits dealt
    EXPECT_EQ(attacker.hitCombo, 0);
    EXPECT_EQ(attacker.sp, 0);
}

TEST_F(HitTest, TheHitThatEmptiesHealthEndsTheRoutineAndTheDeathClipPutsAnEnemyAway) {
    struct Case {
        Character::CharacterKind kind;
        bool playerMode;
        bool putAway;
    };
    for (const Case& c : {Case{Character::CharacterKind::Normal, false, true},
                          Case{Character::CharacterKind::Player, false, false},
                          Case{Character::CharacterKind::Normal, true, false}}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << c.playerMode);
        Character& target = AddTarget(100);
        target.characterMode = c.kind;
        target.playerMode = c.playerMode;
        target.hp = 150;
        Fire& shot = Shoot([](Fire& f) {
            f.hitValues.damageHit = 5;
            f.hitValues.damageHitDelay = 0.1f;
        });
        ASSERT_TRUE(StepUntil([&] { return !target.isAlive(); }));
        EXPECT_EQ(target.hp, 0);
        EXPECT_EQ(target.state, State::DIE);
        EXPECT_FALSE(target.isDamage);  // the routine ended at once, after the credit
        EXPECT_EQ(attacker.hitCombo, 2);
        attacker.hitCombo = 0;
        (void)shot;
        const engine::Ref<engine::GameObject> object(&target.gameObject());
        engine.RunFixedSteps(20);  // the 0.2 s death clip
        // Put away: an enemy that no pool spawned is destroyed by the pool, one it spawned waits inactive.
        EXPECT_EQ(object && object->activeSelf(), !c.putAway);
    }
}

TEST_F(HitTest, TheKillingHitEndsTheLoopAndCreditsTheUserInTheSameStep) {
    // Hits of 90 to 100: the third of five kills. No fourth or fifth hit follows, and the hit object's
    // reward comes with the kill, as at the end of a loop that ran out.
    Character& target =
        AddTarget(100, [](Character& t) { t.characterMode = Character::CharacterKind::Player; });
    target.hp = 250;
    attacker.sp = 0;
    Shoot([](Fire& f) {
        f.hitValues.damageHit = 5;
        f.hitValues.damageHitDelay = 0.1f;
    });
    ASSERT_TRUE(StepUntil([&] { return !target.isAlive(); }));
    EXPECT_EQ(attacker.hitCombo, 3);
    EXPECT_EQ(attacker.sp, 25);
    engine.RunFixedSteps(30);  // past the moments of the two hits left
    EXPECT_EQ(attacker.hitCombo, 3);
    EXPECT_EQ(attacker.sp, 25);
    EXPECT_EQ(target.hp, 0);
}

TEST_F(HitTest, APiercingShotReachesEachFighterOnceAndReturnsAfterItsFlight) {
    Character& first = AddTarget(100);
    Character& second = AddTarget(300);
    Fire& shot = Shoot([](Fire& f) {
        f.isPierceAttack = true;
        f.duration = 1.5f;
    });
    Pool::CreatePool(engine::TemplateLibrary::Instance().Get("TestShot"), 0);
    engine.RunFixedSteps(60);  // 1.2 s: through both
    EXPECT_EQ(shot.hitTargets, (std::vector<int>{first.HitTargetId(), second.HitTargetId()}));
    EXPECT_TRUE(shot.gameObject().activeSelf());
    EXPECT_FALSE(shot.IsInvoking("ReturnToPool"));
    engine.RunFixedSteps(17);  // past the flight time: finished, return pending for 0.2 s
    EXPECT_TRUE(shot.IsInvoking("ReturnToPool"));
    engine.RunFixedSteps(11);
    EXPECT_FALSE(shot.gameObject().activeSelf());
    EXPECT_GT(first.hp, 1000 - 101);  // one hit each
    EXPECT_GT(second.hp, 1000 - 101);
}

TEST_F(HitTest, EachHitShowsItsEffectAndItsNumberOrBlockOverTheTarget) {
    struct Case {
        int blockRate, criticalRate;
        const char* effect;
        bool block;
    };
    for (const Case& c : {Case{0, 0, "exp_hit", false}, Case{0, 100, "exp_hit_critical", false},
                          Case{100, 0, "exp_hit", true}}) {
        SCOPED_TRACE(c.effect);
        Character& target = AddTarget(100, [&](Character& t) {
            t.baseStatus[static_cast<size_t>(StatusType::BlockRate)] = c.blockRate;
        });
        Fire& shot = Shoot([&](Fire& f) {
            f.hitValues.criticalRate = c.criticalRate;
            f.hitExp = {"exp_hit"};
            f.criticalExp = {"exp_hit_critical"};
            f.superCriticalExp = {"exp_hit_super_critical"};
            f.damagePopup = {"popup"};
        });
        ASSERT_TRUE(StepUntil([&] { return !shot.hitTargets.empty(); }));
        std::vector<Popup*> popups = engine.scene().FindObjectsOfType<Popup>();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(&popups[0]->transform().parent()->gameObject(), &target.gameObject());
        EXPECT_EQ(popups[0]->popupText->text,
                  c.block ? std::string("BLOCK") : GameData::ShortNumberText(target.maxHp - target.hp, true));
        std::vector<Exp*> effects = engine.scene().FindObjectsOfType<Exp>();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->gameObject().name(), c.effect);
        engine.RunFixedSteps(100);  // the popup and the effect go back to the pool
        target.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace game::testing
