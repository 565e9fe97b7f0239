#pragma once
// A small battle world for fighter tests: an engine with physics on the shipped layers, a clip library
// with every clip of the state table, and fighters built in code on a floor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_animator.h"
#include "game/combat/character/character.h"
#include "game/levels/level.h"
#include "test_world.h"

namespace game::testing {

inline const char* kTestLibrary = "test_fighter";

// Every state clip; waiting clips play once (two frames at 10 fps: 0.2 s), the others loop.
inline void AddTestClips() {
    engine::ClipLibrary lib;
    lib.name = kTestLibrary;
    for (int s = 0; s <= static_cast<int>(Character::State::DIE); ++s) {
        const auto state = static_cast<Character::State>(s);
        for (int n = 1; n <= (state == Character::State::ATK ? 7 : 1); ++n) {
            const bool moveBack = false;
            engine::SpriteClip clip;
            clip.name = Character::ClipOf(state, moveBack, n);
            clip.fps = 10;
            clip.loop = !Character::StateWaits(state);
            clip.frames = {"f0", "f1"};
            lib.clips.push_back(clip);
        }
    }
    engine::SpriteClip back;
    back.name = "move_back";
    back.frames = {"f0", "f1"};
    lib.clips.push_back(back);
    engine::ClipLibraries::Instance().Add(lib);
}

struct FighterWorld : testing_support::TestWorld {
    FighterWorld() {
        AddTestClips();
        Level::direction = FlipDirection::None;
    }
    ~FighterWorld() override { Level::direction = FlipDirection::None; }

    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();

    // A static floor whose top is at y 0.
    engine::GameObject& AddFloor() {
        auto& floor = engine.scene().CreateObject("Floor");
        floor.SetLayer("Ground");
        auto& box = floor.AddComponent<engine::BoxCollider>();
        box.size = {4000, 100};
        box.offset = {0, -50};
        return floor;
    }

    // A fighter standing with its feet at the position; set it up in `configure` before it wakes.
    template <class F>
    Character& AddFighter(engine::Vec3 position, F&& configure, float gravityScale = 1) {
        auto& root = engine.scene().CreateObject("Fighter");
        root.SetActive(false);
        root.transform().SetLocalPosition(position);
        auto& body = engine.scene().CreateObject("Body", &root.transform());
        auto& animator = body.AddComponent<engine::SpriteAnimator>();
        animator.library = kTestLibrary;
        auto point = [&](const char* name, engine::Vec3 at) {
            auto& p = engine.scene().CreateObject(name, &body.transform());
            p.transform().SetLocalPosition(at);
            return engine::Ref<engine::Transform>(&p.transform());
        };
        auto& rb = root.AddComponent<engine::Rigidbody>();
        rb.SetFixedRotation(true);
        rb.SetGravityScale(gravityScale);
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.size = {60, 120};
        box.offset = {0, 60};
        auto& c = root.AddComponent<Character>();
        c.animator = engine::Ref<engine::SpriteAnimator>(&animator);
        c.attackPoint = point("AttackPoint", {50, 60, 0});
        c.frontPoint = point("FrontPoint", {36, 50, 0});
        c.backPoint = point("BackPoint", {-36, 50, 0});
        c.bottomPoint = point("BottomPoint", {0, -2, 0});
        c.setting.emplace_back();
        c.setting[0].animLib = kTestLibrary;
        configure(c);
        root.SetActive(true);
        return c;
    }
    Character& AddFighter(engine::Vec3 position = {}) {
        return AddFighter(position, [](Character&) {});
    }
};

}  // namespace game::testing
