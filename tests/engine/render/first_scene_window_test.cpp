// A window's first scene is drawn once, unseen, as it loads: its texts' textures are made before its
// first frame, which then makes none; a later scene is not drawn ahead. Runs in a real window (the window
// ctests run it under Xvfb with each renderer; elsewhere it is skipped).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/text_mesh.h"
#include "engine/render/text_texture_cache.h"
#include "test_world.h"

namespace {

class FirstSceneInAWindowTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        if (!std::getenv("BRAWL_WINDOW_TESTS")) GTEST_SKIP() << "needs a display: the window ctests run it";
        render = &engine::AddRenderServices(engine, {.headless = false, .vsync = false});
        ASSERT_TRUE(render->ok());
        ASSERT_FALSE(render->headless()) << "no window could be opened";
        auto& camera = engine.scene().CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera.isMain = true;
        text = &engine.scene().CreateObject("Studio").AddComponent<engine::TextMesh>();
        text->text = "STUDIO";
    }
    engine::RenderService* render = nullptr;
    engine::TextMesh* text = nullptr;
};

TEST_F(FirstSceneInAWindowTest, ItsTextsAreMadeBeforeItsFirstFrame) {
    const int before = render->textTextures().uploads();
    render->SceneLoaded(engine.scene());
    EXPECT_EQ(render->textTextures().uploads(), before + 1) << "the text is made as the scene loads";
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(render->textTextures().uploads(), before + 1) << "the first frame makes no text";

    // A later scene is drawn by its own first frame only.
    text->text = "TITLE";
    render->SceneLoaded(engine.scene());
    EXPECT_EQ(render->textTextures().uploads(), before + 1);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(render->textTextures().uploads(), before + 2);
}

}  // namespace
