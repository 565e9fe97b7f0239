// The fighter test battle with fighters of every side draws the same picture as its reference frame.
#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_service.h"
#include "engine/render/screenshot_compare.h"
#include "engine/render/sprite_library.h"
#include "game/combat/character/character.h"
#include "game/levels/level.h"
#include "game/pool/pool.h"

namespace {

TEST(Screenshot, FighterTestBattleMatchesItsReferenceFrame) {
    engine::SpriteLibrary::Instance().Clear();
    game::Level::direction = game::FlipDirection::ToRight;
    engine::Engine engine;
    engine.AddService<engine::PhysicsWorld>();
    auto& render = engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    ASSERT_TRUE(engine.LoadSceneNow("FighterTestBattle"));
    const char* fighters[] = {"hero_knight", "enemy_brawler", "enemy_archer", "boss_ogre", "hero_mage"};
    float x = -500;
    for (const char* name : fighters) {
        engine::GameObject* copy =
            game::Pool::Spawn(engine::TemplateLibrary::Instance().Get(name), nullptr, {x, 100, 0}, 0);
        ASSERT_NE(copy, nullptr) << name;
        // Held still, so the frame shows the drawing and not where the fighters' AI took them.
        copy->GetComponent<game::Character>()->SwitchControlMode(game::Character::ControlSource::Manual);
        x += 250;
    }
    engine.RunFrames(45);
    render_test::ExpectFrameMatchesReference(render, "battle");
    game::Level::direction = game::FlipDirection::None;
}

}  // namespace
