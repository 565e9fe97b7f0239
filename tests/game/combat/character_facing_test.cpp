// Effects that face like their fighter, and pooled objects that return to the pool on their own.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_effect.h"
#include "game/combat/auto_flip.h"
#include "game/combat/auto_remove.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace game {
namespace {

using engine::Vec3;

// Each test here sets up a component through its fixture, changes one input and reads the result
// off the object. For the facing tests the input is the local scale of a shared target, and the
// result is the effect's own scale or its particle length, taken on enable or on a physics step.
// For the removal tests the input is time, advanced in fixed steps, and the result is whether a
// spawned copy is still active or back in the pool.
struct FacingTest : testing_support::TestWorld {
    engine::GameObject& target = engine.scene().CreateObject("Target");

    template <class T>
    T& Add(bool invert) {
        auto& go = engine.scene().CreateObject("Effect");
        // Inactive until the test activates it, so the first enable finds target and invert
        // already set.
        go.SetActive(false);
        auto& flip = go.AddComponent<T>();
        flip.target = engine::Ref<engine::Transform>(&target.transform());
        flip.invert = invert;
        return flip;
    }
};

TEST_F(FacingTest, AutoFlipAppliesTheRuleOnEachEnable) {
    struct Case {
        Vec3 target;
        bool invert;
        Vec3 expected;
    };
    // Inverted, a target x of 1 gives -1, but 0.5 gives 1 just as -1 does, so this is no plain
    // sign change. Not inverted, the whole scale is taken over, including the y of 2.
    const Case cases[] = {
        {{-1, 1, 1}, true, {1, 1, 1}},
        {{1, 1, 1}, true, {-1, 1, 1}},
        {{0.5f, 1, 1}, true, {1, 1, 1}},
        {{-1, 2, 1}, false, {-1, 2, 1}},
    };
    for (const Case& c : cases) {
        target.transform().SetLocalScale(c.target);
        AutoFlip& flip = Add<AutoFlip>(c.invert);
        flip.gameObject().SetActive(true);
        EXPECT_EQ(flip.transform().localScale(), c.expected);
    }
    // A pooled copy re-armed later follows the target's new facing.
    target.transform().SetLocalScale({1, 1, 1});
    AutoFlip& flip = Add<AutoFlip>(true);
    flip.gameObject().SetActive(true);
    flip.gameObject().SetActive(false);
    target.transform().SetLocalScale({-1, 1, 1});
    flip.gameObject().SetActive(true);
    EXPECT_EQ(flip.transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(FacingTest, RealTimeFlipFollowsEveryPhysicsStep) {
    target.transform().SetLocalScale({1, 1, 1});
    auto& flip = Add<AutoFlip_RealTime>(true);
    flip.gameObject().SetActive(true);
    engine.RunFixedSteps(1);
    EXPECT_EQ(flip.transform().localScale(), (Vec3{-1, 1, 1}));
    // The effect stays active here, so the step alone has to pick up the new facing.
    target.transform().SetLocalScale({-1, 1, 1});
    engine.RunFixedSteps(1);
    EXPECT_EQ(flip.transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(FacingTest, LengthScaleTurnsOnlyStretchedParticles) {
    for (auto mode : {engine::ParticleRenderMode::Stretch, engine::ParticleRenderMode::Billboard}) {
        auto& go = engine.scene().CreateObject("Trail");
        go.SetActive(false);
        auto& effect = go.AddComponent<engine::ParticleEffect>();
        effect.renderMode = mode;
        effect.lengthScale = 2;
        auto& flip = go.AddComponent<AutoFlip_LengthScale>();
        flip.target = engine::Ref<engine::Transform>(&target.transform());
        target.transform().SetLocalScale({-1, 1, 1});
        go.SetActive(true);
        EXPECT_EQ(effect.lengthScale, mode == engine::ParticleRenderMode::Stretch ? -2 : 2);
        go.SetActive(false);
        target.transform().SetLocalScale({1, 1, 1});
        // The stretched trail enters this enable at -2 and has to come back to 2.
        go.SetActive(true);
        EXPECT_EQ(effect.lengthScale, 2);
    }
}

struct AutoRemoveTest : testing_support::TestWorld {
    // The base class is built before this member, so the scene exists when the initializer calls
    // MakeTemplate.
    engine::GameObject& original = MakeTemplate();
    engine::GameObject& MakeTemplate() {
        auto& t = engine.scene().CreateObject("Spark");
        t.SetActive(false);
        t.AddComponent<AutoRemove>();
        return t;
    }
    engine::GameObject* Spawn() { return Pool::Spawn(&original, nullptr, {}, 0); }
    // Adding 0.5 rounds to the nearest step, so a quotient just under 45 for 0.9 s still runs 45
    // steps.
    void Wait(float seconds) { engine.RunFixedSteps(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(AutoRemoveTest, BackInThePoolOneSecondAfterEachSpawn) {
    Pool::CreatePool(&original, 1);
    for (int round = 0; round < 2; ++round) {
        engine::GameObject* spark = Spawn();
        Wait(0.9f);
        EXPECT_TRUE(spark->activeSelf());
        Wait(0.2f);
        EXPECT_FALSE(spark->activeSelf());
        EXPECT_EQ(Pool::CountPooled(&original), 1);
    }
}

TEST_F(AutoRemoveTest, EarlierRecycleLeavesNoStaleReturn) {
    Pool::CreatePool(&original, 1);
    engine::GameObject* spark = Spawn();
    Wait(0.4f);
    Pool::Recycle(spark);
    // The rest only means something if the same copy comes back, since that is the one with an
    // earlier schedule.
    ASSERT_EQ(Spawn(), spark);
    // This is 1.1 s after the first spawn but only 0.7 s after the second.
    Wait(0.7f);  // past the old schedule's moment
    EXPECT_TRUE(spark->activeSelf());
    Wait(0.4f);  // 1 s after the new spawn
    EXPECT_FALSE(spark->activeSelf());
}

}  // namespace
}  // namespace game
