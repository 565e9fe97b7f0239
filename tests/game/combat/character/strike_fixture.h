#pragma once
// A fighter world with animated clips that carry event frames and hit object templates built in code:
// blows and shots spawn, fly and reach fighters of the other side.
#include <memory>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/platform/random.h"
#include "engine/render/animation_service.h"
#include "game/combat/fire.h"
#include "game/pool/pool.h"

namespace game::testing {

inline const char* kStrikeLibrary = "strike_fighter";

// Every state clip of kTestLibrary, with an event on frame 1 of each clip that waits (0.1 s in at 10 fps;
// the clip ends 0.2 s after it starts).
inline void AddStrikeClips() {
    engine::ClipLibrary lib = *engine::ClipLibraries::Instance().Find(kTestLibrary);
    lib.name = kStrikeLibrary;
    for (engine::SpriteClip& clip : lib.clips)
        if (!clip.loop) clip.events = {1};
    engine::ClipLibraries::Instance().Add(lib);
}

// Registers a hit object template: a weightless trigger body with a Fire and a visible child.
template <class F>
engine::GameObject& AddHitTemplate(const std::string& name, F&& configure) {
    auto tree = std::make_unique<engine::ObjectTree>();
    tree->objects.push_back(std::make_unique<engine::GameObject>(name));
    engine::GameObject& root = *tree->objects.back();
    tree->roots.push_back(&root);
    auto& rb = root.AddComponent<engine::Rigidbody>();
    rb.SetGravityScale(0);
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {40, 40};
    box.offset = {0, 0};
    configure(root.AddComponent<Fire>());
    tree->objects.push_back(std::make_unique<engine::GameObject>("Look"));
    tree->objects.back()->transform().SetParent(&root.transform(), false);
    engine::GameObject& added = engine::TemplateLibrary::Instance().Add(name, std::move(tree));
    Pool::CreatePool(&added, 0);  // copies are counted while they are out
    return added;
}
inline engine::GameObject& AddHitTemplate(const std::string& name) {
    return AddHitTemplate(name, [](Fire&) {});
}

struct StrikeWorld : FighterWorld {
    StrikeWorld() {
        engine.AddService<engine::AnimationService>();
        AddStrikeClips();
        AddFloor();
    }
    ~StrikeWorld() override {
        engine::Random::Instance().ClearScript();
        engine::TemplateLibrary::Instance().Clear();
    }

    // A fighter of the side under manual control, on the strike clips, with the attack status and no dodge
    // or block.
    template <class F>
    Character& AddStriker(engine::Vec3 at, Character::Side side, F&& configure) {
        Character& fighter = AddFighter(at, [&](Character& c) {
            c.characterTag = side;
            c.controlMode = Character::ControlSource::Manual;  // no AI: fighters act only when told
            c.animator->library = kStrikeLibrary;
            c.setting[0].animLib = kStrikeLibrary;
            c.baseStatus[static_cast<size_t>(StatusType::MaxHp)] = 1000;
            c.baseStatus[static_cast<size_t>(StatusType::MaxSp)] = 100;
            c.baseStatus[static_cast<size_t>(StatusType::Attack)] = 100;
            configure(c);
        });
        fighter.hp = fighter.maxHp;
        return fighter;
    }
    Character& AddStriker(engine::Vec3 at, Character::Side side) {
        return AddStriker(at, side, [](Character&) {});
    }

    // The hit objects in flight or waiting for their return.
    std::vector<Fire*> LiveShots() { return engine.scene().FindObjectsOfType<Fire>(); }

    // Runs physics steps until the condition holds (at most `limit` steps); true when it held.
    template <class P>
    bool StepUntil(P&& condition, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            engine.RunFixedSteps(1);
        }
        return condition();
    }
};

}  // namespace game::testing
