// The battle HUD in a battle scene: the player's hero takes it, the pad and the buttons steer the hero
// through real touches, and the frame shows the controls and the bars over the stage.
#include <gtest/gtest.h>
#include "engine/core/engine.h"
#include "engine/core/json_data.h"
#include "engine/platform/input.h"
#include "engine/render/render_service.h"
#include "engine/runtime/engine_services.h"
#include "fight_scene.h"
#include "game/data/game_data.h"
#include "game/pool/pool.h"
#include "game/ui/hud/panel.h"
#include "screenshots.h"
#include "stub_level.h"
#include "test_world.h"

namespace {

using game::Character;
using game::Panel;

// Loads the real HUD scene, puts a pooled hero into a stub level and plays through it with finger
// events, so a command has to travel from touch to control to hero. The steps build on each other
// in one test: the hero must be the player and the level Playing before the HUD is shown and
// touched. The destructor puts back the static state this changes.
struct HudSceneTest : testing_support::TestWorld {
    HudSceneTest() : window(InstallServices()) {}
    ~HudSceneTest() override {
        game::GameData::consumables = savedConsumables;
        Panel::ConsumableSelectedId = 0;
        Panel::ConsumableAvailableSlot = 0;
        game::Level::state = game::Level::State::None;
        game::Level::direction = game::FlipDirection::None;
    }

    engine::Vec2 ScreenOf(const char* path) {
        engine::Transform* t = Panel::Get()->transform().Find(path);
        // A method that returns a value cannot use ASSERT, so a missing path is reported here and
        // the next line falls back to the origin.
        EXPECT_NE(t, nullptr) << path;
        const engine::Vec3 p = t ? t->position() : engine::Vec3{};
        return {p.x + 640, p.y + 360};  // the HUD's camera looks at the origin
    }

    engine::RenderService& window;
    // Copied while the fixture is being built, before the test replaces the list, so the
    // destructor can restore it.
    std::vector<game::GameData::ConsumableData> savedConsumables = game::GameData::consumables;
};

TEST_F(HudSceneTest, ThePlayersHeroIsSteeredThroughTheHud) {
    // Comparing the total before and after the load shows that loading the scene added no report
    // of its own.
    const size_t reportsBefore = engine::LoadReport::TotalCount();
    ASSERT_TRUE(engine.LoadSceneNow("HudTest"));
    EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore);
    ASSERT_NE(Panel::Get(), nullptr);
    EXPECT_NE(Panel::GetMainCamera(), nullptr);

    // The stub counts the actions it receives by ActionType, which is how the attack press is
    // checked below.
    auto& level = engine.scene().CreateObject("Level").AddComponent<testing_support::StubLevel>();
    game::Level::direction = game::FlipDirection::ToRight;
    game::Level::state = game::Level::State::Playing;
    level.leftBound = -650;
    level.rightBound = 650;
    engine::GameObject* copy =
        game::Pool::Spawn(testing_support::FightScene::Template("hero_knight"), nullptr, {-300, 100, 0}, 0);
    ASSERT_NE(copy, nullptr);
    Character& hero = *copy->GetComponent<Character>();
    hero.SetPlayer(Character::ControlSource::Manual);
    level.player = &hero;
    Panel::Show();
    engine.RunFrames(90);
    EXPECT_TRUE(Panel::IsControlEnabled());
    EXPECT_TRUE(Panel::GetHealthBar()->isShown);

    engine::Input& input = *engine::Input::Get();
    const engine::Vec2 pad = ScreenOf("Control/Pad");
    const float startX = hero.transform().position().x;
    // The finger lands on the pad's centre and frames run before it moves, so the pad sees a press
    // first and then a drag of 80 to the right.
    input.FingerDown(1, pad);
    engine.RunFrames(2);
    input.FingerMove(1, {pad.x + 80, pad.y});
    engine.RunFrames(40);
    EXPECT_GT(hero.transform().position().x, startX + 50) << "the pad walks the hero to the right";
    test_support::SaveScreenshot(window, "hud_test");
    input.FingerUp(1);
    engine.RunFrames(2);

    // Only a rise over this count is asked for, not an exact number of attacks.
    const int attacks = level.actionCounts[static_cast<size_t>(game::ActionType::Attack)];
    input.FingerDown(2, ScreenOf("Control/Buttons/Attack"));
    engine.RunFrames(2);
    input.FingerUp(2);
    engine.RunFrames(30);
    EXPECT_GT(level.actionCounts[static_cast<size_t>(game::ActionType::Attack)], attacks);

    // The item button uses the selected consumable and shows what is left; the switch moves on.
    game::GameData::consumables = {{2}, {0}, {1}, {0}};
    Panel::ConsumableSelectedId = 0;
    // The list was replaced directly, so the HUD has to be told to read it again.
    Panel::RefreshConsumables();
    input.FingerDown(3, ScreenOf("Control/Buttons/Item"));
    engine.RunFrames(2);
    input.FingerUp(3);
    engine.RunFrames(2);
    // Slot 0 goes from 2 to 1 and the button's text follows to "x1".
    EXPECT_EQ(game::GameData::consumables[0].amount, 1);
    EXPECT_EQ(Panel::Get()->itemControl->controllerText->text, "x1");
    input.FingerDown(4, ScreenOf("Control/Buttons/Switch"));
    engine.RunFrames(2);
    input.FingerUp(4);
    engine.RunFrames(2);
    // From slot 0 the switch passes over slot 1, which is empty, and stops at slot 2. That slot
    // holds 1, so the text is "x1" again and only the id shows that the selection moved.
    EXPECT_EQ(Panel::ConsumableSelectedId, 2);
    EXPECT_EQ(Panel::Get()->itemControl->controllerText->text, "x1");
}

}  // namespace
