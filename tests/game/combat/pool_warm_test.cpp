// Copies the pool makes are ready for their first spawn: the clip files they play were read and their
// buffers sized when the pool was filled, so a warm copy taken out in the middle of a battle allocates
// nothing, even the first time it plays.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/animation_service.h"
#include "engine/render/clip_library.h"
#include "engine/render/particle_effect.h"
#include "game/combat/fire.h"
#include "game/combat/pool.h"

namespace game {
namespace {

struct PoolWarmTest : ::testing::Test {
    PoolWarmTest() {
        engine.AddService<engine::PhysicsWorld>();
        engine.AddService<engine::AnimationService>();
        // Nothing read before: the copies' own preparation is what is measured.
        engine::ClipLibraries::Instance().Clear();
        engine::AudioClipCache::Instance().Clear();
    }
    ~PoolWarmTest() override { Pool::DestroyAll(original); }
    engine::Engine engine;
    engine::GameObject* original = nullptr;
};

TEST_F(PoolWarmTest, FirstSpawnOfEachWarmCopyAllocatesNothing) {
    // A shot (animated, sounding, a trigger body), hit effects (clip and particles) and a coin.
    for (const char* name : {"fire_arrow", "fire_fireball", "exp_hit", "exp_hit_critical", "item_coin"}) {
        SCOPED_TRACE(name);
        original = engine::TemplateLibrary::Instance().Get(name);
        ASSERT_NE(original, nullptr);
        constexpr int kCopies = 3;
        Pool::CreatePool(original, kCopies);
        engine::GameObject& parent = engine.scene().CreateObject("Parent");
        parent.transform().ReserveChildren(kCopies);
        for (int i = 0; i < kCopies; ++i) {
            testing_support::AllocationCounter counter;
            engine::GameObject* copy = Pool::Spawn(original, &parent.transform(), {10.f * i, 0, 0}, 0);
            engine.Frame(1.0f / 60);  // it plays its clip, emits its particles, takes part in a step
            EXPECT_EQ(counter.Count(), 0u) << "copy " << i;
            ASSERT_NE(copy, nullptr);
        }
        Pool::DestroyAll(original);
        original = nullptr;
    }
}

TEST_F(PoolWarmTest, AWarmShotRecordsACrowdOfTargetsWithoutGrowing) {
    original = engine::TemplateLibrary::Instance().Get("fire_pierce");
    ASSERT_NE(original, nullptr);
    Pool::CreatePool(original, 1);
    Fire* fire = Pool::Spawn(original->GetComponent<Fire>(), nullptr, {0, 0, 0}, 0);
    ASSERT_NE(fire, nullptr);
    testing_support::AllocationCounter counter;
    for (int target = 1; target <= static_cast<int>(Fire::kHitTargetsReserved); ++target)
        fire->AddHitTarget(target);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_TRUE(fire->HasHit(static_cast<int>(Fire::kHitTargetsReserved)));
}

}  // namespace
}  // namespace game
