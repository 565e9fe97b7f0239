#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "engine/services/device.h"
#include "engine/services/modal.h"
#include "engine/services/rate_dialog.h"

namespace engine {
namespace {

// The modal is drawn by its own camera over an empty scene, headless included.
TEST(ModalDraw, TheRateDialogIsDrawnInAHeadlessFrame) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine engine;
    RenderService& render = AddRenderServices(engine, RenderOptions{true, false});
    if (!render.ok()) GTEST_SKIP() << "no software renderer";
    engine.RunFrames(1);
    int empty = render.lastQuadCount();
    ASSERT_TRUE(RateDialog::Open("Like this game", "Please rate to support future updates!",
                                 "https://store.example/x", {}));
    engine.RunFrames(2);
    // Backdrop, panel, three buttons and their text.
    EXPECT_GT(render.lastQuadCount(), empty + 5);
    if (const char* shot = std::getenv("MODAL_SCREENSHOT")) render.SaveScreenshot(shot);
    RateDialog::Choose(RateResult::Later);
    engine.RunFrames(2);  // the closed look goes at the end of the frame
    EXPECT_EQ(render.lastQuadCount(), empty);
}

}  // namespace
}  // namespace engine
