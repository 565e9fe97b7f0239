// Hit objects: the damage of one hit with its rolls, the clash of two shots, the end of a flight and the
// return to the pool, and a reused copy that has its template's values again.
#include <gtest/gtest.h>

#include "character/strike_fixture.h"

namespace game::testing {
namespace {

TEST(FireDamageTest, ComputeDamageFollowsTheRatioSpreadRateCriticalAndGuard) {
    struct Case {
        const char* name;
        int damage, defense;
        bool guarding;
        int damageRate, criticalRate, superCriticalRate;
        bool ignoreGuard;
        std::vector<engine::ScriptedDraw> draws;  // spread, critical, super critical
        int expected;
        bool critical, superCritical;
    };
    const Case cases[] = {
        {"ratio 0.5", 100, 100, false, 100, 0, 0, false, {50.f, 100.f}, 50, false, false},
        {"ratio 1", 100, 25, false, 100, 0, 0, false, {100.f, 100.f}, 100, false, false},
        {"ratio 0.1, exact tenth", 30, 1000, false, 100, 0, 0, false, {3.f, 100.f}, 3, false, false},
        // Bases with a fraction round up: 100 x 100 / 140 = 71.4 and 31 / 10 = 3.1. The spread draw asks
        // for the base as its top, so a base rounded any other way refuses the scripted draw.
        {"ratio base rounds up", 100, 70, false, 100, 0, 0, false, {72.f, 100.f}, 72, false, false},
        {"ratio 0.1 base rounds up", 31, 1000, false, 100, 0, 0, false, {4.f, 100.f}, 4, false, false},
        {"defence 0", 40, 0, false, 100, 0, 0, false, {40.f, 100.f}, 40, false, false},
        {"defence below 0", 40, -5, false, 100, 0, 0, false, {40.f, 100.f}, 40, false, false},
        {"spread rounds up", 100, 100, false, 100, 0, 0, false, {45.2f, 100.f}, 46, false, false},
        {"damage rate", 100, 100, false, 150, 0, 0, false, {50.f, 100.f}, 75, false, false},
        {"damage rate rounds up", 100, 100, false, 130, 0, 0, false, {47.f, 100.f}, 62, false, false},
        {"damage 0 still 1", 0, 100, false, 100, 0, 0, false, {0.f, 100.f}, 1, false, false},
        {"critical", 100, 25, false, 100, 50, 0, false, {100.f, 10.f, 100.f}, 150, true, false},
        {"super critical", 100, 25, false, 100, 50, 50, false, {100.f, 10.f, 20.f}, 300, true, true},
        {"guard", 100, 25, true, 100, 0, 0, false, {100.f, 100.f}, 10, false, false},
        {"guard rounds up", 95, 25, true, 100, 0, 0, false, {91.f, 100.f}, 10, false, false},
        {"guard ignored", 100, 25, true, 100, 0, 0, true, {100.f, 100.f}, 100, false, false},
        {"guard and super critical",
         100,
         25,
         true,
         100,
         100,
         100,
         false,
         {100.f, 10.f, 20.f},
         300,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FireHit hit;
        hit.damage = c.damage;
        hit.hitValues.damageRate = c.damageRate;
        hit.hitValues.criticalRate = c.criticalRate;
        hit.hitValues.superCriticalRate = c.superCriticalRate;
        hit.isIgnoreGuard = c.ignoreGuard;
        engine::Random::Instance().Script(c.draws);
        EXPECT_EQ(hit.ComputeDamage(c.defense, c.guarding), c.expected);
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
        EXPECT_EQ(hit.lastDamage, c.expected);
        EXPECT_EQ(hit.IsCritical(), c.critical);
        EXPECT_EQ(hit.IsSuperCritical(), c.superCritical);
        EXPECT_FLOAT_EQ(hit.hitValues.knockbackRange, c.superCritical ? 250.f : 0.f);
        EXPECT_FLOAT_EQ(hit.hitValues.stunDuration, c.superCritical ? 2.5f : 0.f);
    }
    engine::Random::Instance().ClearScript();
}

TEST(FireDamageTest, WithoutCriticalRateNoCriticalEverAndAnEarlierSuperCriticalStays) {
    FireHit hit;
    hit.damage = 100;
    hit.hitValues.superCriticalRate = 100;
    for (int i = 0; i < 200; ++i) {
        hit.ComputeDamage(100, false);
        ASSERT_FALSE(hit.IsCritical());
        ASSERT_FALSE(hit.IsSuperCritical());
    }
    hit.isSuperCritical = true;  // left by an earlier hit of the flight
    engine::Random::Instance().Script({50.f, 100.f});
    EXPECT_EQ(hit.ComputeDamage(100, true), 50);  // full damage through the guard: still super critical
    EXPECT_TRUE(hit.IsSuperCritical());
    engine::Random::Instance().ClearScript();
}

TEST(FireDamageTest, RollsGiveTheirValueBelowTheRateOnly) {
    FireHit hit;
    hit.hitValues.knockbackRange = 300;
    hit.hitValues.knockbackRate = 40;
    hit.hitValues.stunDuration = 1.5f;
    hit.hitValues.stunRate = 40;
    engine::Random::Instance().Script({39, 40, 39, 40});
    EXPECT_FLOAT_EQ(hit.RollKnockback(), 300);
    EXPECT_FLOAT_EQ(hit.RollKnockback(), 0);
    EXPECT_FLOAT_EQ(hit.RollStun(), 1.5f);
    EXPECT_FLOAT_EQ(hit.RollStun(), 0);
    hit.direction = -1;
    EXPECT_EQ(hit.KnockbackDirection(), -1);
    hit.isExplosion = true;
    EXPECT_EQ(hit.KnockbackDirection(), 0);
    engine::Random::Instance().ClearScript();
}

struct FireFlightTest : StrikeWorld {
    // A shot of the side at x, flying in the direction.
    Fire& Launch(const char* templateName, Character::Side side, float x, float direction) {
        engine::GameObject* copy =
            Pool::Spawn(engine::TemplateLibrary::Instance().Get(templateName), nullptr, {x, 60, 0}, 0);
        copy->SetTag(side == Character::Side::Alliance ? "FireAlliance" : "FireEnemy");
        Fire* fire = copy->GetComponent<Fire>();
        fire->Launch(direction, 0);
        return *fire;
    }
};

TEST_F(FireFlightTest, AClashRemovesTheWeakerAndBothOfEqualLevel) {
    struct Case {
        int levelA, levelB;
        bool ignoreA;
        bool aStays, bStays;
    };
    const Case cases[] = {
        {1, 1, false, false, false},
        {2, 1, false, true, false},
        {1, 2, false, false, true},
        {1, 1, true, true, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.levelA << " " << c.levelB << " " << c.ignoreA);
        // Fresh template names each round: a replaced template may reuse the address of the old one,
        // and its pooled copies would come back with the old values.
        const std::string nameA = "ShotA" + std::to_string(round), nameB = "ShotB" + std::to_string(round);
        ++round;
        AddHitTemplate(nameA, [&](Fire& f) {
            f.attackLevel = c.levelA;
            f.isIgnoreClash = c.ignoreA;
            f.duration = 5;
        });
        AddHitTemplate(nameB, [&](Fire& f) {
            f.attackLevel = c.levelB;
            f.duration = 5;
        });
        Fire& a = Launch(nameA.c_str(), Character::Side::Alliance, -200, 1);
        Fire& b = Launch(nameB.c_str(), Character::Side::Enemy, 200, -1);
        engine.RunFixedSteps(100);  // 2 s at 100 units/s each: they meet after 1.8 s
        EXPECT_EQ(a.gameObject().activeSelf(), c.aStays);
        EXPECT_EQ(b.gameObject().activeSelf(), c.bStays);
        Pool::Recycle(&a.gameObject());
        Pool::Recycle(&b.gameObject());
    }
}

TEST_F(FireFlightTest, ShotsOfOneSideDoNotClash) {
    AddHitTemplate("ShotA", [](Fire& f) { f.duration = 5; });
    Fire& a = Launch("ShotA", Character::Side::Alliance, -200, 1);
    Fire& b = Launch("ShotA", Character::Side::Alliance, 200, -1);
    engine.RunFixedSteps(100);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_TRUE(b.gameObject().activeSelf());
}

TEST_F(FireFlightTest, LaunchShowsTheShotAndFinishHidesItAndReturnsItAfterItsHits) {
    AddHitTemplate("ShotA", [](Fire& f) {
        f.hitValues.damageHit = 3;
        f.hitValues.damageHitDelay = 0.1f;
        f.speed = 250;
    });
    Fire& shot = Launch("ShotA", Character::Side::Alliance, 0, -1);
    auto& look = *shot.transform().children().front();
    EXPECT_TRUE(look.gameObject().activeSelf());
    EXPECT_TRUE(shot.GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(shot.transform().localScale().x, -1);
    EXPECT_FLOAT_EQ(shot.velocityX, -250);
    shot.Finish(false);
    EXPECT_FALSE(look.gameObject().activeSelf());
    EXPECT_FALSE(shot.GetComponent<engine::Collider>()->enabled());
    shot.Finish(true);         // a second finish changes nothing: the return stays where it was
    engine.RunFixedSteps(19);  // 0.1 x 3 + 0.1 = 0.4 s
    EXPECT_TRUE(shot.gameObject().activeSelf());
    engine.RunFixedSteps(2);
    EXPECT_FALSE(shot.gameObject().activeSelf());
}

TEST_F(FireFlightTest, AFinishedShotLeavesThePhysicsStepUntilItFliesAgain) {
    // A falling shot: still in the physics step after its finish, it would drop out of the place it hit.
    AddHitTemplate("ShotA", [](Fire& f) {
        f.GetComponent<engine::Rigidbody>()->SetGravityScale(1);
        f.hitValues.damageHit = 5;  // its return waits 0.6 s
        f.duration = 5;
    });
    Fire& shot = Launch("ShotA", Character::Side::Alliance, 0, 1);
    auto& body = *shot.GetComponent<engine::Rigidbody>();
    engine.RunFixedSteps(5);
    shot.Finish(false);
    EXPECT_FALSE(body.simulated());
    const engine::Vec3 stoppedAt = shot.transform().position();
    engine.RunFixedSteps(20);
    ASSERT_TRUE(shot.gameObject().activeSelf()) << "the return is still pending";
    EXPECT_EQ(shot.transform().position().x, stoppedAt.x);
    EXPECT_EQ(shot.transform().position().y, stoppedAt.y);

    engine.RunFixedSteps(20);
    ASSERT_FALSE(shot.gameObject().activeSelf());
    Fire& again = Launch("ShotA", Character::Side::Alliance, 0, 1);
    ASSERT_EQ(&again, &shot);  // the same copy, reused
    EXPECT_TRUE(body.simulated());
    engine.RunFixedSteps(10);
    EXPECT_GT(again.transform().position().x, 10.f) << "the reused copy flies";
}

TEST_F(FireFlightTest, ARecycledCopyCancelsItsReturnAndComesBackWithItsTemplateValues) {
    AddHitTemplate("ShotA", [](Fire& f) {
        f.hitValues.knockbackRange = 10;
        f.duration = 5;
    });
    Fire& shot = Launch("ShotA", Character::Side::Alliance, 0, 1);
    shot.damage = 77;
    shot.attackLevel = 4;                  // a skill overwrote it
    shot.hitValues.knockbackRange += 250;  // a super critical raised it
    shot.hitTargets.push_back(9);
    shot.Finish(false);
    Pool::Recycle(&shot.gameObject());  // recycled early (a clash) while its return is pending
    Fire& again = Launch("ShotA", Character::Side::Enemy, 0, 1);
    ASSERT_EQ(&again, &shot);  // the same copy, reused
    EXPECT_EQ(again.damage, 0);
    EXPECT_EQ(again.attackLevel, 1);
    EXPECT_FLOAT_EQ(again.hitValues.knockbackRange, 10);
    EXPECT_TRUE(again.hitTargets.empty());
    EXPECT_FALSE(again.user);
    engine.RunFixedSteps(20);  // the old return's moment passes
    EXPECT_TRUE(again.gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
