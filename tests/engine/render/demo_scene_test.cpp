// The demo scene loads cleanly and draws with the generated art, headless.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/scene_loader.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_mesh.h"
#include "test_world.h"

namespace {

TEST(DemoScene, LoadsWithoutReportsAndDrawsItsFightersTextsAndUi) {
    // The library is one shared instance, so whatever an earlier test in this process loaded is
    // dropped first.
    engine::SpriteLibrary::Instance().Clear();
    engine::Engine engine;
    engine::RenderOptions options;
    options.headless = true;
    auto& render = engine::AddRenderServices(engine, options);
    engine::LoadReport report;
    engine::LoadSceneInto(engine.scene(), "Demo", &report);
    EXPECT_EQ(report.Count(), 0u) << (report.Count() ? report.Lines().front() : "");
    // The counts below describe the scene after these 30 frames; changing the number can move a
    // fighter to another clip.
    engine.RunFrames(30);

    auto animators = engine.scene().FindObjectsOfType<engine::SpriteAnimator>();
    int playingIdle = 0, playedAttack = 0;
    for (auto* a : animators) {
        // Each condition adds 0 or 1. An idle animator must still be playing, while an attack
        // counts by its clip's name even if it has stopped.
        playingIdle += a->CurrentClip() == "idle" && a->IsPlaying();
        playedAttack += a->CurrentClip() == "atk1";
    }
    EXPECT_EQ(playingIdle, 1);
    EXPECT_EQ(playedAttack, 1);
    EXPECT_GE(engine.scene().FindObjectsOfType<engine::TextMesh>().size(), 3u);
    // Backdrop, ground, walls, fighters, projectile, particles, bar, button and glyphs.
    EXPECT_GT(render.lastQuadCount(), 40);

    auto file = testing_support::TempPath("brawl_demo_scene_test.png");
    // Goes through a real file, so encoding and decoding are checked too; without the file there
    // would be nothing to load.
    ASSERT_TRUE(render.SaveScreenshot(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    // The options set no size, so this also pins the size a headless frame has by default.
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);
}

}  // namespace
