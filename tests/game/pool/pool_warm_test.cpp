// Copies the pool makes are ready for their first spawn: the clip files they play were read and their
// buffers sized when the pool was filled, so a warm copy taken out in the middle of a battle allocates
// nothing, even the first time it plays.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/animation_service.h"
#include "engine/render/clip_library.h"
#include "game/combat/fire.h"
#include "game/pool/pool.h"
#include "game/ui/widgets/popup.h"

namespace game {
namespace {

// A shot (animated, sounding, a trigger body), hit effects (clip and particles), a coin and a consumable.
const char* const kTemplates[] = {"fire_arrow",       "fire_fireball", "exp_hit",
                                  "exp_hit_critical", "item_coin",     "item_consumable"};
constexpr int kCopies = 3;

// An engine with a pool of each template: each copy is taken out once, a frame after each round, so
// each plays its clip, emits, sounds and takes part in a physics step.
struct WarmBattle {
    WarmBattle() {
        engine.AddService<engine::PhysicsWorld>();
        engine.AddService<engine::AnimationService>();
        for (const char* name : kTemplates) {
            engine::GameObject* original = engine::TemplateLibrary::Instance().Get(name);
            if (!original) continue;
            originals.push_back(original);
            Pool::CreatePool(original, kCopies);
        }
        parent = &engine.scene().CreateObject("Parent").transform();
        parent->ReserveChildren(std::size(kTemplates) * kCopies);
    }
    void SpawnEveryCopy() {
        for (int i = 0; i < kCopies; ++i) {
            for (engine::GameObject* original : originals)
                Pool::Spawn(original, parent, {10.f * static_cast<float>(i), 0, 0}, 0);
            engine.Frame(1.0f / 60);
        }
    }
    engine::Engine engine;
    std::vector<engine::GameObject*> originals;
    engine::Transform* parent = nullptr;
};

TEST(PoolWarmTest, FirstSpawnOfEachWarmCopyAllocatesNothing) {
    // A first battle readies what the whole game shares (settings, registries, the log) ...
    WarmBattle{}.SpawnEveryCopy();
    // ... and the files the copies play are forgotten, so the new copies must read them when made.
    engine::ClipLibraries::Instance().Clear();
    engine::AudioClipCache::Instance().Clear();
    WarmBattle battle;
    ASSERT_EQ(battle.originals.size(), std::size(kTemplates));
    testing_support::AllocationCounter counter;
    battle.SpawnEveryCopy();
    EXPECT_EQ(counter.Count(), 0u);
    for (engine::GameObject* original : battle.originals) EXPECT_EQ(Pool::CountSpawned(original), kCopies);
}

TEST(PoolWarmTest, AWarmShotRecordsACrowdOfTargetsWithoutGrowing) {
    engine::Engine engine;
    engine.AddService<engine::PhysicsWorld>();
    engine::GameObject* original = engine::TemplateLibrary::Instance().Get("fire_pierce");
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

// A picked-up reward's popup shows a text longer than a string holds in place ("Basic Heal Kit +12"): a
// warm copy has the room for it.
TEST(PoolWarmTest, AWarmPopupShowsARewardTextWithoutAllocating) {
    engine::Engine engine;
    engine::GameObject* original = engine::TemplateLibrary::Instance().Get("popup");
    ASSERT_NE(original, nullptr);
    Pool::CreatePool(original, 1);
    Popup* popup = Pool::Spawn(original->GetComponent<Popup>(), nullptr, {0, 0, 0}, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->popupText.Get(), nullptr);
    const std::string text = "Basic Heal Kit +12";
    testing_support::AllocationCounter counter;
    popup->ShowText(text);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(popup->popupText->text, text);
}

}  // namespace
}  // namespace game
