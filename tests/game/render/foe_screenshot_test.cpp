// The roster's enemies, and its bosses in each of their forms, standing in a row on the test stage,
// written as screenshots for a person to look at: every figure whole and unlike the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_service.h"
#include "game/combat/character/character.h"
#include "game/levels/level.h"
#include "game/pool/pool.h"
#include "screenshots.h"
#include "test_world.h"

namespace game::testing {
namespace {

struct Figure {
    const char* name;
    int form;  // the form it is shown in
};

struct FoeLineUpTest : testing_support::TestWorld {
    FoeLineUpTest() { Level::direction = FlipDirection::ToRight; }
    ~FoeLineUpTest() override { Level::direction = FlipDirection::None; }

    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
    engine::RenderService& window = engine::AddRenderServices(engine, {.headless = true, .vsync = false});

    // Puts the figures in a row from `left`, `gap` apart, held still and facing the viewer's right, each
    // in its form, and writes the frame.
    void LineUp(const std::vector<Figure>& figures, float left, float gap, const char* shot) {
        ASSERT_TRUE(engine.LoadSceneNow("FighterTestBattle"));
        std::vector<Character*> fighters;
        float x = left;
        for (const Figure& figure : figures) {
            engine::GameObject* copy =
                Pool::Spawn(engine::TemplateLibrary::Instance().Get(figure.name), nullptr, {x, 100, 0}, 0);
            ASSERT_NE(copy, nullptr) << figure.name;
            Character* c = copy->GetComponent<Character>();
            c->SwitchControlMode(Character::ControlSource::Manual);
            fighters.push_back(c);
            x += gap;
        }
        engine.RunFrames(20);  // landed
        for (size_t i = 0; i < figures.size(); ++i)
            for (int form = 0; form < figures[i].form; ++form) {
                fighters[i]->TransformMode(true);
                engine.RunFrames(60);
            }
        engine.RunFrames(30);
        for (size_t i = 0; i < figures.size(); ++i) {
            EXPECT_EQ(fighters[i]->mode, figures[i].form) << figures[i].name;
            EXPECT_TRUE(fighters[i]->isGrounded) << figures[i].name;
        }
        test_support::SaveScreenshot(window, shot);
        EXPECT_GT(std::filesystem::file_size(test_support::ScreenshotDir() / (std::string(shot) + ".png")),
                  1000u);
    }
};

TEST_F(FoeLineUpTest, EnemiesStandInARow) {
    LineUp({{"enemy_brawler", 0},
            {"enemy_archer", 0},
            {"enemy_spearman", 0},
            {"enemy_sorcerer", 0},
            {"enemy_assassin", 0},
            {"enemy_shieldbearer", 0},
            {"enemy_monk", 0},
            {"enemy_berserker", 0}},
           -530, 155, "foes_enemies");
}

TEST_F(FoeLineUpTest, BossesStandInARow) {
    LineUp({{"boss_ogre", 0}, {"boss_samurai", 0}, {"boss_witch", 0}, {"boss_golem", 0}}, -430, 290,
           "foes_bosses");
}

TEST_F(FoeLineUpTest, BossesStandInTheirLaterForms) {
    LineUp({{"boss_samurai", 1}, {"boss_golem", 1}}, -250, 450, "foes_boss_forms");
}

}  // namespace
}  // namespace game::testing
