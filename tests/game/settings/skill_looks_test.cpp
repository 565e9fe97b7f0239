// The shipped skill looks that move on their own: an arrow's streaks stretch the way it was shot, a
// throwing star turns as it flies, a ground crack leaves by itself, and a summoned ally's haze faces the
// way the ally faces, whichever way that is.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/template_library.h"
#include "engine/physics/physics_world.h"
#include "engine/render/animation_service.h"
#include "engine/render/particle_effect.h"
#include "game/combat/character/character.h"
#include "game/combat/fire.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace game::testing {
namespace {

// Spawns shipped templates through the pool, steps the engine and reads the resulting components.
// The fixture adds the animation and physics services in its constructor, before a test spawns
// anything. Template finds the source object, Launched puts a flying copy into the world, and
// Child reaches the named part whose look is checked.
struct SkillLooksTest : testing_support::TestWorld {
    SkillLooksTest() {
        engine.AddService<engine::AnimationService>();
        engine.AddService<engine::PhysicsWorld>();
    }
    static engine::GameObject* Template(const char* name) {
        return engine::TemplateLibrary::Instance().Get(name);
    }
    Fire& Launched(const char* name, float direction) {
        engine::GameObject* copy = Pool::Spawn(Template(name), nullptr, {0, 300, 0}, 0);
        Fire* fire = copy ? copy->GetComponent<Fire>() : nullptr;
        EXPECT_NE(fire, nullptr) << name;
        fire->Launch(direction, 0);
        return *fire;
    }
    // Looks at direct children only, not deeper ones. On a miss it records a failure and returns
    // the root's own transform, so the caller still holds a valid reference.
    static const engine::Transform& Child(const engine::GameObject& root, const char* name) {
        for (const engine::Transform* child : root.transform().children())
            if (child->gameObject().name() == name) return *child;
        ADD_FAILURE() << "no child " << name;
        return root.transform();
    }
};

TEST_F(SkillLooksTest, AnArrowsStreaksStretchTheWayItWasShot) {
    for (const char* arrow : {"fire_arrow_flame", "fire_arrow_frost"})
        for (const float direction : {1.f, -1.f}) {
            SCOPED_TRACE(std::string(arrow) + (direction > 0 ? " to the right" : " to the left"));
            Fire& fire = Launched(arrow, direction);
            const auto* streaks =
                Child(fire.gameObject(), "Trail").gameObject().GetComponent<engine::ParticleEffect>();
            ASSERT_NE(streaks, nullptr);
            EXPECT_EQ(streaks->renderMode, engine::ParticleRenderMode::Stretch);
            // Multiplying by the direction covers both sides with one check: a scale of -2 shot to
            // the left gives 2 and passes, while a wrong sign or zero fails.
            EXPECT_GT(streaks->lengthScale * direction, 0);
        }
}

TEST_F(SkillLooksTest, AThrowingStarTurnsAsItFlies) {
    Fire& star = Launched("fire_shuriken", 1);
    const engine::Transform& look = Child(star.gameObject(), "Look");
    const float before = look.localRotation();
    engine.RunFrames(10);
    // The absolute difference accepts a turn either way round.
    EXPECT_GT(std::fabs(look.localRotation() - before), 1.f);
}

TEST_F(SkillLooksTest, AGroundCrackLeavesByItselfAfterItsTime) {
    engine::GameObject* crack = Template("exp_ground_crack");
    ASSERT_NE(crack, nullptr);
    // Starts the pool with one copy, so the counts at the end show that the copy went back and was
    // not just removed.
    Pool::CreatePool(crack, 1);
    ASSERT_NE(Pool::Spawn(crack, nullptr, {0, 0, 0}, 0), nullptr);
    // Fixed steps last 0.02 s, so the two checks at 35 and 45 steps pin the crack's end between
    // 0.7 s and 0.9 s.
    engine.RunFixedSteps(35);  // 0.7 s
    EXPECT_EQ(Pool::CountSpawned(crack), 1);
    engine.RunFixedSteps(10);  // 0.9 s
    EXPECT_EQ(Pool::CountSpawned(crack), 0);
    EXPECT_EQ(Pool::CountPooled(crack), 1);
}

TEST_F(SkillLooksTest, AnAllysHazeFacesTheWayTheAllyFaces) {
    // Left comes twice, with right between. Copies are recycled after each pass, so a later pass
    // can get one that last faced the other way, and a facing left over from then would show.
    for (const float direction : {-1.f, 1.f, -1.f}) {
        SCOPED_TRACE(direction);
        Character* ally =
            Pool::Spawn(Template("summon_shadow")->GetComponent<Character>(), nullptr, {0, 100, 0}, 0);
        ASSERT_NE(ally, nullptr);
        ally->SetSummon(nullptr, Character::Side::Alliance, direction, false, 0, 500, 0, 0);
        engine.RunFixedSteps(1);
        const engine::Transform& body = Child(ally->gameObject(), "Body");
        // Exact comparison works because 1 and -1 have exact float values; it also demands that
        // the size stays at 1.
        EXPECT_EQ(body.localScale().x, direction);
        EXPECT_EQ(Child(ally->gameObject(), "Trail").localScale().x, direction);
        Pool::Recycle(&ally->gameObject());
    }
}

}  // namespace
}  // namespace game::testing
