// The demo scene draws the same picture as its reference frame (within a small tolerance).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_library.h"
#include "screenshot_compare.h"

namespace {

TEST(Screenshot, DemoSceneMatchesItsReferenceFrame) {
    engine::SpriteLibrary::Instance().Clear();
    engine::Engine engine;
    auto& render = engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    ASSERT_TRUE(engine.LoadSceneNow("Demo"));
    engine.RunFrames(30);
    render_test::ExpectFrameMatchesReference(render, "demo");
}

}  // namespace
